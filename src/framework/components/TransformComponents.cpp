/*
 * Small components that set an object's position or rotation anew each frame. The spinning ones
 * turn a speed in degrees a second into a step for the frame through FrameTime, which gives either
 * the scaled frame time or a fixed step.
 */
#include "framework/components/TransformComponents.h"

#include "engine/base/Time.h"
#include "engine/scene/Schema.h"

namespace Fenwold::Components {
namespace {

float FrameTime(bool p_unscaled) {
    return p_unscaled ? engine::kStepSeconds : engine::Time::Delta();
}

}  // namespace

void KeepGlobalPosition::Describe(engine::Schema<KeepGlobalPosition>& p_schema) {
    p_schema.Field("reset_now", &KeepGlobalPosition::m_resetNow);
    p_schema.Field("keep_position_now", &KeepGlobalPosition::m_keepPositionNow);
    p_schema.Field("capture_global_pos_now", &KeepGlobalPosition::m_captureGlobalPosNow);
}

void KeepGlobalPosition::Update() {
    // The order settles what happens when several switches are on. A capture after a reset records
    // the reset place, and a capture before the pin lets both start in the same frame. The pin
    // comes last, so it wins over the reset.
    if (m_resetNow) {
        GetObject().SetLocalPosition(m_referenceLocalPos);
    }
    if (std::exchange(m_captureGlobalPosNow, false)) {
        m_referencePosition = GetObject().Position();
    }
    if (m_keepPositionNow) {
        GetObject().SetPosition(m_referencePosition);
    }
}

void ForceGlobalRotation::Describe(engine::Schema<ForceGlobalRotation>& p_schema) {
    p_schema.Field("rotation", &ForceGlobalRotation::m_rotation);
}

void SimpleLookAt::Describe(engine::Schema<SimpleLookAt>& p_schema) {
    p_schema.Field("target", &SimpleLookAt::m_target);
}

void SimpleLookAt::Update() {
    if (m_target) {
        GetObject().LookAt(m_target->Position());
    }
}

void SimpleRotation::Describe(engine::Schema<SimpleRotation>& p_schema) {
    p_schema.Field("speed", &SimpleRotation::m_speed);
    p_schema.Field("unscaled_time", &SimpleRotation::m_unscaledTime);
}

void SimpleRotation::Update() {
    GetObject().Rotate(m_speed * FrameTime(m_unscaledTime));
}

void SimpleRotationWithCurve::Describe(engine::Schema<SimpleRotationWithCurve>& p_schema) {
    p_schema.Field("axis", &SimpleRotationWithCurve::m_axis);
    p_schema.Field("curve", &SimpleRotationWithCurve::m_curve);
    p_schema.Field("period", &SimpleRotationWithCurve::m_period);
    p_schema.Field("unscaled_time", &SimpleRotationWithCurve::m_unscaledTime);
}

void SimpleRotationWithCurve::Update() {
    const float frameTime = FrameTime(m_unscaledTime);
    // The curve is read at the elapsed seconds, not at a fraction of the period, so a longer
    // period reads further along it instead of stretching it.
    m_elapsedTime = engine::Repeat(m_elapsedTime + frameTime, m_period);
    // With an axis speed of 90, a curve value of 0.5 and a frame of 0.02 seconds, the object turns
    // 0.9 degrees.
    GetObject().Rotate(m_axis * m_curve.Evaluate(m_elapsedTime) * frameTime);
}

}  // namespace Fenwold::Components
