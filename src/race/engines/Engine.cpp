/*
 * Steps a speed once per call from the throttle flag, in one of two ways. With the throttle up,
 * the speed moves towards zero at the braking rate; with it down, a timer advances and the gear
 * curve turns it into a speed. The two can drift apart, because coasting, boosts and overrides
 * change the speed without running the timer, so the code searches for the timer again at those
 * joins. The cap, the braking rate and the timer's rate come from virtual methods, so a derived
 * engine can change them from step to step.
 */
#include "race/engines/Engine.h"

#include <limits>
#include "core/time/TimeManager.h"
#include "progression/tuning/CarData.h"

namespace velmora {

namespace {

constexpr float kReverseRecoveryFactor = 0.7f;
constexpr float kTimerSearchStep = 0.01f;

}  // namespace

Engine::Engine(float p_maxSpeedKPH, float p_zeroToMax, const engine::Curve& p_gearCurve, float p_brakeForce) {
    OverwriteEngine(p_maxSpeedKPH, p_zeroToMax, p_gearCurve, p_brakeForce);
}

void Engine::OverwriteEngine(float p_maxSpeedKPH, float p_zeroToMax, const engine::Curve& p_gearCurve,
                             float p_brakeForce) {
    m_maxSpeedInKPH = p_maxSpeedKPH;
    m_maxSpeed = p_maxSpeedKPH * KPH_TO_UNITS_PER_SECOND;
    m_zeroToMaxSpeedInSeconds = p_zeroToMax;
    m_gearCurve = p_gearCurve;
    m_brakingForce = p_brakeForce * KPH_TO_UNITS_PER_SECOND;
    m_defaultAccel = p_brakeForce * kReverseRecoveryFactor;
}

void Engine::OverwriteEngine(const FrictionDebuffData& p_data) {
    OverwriteEngine(p_data.MaxSpeedDebuffInKPH, p_data.ZeroToMaxDebuffInSeconds, p_data.AccelerationCurve,
                    p_data.StabilizationSpeed);
}

void Engine::SetIsAccelerating(bool p_accelerating) {
    // Coasting lowers the speed but leaves the timer where it was. Without a new search on this
    // edge, the first step of throttle would jump back to the speed from before the coasting.
    if (p_accelerating && !m_isAccelerating) {
        RefreshGears();
    }
    m_isAccelerating = p_accelerating;
}

void Engine::OverrideSpeed(float p_newSpeed) {
    m_currentSpeed = p_newSpeed;
    UpdateAccelTimer();
}

void Engine::RefreshGears() {
    if (m_accelerationTimer != 0.0f) {
        UpdateAccelTimer();
    }
}

void Engine::CalculateSpeed() {
    const float deltaTime = TimeManager::deltaTime();
    if (m_isAccelerating) {
        Accelerate(deltaTime);
    } else {
        // This works from either side of zero: a negative speed also comes to rest, and neither
        // overshoots.
        m_currentSpeed = engine::MoveTowards(m_currentSpeed, 0.0f, BrakingForce() * deltaTime);
    }
}

void Engine::Accelerate(float p_deltaTime) {
    const float maxSpeed = InternalMaxSpeed();
    // The gear curve has no part below zero, so a reversing car recovers at a flat rate. The timer
    // is set on the step that reaches zero, before listeners hear of it.
    if (m_currentSpeed < 0.0f) {
        m_currentSpeed += m_defaultAccel * p_deltaTime;
        if (m_currentSpeed >= 0.0f) {
            UpdateAccelTimer();
            OnStopReversing.Raise();
        }
    } else if (m_currentSpeed < maxSpeed) {
        // With 6 seconds to the top, a factor of 1 and a linear curve, 1.5 seconds of throttle
        // give 0.25, which is 62.5 km/h of a 250 km/h cap.
        m_accelerationTimer = std::min(m_accelerationTimer + p_deltaTime * AccelFactor(), m_zeroToMaxSpeedInSeconds);
        m_accelerationNormalized = m_accelerationTimer / m_zeroToMaxSpeedInSeconds;
        m_currentSpeed = std::min(m_gearCurve.Evaluate(m_accelerationNormalized) * maxSpeed, maxSpeed);
    } else if (m_currentSpeed > maxSpeed) {
        // A boost or a lowered cap can leave the speed above the cap. It is worked off at the
        // braking rate instead of being cut in one step.
        m_currentSpeed = std::max(m_currentSpeed - BrakingForce() * p_deltaTime, 0.0f);
    }
}

void Engine::UpdateAccelTimer() {
    const float maxSpeed = InternalMaxSpeed();
    float bestTime = 1.0f;
    float bestDistance = std::numeric_limits<float>::infinity();
    // The search runs from the end of the curve down, and only a strictly nearer sample wins, so
    // on a flat stretch the latest time is kept. A speed of 25 under a cap of 100 on a linear
    // curve finds about 0.25, accurate to about one search step.
    for (float time = 1.0f; time >= 0.0f; time -= kTimerSearchStep) {
        const float distance = std::abs(m_gearCurve.Evaluate(time) * maxSpeed - m_currentSpeed);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestTime = time;
        }
    }
    m_accelerationTimer = bestTime * m_zeroToMaxSpeedInSeconds;
}

}  // namespace velmora
