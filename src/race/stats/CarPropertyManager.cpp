/*
 * Answers what a car can do by adding upgrades to its base figures. Base values come from the
 * car's own CarData, while nitro, slope and drift settings fall back to shared defaults when the
 * car has none of its own. Speed questions go to the engine that is passed in. The rivals' version
 * changes those answers with the driver's multiplier and an eased rubber band bonus, which it
 * keeps between calls.
 */
#include "race/stats/CarPropertyManager.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "progression/items/CarModel.h"
#include "progression/tuning/CarData.h"
#include "race/GlobalConfiguration.h"
#include "race/ResourceMapper.h"
#include "race/cars/BaseCar.h"
#include "race/rivals/EnemyDriver.h"
#include "race/rivals/RubberBandingManager.h"

namespace velmora {

namespace {

// The share of the remaining gap to the target bonus that is closed per second; a step of 0.02 s
// closes 1% of it.
constexpr float kRubberBandEasePerSecond = 0.5f;

}  // namespace

// Starting with an empty CarData lets the getters and SetCarModel work before SetBaseCarData is
// called.
BaseCarPropertyManager::BaseCarPropertyManager() : m_baseCarData(std::make_unique<CarData>()) {}

BaseCarPropertyManager::~BaseCarPropertyManager() = default;

void BaseCarPropertyManager::SetBaseCarData(const CarData& p_data) {
    *m_baseCarData = p_data;
}

// The model must not be null, as it is read at once. Call this after SetBaseCarData, which
// replaces the whole CarData and with it the four values that the model sets.
void BaseCarPropertyManager::SetCarModel(std::shared_ptr<CarModel> p_model) {
    m_carModel = std::move(p_model);
    OverrideCarModelValues(*m_carModel);
}

void BaseCarPropertyManager::OverrideCarModelValues(const CarModel& p_model) {
    m_baseCarData->MaxSpeedInKPH = p_model.MaxSpeedInKPH;
    m_baseCarData->ZeroToMaxSpeedInSeconds = p_model.ZeroToMaxSpeedInSeconds;
    m_baseCarData->TurningStrength = p_model.TurningStrength;
    m_baseCarData->MaxFuel = p_model.TankCapacity;
}

const NitroEngineData& BaseCarPropertyManager::NitroData() const {
    return m_nitroData ? *m_nitroData : *ResourceMapper::Instance()->BaseNitroData();
}

// The new data has to be in place before the uses are counted, since GetNitroUses reads it. This
// also refills uses already spent. Null is allowed and brings back the shared defaults.
void BaseCarPropertyManager::SetNitroData(std::shared_ptr<NitroEngineData> p_data) {
    m_nitroData = std::move(p_data);
    m_remainingNitroUses = GetNitroUses();
}

const SlopeEngineData& BaseCarPropertyManager::SlopeData() const {
    return m_slopeData ? *m_slopeData : *ResourceMapper::Instance()->BaseSlopeEngineData();
}

const DriftFrictionData& BaseCarPropertyManager::GetDriftFrictionData() const {
    return m_driftFrictionData ? *m_driftFrictionData : *ResourceMapper::Instance()->GetDriftFrictionData();
}

float BaseCarPropertyManager::GetCurrentSpeed(const CarEngine& p_engine) {
    return p_engine.CurrentSpeed();
}

float BaseCarPropertyManager::GetCurrentSpeedKPH(const CarEngine& p_engine) const {
    return p_engine.CurrentSpeedKPH();
}

float BaseCarPropertyManager::GetNormalizedSpeed(const CarEngine& p_engine) const {
    return p_engine.NormalizedSpeed();
}

// The collisions' measure of speed is masked whether or not the HUD masks what it shows.
float BaseCarPropertyManager::GetCurrentSpeedKPHMasked(const CarEngine& p_engine) const {
    return p_engine.CurrentSpeedKPH() * GxApplication::Instance()->Configuration()->SpeedMaskingFactor;
}

float BaseCarPropertyManager::GetCarMaxSpeed() const {
    return GetCarMaxSpeedKPH() * Engine::KPH_TO_UNITS_PER_SECOND;
}

float BaseCarPropertyManager::GetCarMaxSpeedKPH() const {
    return m_baseCarData->MaxSpeedInKPH + GetUpgradeValue(UpgradeType::MaxSpeed);
}

// The upgrade is in seconds, so it takes a negative value to make the car quicker.
float BaseCarPropertyManager::GetCarZeroToMax() const {
    return m_baseCarData->ZeroToMaxSpeedInSeconds + GetUpgradeValue(UpgradeType::CarAcceleration);
}

const engine::Curve& BaseCarPropertyManager::GetGearCurve() const {
    return m_baseCarData->GearCurve;
}

float BaseCarPropertyManager::GetSteeringAccelFactor() const {
    return m_baseCarData->SteeringAccelFactor;
}

float BaseCarPropertyManager::GetDriftingAccelFactor() const {
    return m_baseCarData->DriftingAccelFactor;
}

float BaseCarPropertyManager::GetBrakingSpeedThreshold() const {
    return m_baseCarData->BrakingSpeedThreshold;
}

float BaseCarPropertyManager::GetBrakingForce() const {
    return m_baseCarData->BrakingForce;
}

float BaseCarPropertyManager::GetLesserBrakingForce() const {
    return m_baseCarData->LesserBrakingForce;
}

float BaseCarPropertyManager::GetMaxFuel() const {
    return m_baseCarData->MaxFuel + GetUpgradeValue(UpgradeType::MaxFuel);
}

// Steering strength follows the turning curve up to the threshold and stays at the curve's end
// value above it. With a threshold of 80 km/h, a car at 40 reads the curve at 0.5.
float BaseCarPropertyManager::GetTurningStrength(const CarEngine& p_engine) const {
    const float speedKPH = p_engine.CurrentSpeedKPH();
    const float threshold = GetSpeedThreshold();
    // Testing with >= also covers a threshold of 0 for a car at rest, which would otherwise divide
    // by zero.
    const float share = speedKPH >= threshold ? 1.0f : speedKPH / threshold;
    return GetMaxTurningStrength() * GetTurningCurve().Evaluate(share);
}

float BaseCarPropertyManager::GetMaxTurningStrength() const {
    return m_baseCarData->TurningStrength + GetUpgradeValue(UpgradeType::Steering);
}

const engine::Curve& BaseCarPropertyManager::GetTurningCurve() const {
    return m_baseCarData->TurningCurve;
}

float BaseCarPropertyManager::GetSpeedThreshold() const {
    return m_baseCarData->SpeedThreshold;
}

float BaseCarPropertyManager::GetRelativeCurveForce() const {
    return m_baseCarData->RelativeCurveForce;
}

float BaseCarPropertyManager::GetMultiplierOnCollisionFromTheBack() const {
    return m_baseCarData->BoostMultiplierOnCollisionFromTheBack;
}

const engine::Curve& BaseCarPropertyManager::GetNitroAccelerationCurve() const {
    return NitroData().AccelerationCurve;
}

// Not the same figure as GetNitroMaxSpeedKPH: each reads its own field and has its own upgrade
// type.
float BaseCarPropertyManager::GetMaxSpeedWithNitroKPH() const {
    return NitroData().MaxSpeedWhileUsingBoost + GetUpgradeValue(UpgradeType::MaxSpeedWithNitro);
}

float BaseCarPropertyManager::GetNitroMaxSpeedKPH() const {
    return NitroData().MaxSpeedBuffInKPH + GetUpgradeValue(UpgradeType::NitroMaxSpeed);
}

float BaseCarPropertyManager::GetNitroZeroToMax() const {
    return NitroData().ZeroToMaxBuffInSeconds;
}

float BaseCarPropertyManager::GetNitroStabilizationSpeed() const {
    return NitroData().StabilizationSpeed;
}

float BaseCarPropertyManager::GetNitroDuration() const {
    return NitroData().NitroDuration + GetUpgradeValue(UpgradeType::NitroDuration);
}

int BaseCarPropertyManager::GetNitroUses() const {
    // The upgrade is added before rounding down, so a fraction counts only once it completes a
    // whole use: 2 uses with 0.9 stay 2, and with 1.0 become 3.
    return engine::FloorToInt(static_cast<float>(NitroData().NumberOfUses) + GetUpgradeValue(UpgradeType::NitroUses));
}

// Every call moves the stored bonus a step closer to its target, so asking twice in one frame
// eases it twice. Without a driver the engine's speed passes through unchanged.
float EnemyCarPropertyManager::GetCurrentSpeed(const CarEngine& p_engine) {
    if (!m_driver) {
        return p_engine.CurrentSpeed();
    }
    const float target = GxApplication::Instance()->RubberBanding()->GetRubberBandBonus(p_engine.Controller());
    // Easing spreads out the jump that a change of race position would otherwise put straight into
    // the rival's speed.
    m_currentRubberBandBonus =
        engine::Lerp(m_currentRubberBandBonus, target, TimeManager::deltaTime() * kRubberBandEasePerSecond);
    // A band that holds the field back must not send a rival that has been stopped into reverse.
    return std::max(p_engine.CurrentSpeed() * m_driver->GetSpeedMultiplier() + m_currentRubberBandBonus, 0.0f);
}

float EnemyCarPropertyManager::GetCurrentSpeedKPH(const CarEngine& p_engine) const {
    // The bonus is kept in metres a second, and the division turns it into km/h. This call is
    // const and does not ease the bonus; it uses the value that GetCurrentSpeed last left.
    return p_engine.CurrentSpeedKPH() + m_currentRubberBandBonus / Engine::KPH_TO_UNITS_PER_SECOND;
}

}  // namespace velmora
