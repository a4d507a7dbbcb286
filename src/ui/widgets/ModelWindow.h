#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace velmora {

/// Shows models among the widgets: it keeps a camera's picture inside its own box.
class ModelWindow : public engine::Component {
public:
    static void Describe(engine::Schema<ModelWindow>& p_schema);

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

    engine::Handle<engine::Camera> m_camera;
};

}  // namespace velmora
