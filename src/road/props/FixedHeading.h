#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Turns a prop to a fixed heading shortly after each activation.
class FixedHeading : public engine::Component {
public:
    static void Describe(engine::Schema<FixedHeading>& p_schema);

    /// Each time that the prop that carries it comes on the road.
    void PropReactivated();

protected:
    explicit FixedHeading(engine::Vec3 p_forward) : m_forward(p_forward) {}

private:
    engine::Routine TurnAfterDelay();

    engine::Vec3 m_forward;
};

class AlwaysFacesBack : public FixedHeading {
public:
    AlwaysFacesBack() : FixedHeading(-engine::kForward) {}
};

class AlwaysFacesForward : public FixedHeading {
public:
    AlwaysFacesForward() : FixedHeading(engine::kForward) {}
};

}  // namespace velmora
