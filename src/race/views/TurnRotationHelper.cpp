/*
 * Turns a steering direction into a rotation that follows it with a delay. Each helper keeps the
 * rotation it last returned, and GetFrameRotation moves that towards a target by a share that
 * depends on speed and frame time. It should therefore run once a frame.
 */
#include "race/views/TurnRotationHelper.h"

#include "core/time/TimeManager.h"
#include "engine/scene/Schema.h"

namespace velmora {

void TurnRotationData::Describe(engine::Schema<TurnRotationData>& p_schema) {
    p_schema.Field("angle", &TurnRotationData::Angle);
    p_schema.Field("axis", &TurnRotationData::Axis);
    p_schema.Field("speed_threshold", &TurnRotationData::SpeedThreshold);
    p_schema.Field("forward_smoothness", &TurnRotationData::ForwardSmoothness);
    p_schema.Field("returning_smoothness", &TurnRotationData::ReturningSmoothness);
    p_schema.Field("drift_smoothness", &TurnRotationData::DriftSmoothness);
    p_schema.Field("drift_rotation_factor", &TurnRotationData::DriftRotationFactor);
}

// With an angle of 15 and a direction of 0.5, the blend is 0.75 of the way from -15 to 15 degrees,
// or about 7.5.
engine::Quat TurnRotationHelper::GetFrameRotation(const TurnRotationData& p_data, float p_speedKPH, bool p_isDrifting,
                                                  bool p_inCockpit) {
    engine::Quat target{1.0f, 0.0f, 0.0f, 0.0f};
    float smoothness = p_data.ReturningSmoothness;
    if (m_turningDirection != 0.0f && !p_inCockpit) {
        const float limit = p_data.Angle * (p_isDrifting ? p_data.DriftRotationFactor : 1.0f);
        target = engine::Lerp(engine::AngleAxis(-limit, p_data.Axis), engine::AngleAxis(limit, p_data.Axis),
                              (m_turningDirection + 1.0f) * 0.5f);
        smoothness = p_isDrifting ? p_data.DriftSmoothness : p_data.ForwardSmoothness;
    }
    // A zero threshold means full rate and avoids the division. At 28 km/h with a threshold of 56
    // the rate is halved; at a standstill the rotation holds still.
    const float speedFactor =
        p_data.SpeedThreshold == 0.0f ? 1.0f : engine::Clamp01(p_speedKPH / p_data.SpeedThreshold);
    m_previousRotation = engine::Lerp(m_previousRotation, target, speedFactor * smoothness * TimeManager::deltaTime());
    return m_previousRotation;
}

// The step must not be zero. With a step of 10, 14 becomes 10 and 15 becomes 20, while -15 becomes
// -10, since halves go up.
engine::Quat TurnRotationHelper::Snap(const engine::Quat& p_rotation, float p_stepDegrees) {
    return engine::FromEuler(glm::floor(engine::ToEuler(p_rotation) / p_stepDegrees + 0.5f) * p_stepDegrees);
}

}  // namespace velmora
