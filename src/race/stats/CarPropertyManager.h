#pragma once

#include <memory>

#include "engine/base/Curve.h"
#include "engine/base/Handle.h"
#include "progression/items/UpgradeType.h"

namespace velmora {

struct CarData;
class CarEngine;
struct CarModel;
struct DriftFrictionData;
class EnemyDriver;
struct NitroEngineData;
struct SlopeEngineData;

/// A car's numbers: its base data, overridden by its model, plus the upgrades. Speeds are in metres a second unless
/// they are named KPH. Tuning that was never set comes from the `ResourceMapper`.
class BaseCarPropertyManager {
public:
    BaseCarPropertyManager();
    virtual ~BaseCarPropertyManager();

    /// The manager keeps its own copy, which the model then overrides.
    void SetBaseCarData(const CarData& p_data);
    const CarData& BaseCarData() const { return *m_baseCarData; }
    void SetCarModel(std::shared_ptr<CarModel> p_model);
    void OverrideCarModelValues(const CarModel& p_model);
    const std::shared_ptr<CarModel>& GetCarModel() const { return m_carModel; }
    /// Shared, so that a later rebuild by the `UpgradeManager` shows here.
    void SetUpgradeValues(std::shared_ptr<const UpgradeBonuses> p_values) { m_upgradeValues = std::move(p_values); }
    float GetUpgradeValue(UpgradeType p_type) const { return m_upgradeValues ? (*m_upgradeValues)[p_type] : 0.0f; }

    const NitroEngineData& NitroData() const;
    /// Refills the nitro uses too.
    void SetNitroData(std::shared_ptr<NitroEngineData> p_data);
    const SlopeEngineData& SlopeData() const;
    void SetSlopeData(std::shared_ptr<SlopeEngineData> p_data) { m_slopeData = std::move(p_data); }
    const DriftFrictionData& GetDriftFrictionData() const;
    void SetDriftFrictionData(std::shared_ptr<DriftFrictionData> p_data) { m_driftFrictionData = std::move(p_data); }
    int RemainingNitroUses() const { return m_remainingNitroUses; }
    void SetRemainingNitroUses(int p_uses) { m_remainingNitroUses = p_uses; }

    virtual float GetCurrentSpeed(const CarEngine& p_engine);
    virtual float GetCurrentSpeedKPH(const CarEngine& p_engine) const;
    float GetNormalizedSpeed(const CarEngine& p_engine) const;
    /// As the speedometer shows it.
    float GetCurrentSpeedKPHMasked(const CarEngine& p_engine) const;

    float GetCarMaxSpeed() const;
    float GetCarMaxSpeedKPH() const;
    float GetCarZeroToMax() const;
    const engine::Curve& GetGearCurve() const;
    float GetSteeringAccelFactor() const;
    float GetDriftingAccelFactor() const;
    float GetBrakingSpeedThreshold() const;
    float GetBrakingForce() const;
    float GetLesserBrakingForce() const;
    float GetMaxFuel() const;

    /// Sideways metres a second at full lock, at the engine's present speed.
    float GetTurningStrength(const CarEngine& p_engine) const;
    float GetMaxTurningStrength() const;
    /// The share of that strength, over the speed as a share of the threshold in km/h.
    const engine::Curve& GetTurningCurve() const;
    float GetSpeedThreshold() const;
    float GetRelativeCurveForce() const;
    float GetMultiplierOnCollisionFromTheBack() const;

    const engine::Curve& GetNitroAccelerationCurve() const;
    float GetMaxSpeedWithNitroKPH() const;
    float GetNitroMaxSpeedKPH() const;
    float GetNitroZeroToMax() const;
    float GetNitroStabilizationSpeed() const;
    float GetNitroDuration() const;
    int GetNitroUses() const;

private:
    std::unique_ptr<CarData> m_baseCarData;
    std::shared_ptr<CarModel> m_carModel;
    std::shared_ptr<const UpgradeBonuses> m_upgradeValues;
    std::shared_ptr<NitroEngineData> m_nitroData;
    std::shared_ptr<SlopeEngineData> m_slopeData;
    std::shared_ptr<DriftFrictionData> m_driftFrictionData;
    int m_remainingNitroUses = 0;
};

/// How everything but a car's constructor names its property manager.
using ICarPropertyManager = BaseCarPropertyManager;

/// Adds the driver's pace and the rubber band to a rival's speed.
class EnemyCarPropertyManager : public BaseCarPropertyManager {
public:
    void SetDriver(engine::Handle<EnemyDriver> p_driver) { m_driver = p_driver; }
    float CurrentRubberBandBonus() const { return m_currentRubberBandBonus; }

    /// Every call eases the bonus one step towards its target, so an extra read changes the race.
    float GetCurrentSpeed(const CarEngine& p_engine) override;
    /// Without the driver's multiplier, and free of side effects.
    float GetCurrentSpeedKPH(const CarEngine& p_engine) const override;

private:
    engine::Handle<EnemyDriver> m_driver;
    float m_currentRubberBandBonus = 0.0f;
};

}  // namespace velmora
