#pragma once

#include "engine/base/Math.h"

namespace engine {
template <class T>
class Schema;
}

namespace velmora {

/// How a car's model leans about one axis.
struct TurnRotationData {
    static void Describe(engine::Schema<TurnRotationData>& p_schema);

    float Angle = 15.0f;  // degrees at full lock
    engine::Vec3 Axis{0.0f, 1.0f, 0.0f};
    float SpeedThreshold = 56.0f;  // km/h; below it the model turns more slowly
    /// The rates, a second, at which it follows the steering, comes back, and follows in a drift.
    float ForwardSmoothness = 4.5f;
    float ReturningSmoothness = 9.0f;
    float DriftSmoothness = 2.0f;
    float DriftRotationFactor = 1.0f;
};

/// Eases a rotation after the steering.
class TurnRotationHelper {
public:
    /// From -1 to 1.
    void SetTurningDirection(float p_direction) { m_turningDirection = p_direction; }
    /// Advances one step. In the cockpit view the model returns to neutral.
    engine::Quat GetFrameRotation(const TurnRotationData& p_data, float p_speedKPH, bool p_isDrifting,
                                  bool p_inCockpit);

    /// Rounds each Euler angle to a multiple of the step.
    static engine::Quat Snap(const engine::Quat& p_rotation, float p_stepDegrees);

private:
    engine::Quat m_previousRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_turningDirection = 0.0f;
};

}  // namespace velmora
