#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace Fenwold::Velmora::Prop {

/// Bends a row of props, its children, along an animated chain of road nodes, as a race does.
class PropCutsceneController : public engine::Component {
public:
    static void Describe(engine::Schema<PropCutsceneController>& p_schema);

    engine::Vec2 GetNodeOffset(float p_depth) const;

private:
    void OnEnable() override;
    void Update() override;

    engine::Handle<engine::Object> m_trackRoot;
    std::vector<std::pair<engine::Handle<engine::Object>, float>> m_originalOffsets;
};

}  // namespace Fenwold::Velmora::Prop
