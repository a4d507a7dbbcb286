#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps its object at the distance from another at which it began.
class FollowPointComponent : public engine::Component {
public:
    static void Describe(engine::Schema<FollowPointComponent>& p_schema);

protected:
    void OnCreate() override { m_offset = GetObject().Position() - m_pointToAttach->Position(); }

private:
    void LateUpdate() override { GetObject().SetPosition(m_pointToAttach->Position() + m_offset); }

    engine::Handle<engine::Object> m_pointToAttach;
    engine::Vec3 m_offset{0.0f};
};

}  // namespace velmora
