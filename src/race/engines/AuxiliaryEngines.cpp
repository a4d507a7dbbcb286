/*
 * Implements the helpers that CarEngine updates and combines with its own speed. Each reuses the
 * base Engine's build-up of speed and differs in what works its throttle: dirt, nitro, the track's
 * slope or a lasting drift. The slope and drift engines read their condition from the car on every
 * update, while the other two are told.
 */
#include "race/engines/AuxiliaryEngines.h"

#include "core/time/TimeManager.h"
#include "progression/tuning/CarData.h"
#include "race/cars/BaseCar.h"

namespace velmora {

namespace {

constexpr float kSteepSlopeDegrees = 5.0f;

// What a slope does to a car that was given no slope data.
constexpr float kDefaultSlopeSpeedKPH = 50.0f;
constexpr float kDefaultSlopeSeconds = 3.0f;
constexpr float kDefaultSlopeBrake = 500.0f;

}  // namespace

void TractionEngine::SetIsAccelerating(bool p_onDirt) {
    // Only the moment of reaching dirt refreshes the gears, so this is tested before the base
    // class stores the new state.
    if (p_onDirt && !IsAccelerating()) {
        m_owner.RefreshGears();
    }
    Engine::SetIsAccelerating(p_onDirt);
    if (!p_onDirt) {
        // Leaving dirt ends the loss at once instead of letting it fade.
        OverrideSpeed(0.0f);
    }
}

float TractionEngine::SpeedLoss() const {
    // With 10 built up and the car at half its normalized speed, the loss is 5.
    return IsAccelerating() && m_owner.IsAccelerating() ? m_currentSpeed * m_owner.NormalizedSpeed() : 0.0f;
}

void NitroEngine::SetIsAccelerating(bool p_nitroOn) {
    if (p_nitroOn && !IsAccelerating()) {
        m_owner.RefreshGears();
    }
    // Switching off leaves the speed that has built up; Reset is what clears it.
    Engine::SetIsAccelerating(p_nitroOn);
}

SlopeEngine::SlopeEngine(CarEngine& p_owner) : m_owner(p_owner) {
    SetupSlope(kDefaultSlopeSpeedKPH, kDefaultSlopeSpeedKPH, kDefaultSlopeSeconds,
               engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f), kDefaultSlopeBrake);
}

void SlopeEngine::SetupSlope(float p_upMaxSpeedKPH, float p_downMaxSpeedKPH, float p_zeroToMax,
                             const engine::Curve& p_curve, float p_brakeForce) {
    OverwriteEngine(p_downMaxSpeedKPH, p_zeroToMax, p_curve, p_brakeForce);
    // The uphill speed may be given with either sign, because the loss is subtracted in
    // CurrentSpeed.
    m_reverseSlopeEngine.OverwriteEngine(std::abs(p_upMaxSpeedKPH), p_zeroToMax, p_curve, p_brakeForce);
}

void SlopeEngine::UpdateEngine() {
    // The throttles must be set before either engine computes its speed for this step.
    CheckSlope();
    m_reverseSlopeEngine.UpdateEngine();
    CalculateSpeed();
}

void SlopeEngine::CheckSlope() {
    const BaseCar& car = m_owner.Controller();
    const float angle = car.GetTrackSlopeAngle();
    // A negative angle is downhill. Between -5 and 5 degrees neither engine accelerates.
    SetIsAccelerating(angle < -kSteepSlopeDegrees);
    // Metres a second against km/h, unconverted: with the usual tuning, hills slow a car only above 180 km/h.
    m_reverseSlopeEngine.SetIsAccelerating(angle > kSteepSlopeDegrees && car.CurrentSpeed() > 2.0f * MaxSpeedInKPH());
}

void DriftEngine::SetData(const DriftFrictionData& p_data) {
    OverwriteEngine(p_data);
    m_debuffDelay = p_data.DebuffDelay;
}

void DriftEngine::OnStateChange(bool p_isDrifting) {
    if (p_isDrifting) {
        m_timer = m_debuffDelay;
    }
}

void DriftEngine::UpdateEngine() {
    const bool isDrifting = m_owner.Controller().IsDrifting();
    // Reacts only to a change, otherwise the delay would restart on every step of the drift.
    if (std::exchange(m_lastDriftingState, isDrifting) != isDrifting) {
        OnStateChange(isDrifting);
    }
    // Stopping at exactly zero makes the comparison below reliable. A drift that ends before then
    // costs no speed.
    m_timer = std::max(m_timer - TimeManager::deltaTime(), 0.0f);
    SetIsAccelerating(isDrifting && m_timer == 0.0f);
    CalculateSpeed();
}

}  // namespace velmora
