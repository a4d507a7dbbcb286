#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Trembles its object, more at a higher speed. A car finds it below its view and feeds it.
class CarFeedback : public engine::Component {
public:
    static void Describe(engine::Schema<CarFeedback>& p_schema);

    float Speed = 0.0f;  // metres a second
    float Intensity = 10.0f;

private:
    void Update() override;

    engine::Random m_random;
};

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
