#pragma once

#include <memory>
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
}

namespace velmora {

/// Gives its renderer a copy of a wheel mesh whose texture coordinates point at one tile of an atlas.
class SetBlockMaterial : public engine::Component {
public:
    static void Describe(engine::Schema<SetBlockMaterial>& p_schema);

protected:
    void OnEnable() override;

private:
    engine::Vec2 m_wheelTile{-0.0025f, 0.8025f};
    float m_scaler = 0.2f;
    std::shared_ptr<engine::Mesh> m_original;
};

}  // namespace velmora
