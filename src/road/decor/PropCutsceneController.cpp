/*
 * Keeps a row of child props on a bending road. OnEnable strips each child down to its renderables
 * and records its sideways offset, and Update then adds that offset to the bend at the prop's
 * depth. Update walks the recorded list, not the children, so a child added later is not moved
 * until the component is enabled again.
 */
#include "road/decor/PropCutsceneController.h"

#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "road/view/TrackManager.h"

namespace Fenwold::Velmora::Prop {

void PropCutsceneController::Describe(engine::Schema<PropCutsceneController>& p_schema) {
    p_schema.Field("track_root", &PropCutsceneController::m_trackRoot);
}

void PropCutsceneController::OnEnable() {
    if (!m_trackRoot) {
        return;
    }
    m_originalOffsets.clear();
    for (const auto& prop : GetObject().Children()) {
        // Only the look is kept: what a prop does in a race must not run here.
        for (const auto& component : prop->GetAll<engine::Component>()) {
            if (!component.As<engine::Renderable>()) {
                engine::DestroyNow(*component);
            }
        }
        m_originalOffsets.emplace_back(prop, prop->LocalPosition().x);
    }
}

void PropCutsceneController::Update() {
    for (const auto& [prop, lateralOffset] : m_originalOffsets) {
        if (prop && m_trackRoot) {
            const engine::Vec2 bend = GetNodeOffset(prop->Position().z);
            prop->SetLocalPosition({bend.x + lateralOffset, bend.y, prop->LocalPosition().z});
        }
    }
}

engine::Vec2 PropCutsceneController::GetNodeOffset(float p_depth) const {
    const int count = m_trackRoot->ChildCount();
    if (p_depth < 0.0f || p_depth > velmora::TrackManager::TRACK_LENGTH_IN_METERS || count < 2) {
        return engine::Vec2(0.0f);
    }
    // The nodes must be in order of depth. With nodes at 0, 10 and 20 and a depth of 12, the
    // search stops at index 2, and the result lies 0.2 of the way from node 1 to node 2.
    int beyond = 1;
    while (beyond < count - 1 && m_trackRoot->Child(beyond).LocalPosition().z <= p_depth) {
        ++beyond;
    }
    const engine::Vec3 near = m_trackRoot->Child(beyond - 1).LocalPosition();
    const engine::Vec3 far = m_trackRoot->Child(beyond).LocalPosition();
    return engine::Vec2(engine::Lerp(near, far, engine::InverseLerp(near.z, far.z, p_depth)));
}

}  // namespace Fenwold::Velmora::Prop
