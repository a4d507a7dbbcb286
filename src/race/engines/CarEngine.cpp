/*
 * Combines the car's own speed with what dirt, nitro, slopes and drifting add or take. A step
 * computes the own speed, advances the fuel timers, updates the helper engines, then subtracts the
 * dirt loss and stores the sum of the others. Tuning comes from the controller's property manager,
 * which must be ready when the engine is constructed.
 */
#include "race/engines/CarEngine.h"

#include "core/time/TimeManager.h"
#include "progression/tuning/CarData.h"
#include "race/cars/BaseCar.h"

namespace velmora {

CarEngine::CarEngine(BaseCar& p_controller) : m_controller(p_controller) {
    const ICarPropertyManager& stats = m_controller.PropertyManager();
    OverwriteEngine(stats.GetCarMaxSpeedKPH(), stats.GetCarZeroToMax(), stats.GetGearCurve(), stats.GetBrakingForce());
}

void CarEngine::SetLesserBrakingValues(float p_thresholdKPH, float p_lesserBrakingForce) {
    m_brakingSpeedThreshold = p_thresholdKPH;
    m_lesserBrakingForce = p_lesserBrakingForce;
}

void CarEngine::SetNitroData(std::shared_ptr<NitroEngineData> p_data) {
    m_controller.PropertyManager().SetNitroData(std::move(p_data));
    // The boost engine holds its own copy of the tuning, so it must be overwritten after the
    // manager has the new data.
    UpdateNitroData();
}

void CarEngine::UpdateNitroData() {
    const ICarPropertyManager& stats = m_controller.PropertyManager();
    m_boostEngine.OverwriteEngine(stats.GetNitroMaxSpeedKPH(), stats.GetNitroZeroToMax(),
                                  stats.GetNitroAccelerationCurve(), stats.GetNitroStabilizationSpeed());
}

void CarEngine::UpdateSlopeData() {
    const SlopeEngineData& data = m_controller.PropertyManager().SlopeData();
    m_slopeController.SetupSlope(data.MaxSpeedUphillKPH, data.MaxSpeedDownhillKPH, data.TimeUntilMaxSpeed,
                                 data.AccelerationCurve, data.BrakeForce);
}

void CarEngine::UpdateEngine() {
    // The dirt loss subtracted at the end of the previous step may have left this below zero.
    m_currentSpeed = std::max(m_currentSpeed, 0.0f);
    CalculateSpeed();
    UpdateOutOfFuel();

    m_reverseEngine.UpdateEngine();
    m_boostEngine.UpdateEngine();
    m_slopeController.UpdateEngine();
    m_driftTractionEngine.UpdateEngine();

    // Not scaled by the step's length: the next step reads the speed off the gear curve again, so it never adds up.
    m_currentSpeed -= m_reverseEngine.SpeedLoss();
    m_auxiliarySpeeds =
        m_boostEngine.CurrentSpeed() + m_slopeController.CurrentSpeed() + m_driftTractionEngine.CurrentSpeed();
}

void CarEngine::UpdateOutOfFuel() {
    if (!IsCoastingDry()) {
        // Fuel has come back or the throttle state has changed: the slowdown is cancelled, and the
        // acceleration timer is updated only if one had begun.
        if (std::exchange(m_outOfFuelStoppingTimer, 0.0f) != 0.0f) {
            UpdateAccelTimer();
        }
        return;
    }
    const float deltaTime = TimeManager::deltaTime();
    m_outOfFuelStoppingTimer = std::min(m_outOfFuelStoppingTimer + deltaTime, kOutOfFuelStoppingSeconds);
    if (CurrentSpeed() > 0.0f) {
        // The countdown restarts while the car still rolls, so only an unbroken standstill counts.
        m_outOfFuelTimer = kOutOfFuelDelaySeconds;
        return;
    }
    m_outOfFuelTimer -= deltaTime;
    // The exchange lets the event be raised once, not on each later step.
    if (m_outOfFuelTimer <= 0.0f && !std::exchange(m_engineDead, true)) {
        OnOutOfFuel.Raise();
    }
}

float CarEngine::CurrentSpeed() const {
    if (m_engineDead) {
        return 0.0f;
    }
    const ICarPropertyManager& stats = m_controller.PropertyManager();
    // The higher limit applies even with nitro off, so speed left over from a boost is not cut
    // short.
    const float limitKPH = std::max(stats.GetCarMaxSpeedKPH(), stats.GetMaxSpeedWithNitroKPH());
    return engine::Clamp(SummedSpeed(), 0.0f, limitKPH * KPH_TO_UNITS_PER_SECOND);
}

float CarEngine::InternalMaxSpeed() const {
    // The top speed falls evenly while the car coasts dry: halfway through the stopping time it is
    // half of MaxSpeed.
    return MaxSpeed() * (1.0f - engine::Clamp01(m_outOfFuelStoppingTimer / kOutOfFuelStoppingSeconds));
}

float CarEngine::BrakingForce() const {
    // A threshold of zero turns the gentler braking at low speed off.
    const bool isSlow = m_brakingSpeedThreshold != 0.0f && CurrentSpeedKPH() <= m_brakingSpeedThreshold;
    return IsCoastingDry() || isSlow ? m_lesserBrakingForce : Engine::BrakingForce();
}

float CarEngine::AccelFactor() const {
    // Drifting takes precedence when the car is steering as well.
    if (IsDrifting) {
        return DriftingAccelFactor;
    }
    return IsSteering ? SteeringAccelFactor : 1.0f;
}

void CarEngine::SetIsAccelerating(bool p_accelerating) {
    // Must be read before the base class stores the new state.
    const bool isRisingEdge = p_accelerating && !IsAccelerating();
    Engine::SetIsAccelerating(p_accelerating);
    if (isRisingEdge) {
        m_reverseEngine.RefreshGears();
    }
}

void CarEngine::ApplySpeedBostKPH(float p_boost) {
    Engine::ApplySpeedBostKPH(p_boost);
    BreakNitro();
}

void CarEngine::BreakNitro() {
    if (IsNitroOn()) {
        // Clears the speed gained so far without switching nitro off.
        m_boostEngine.Reset();
    }
}

float EnemyCarEngine::CurrentSpeed() const {
    // Uses the car's plain top speed times a factor as the limit, with no allowance for nitro: 50
    // at a factor of 0.8 allows 40.
    return engine::Clamp(SummedSpeed(), 0.0f, Controller().PropertyManager().GetCarMaxSpeed() * m_maxSpeedFactor);
}

}  // namespace velmora
