#pragma once

#include "engine/base/Event.h"

namespace velmora {

/// A car's distance from the centre line, in metres with right positive, and the sideways impulse acting on it.
class CarLateralController {
public:
    engine::Event<> OnImpulseFinish;

    void Update();

    /// 0 in place of a value that is not finite.
    float CurrentOffset() const;
    void SetCurrentOffset(float p_offset);
    void IncrementOffset(float p_step);
    /// How far steering and corners have moved the car in this step.
    float CurrentOffsetDelta() const { return m_currentOffsetDelta; }
    void ClearOffsetDelta() { m_currentOffsetDelta = 0.0f; }

    /// Starts at this many metres a second, and dies out in half a second.
    void ApplyForce(float p_force);

    /// A lane and a half beyond the road's widest stretch, unless it was forced.
    float MaxOffset();
    /// A lane beyond the road as wide as it is under the player.
    static float GetMaxOffset();
    void ForceMaxOffset(float p_maxOffset) { m_maxOffset = p_maxOffset; }
    /// Keeps the car on the road's narrowest stretch.
    void ForceMinimumMaxOffset();

private:
    void UpdateImpulse();

    float m_offset = 0.0f;
    float m_currentOffsetDelta = 0.0f;
    float m_maxOffset = 0.0f;  // 0 until it is first needed
    float m_lateralSpeed = 0.0f;
    float m_lateralAccel = 0.0f;
    bool m_hasImpulse = false;
};

}  // namespace velmora
