#pragma once

#include <memory>

#include "race/engines/AuxiliaryEngines.h"

namespace velmora {

class BaseCar;
struct NitroEngineData;

/// A car's own engine together with its four auxiliary ones. Without fuel it coasts to a stop, and then dies.
class CarEngine : public Engine {
public:
    static constexpr float kOutOfFuelStoppingSeconds = 12.0f;
    /// How long a car without fuel stands before its engine dies.
    static constexpr float kOutOfFuelDelaySeconds = 1.5f;

    /// Takes its figures from the car's property manager.
    explicit CarEngine(BaseCar& p_controller);
    CarEngine(const CarEngine&) = delete;
    CarEngine& operator=(const CarEngine&) = delete;

    /// Raised once, when the engine dies.
    engine::Event<> OnOutOfFuel;

    bool OutOfFuel = false;
    bool IsSteering = false;
    bool IsDrifting = false;
    float SteeringAccelFactor = 1.0f;
    float DriftingAccelFactor = 1.0f;

    BaseCar& Controller() const { return m_controller; }

    /// Below the threshold the car slows at the lesser rate. That rate is used as metres a second per second,
    /// unconverted; the tuning is made for that.
    void SetLesserBrakingValues(float p_thresholdKPH, float p_lesserBrakingForce);
    void SetNitroData(std::shared_ptr<NitroEngineData> p_data);
    /// These read the car's property manager.
    void UpdateNitroData();
    void UpdateSlopeData();
    void UpdateDriftingData(const DriftFrictionData& p_data) { m_driftTractionEngine.SetData(p_data); }
    void SetTerrainData(const FrictionDebuffData& p_data) { m_reverseEngine.OverwriteEngine(p_data); }

    void UpdateEngine() override;
    float CurrentSpeed() const override;
    float InternalMaxSpeed() const override;
    float BrakingForce() const override;
    float AccelFactor() const override;
    void SetIsAccelerating(bool p_accelerating) override;
    void ApplySpeedBostKPH(float p_boost) override;

    TractionEngine& ReverseEngine() { return m_reverseEngine; }
    const NitroEngine& BoostEngine() const { return m_boostEngine; }
    const SlopeEngine& SlopeController() const { return m_slopeController; }
    const DriftEngine& DriftTractionEngine() const { return m_driftTractionEngine; }

    bool IsNitroOn() const { return m_boostEngine.IsAccelerating(); }
    void SetIsNitroOn(bool p_on) { m_boostEngine.Nitro(p_on); }
    /// Loses the speed that the nitro has built up; the nitro stays on.
    void BreakNitro();
    bool IsBrakeLightOn() const { return CurrentSpeed() == 0.0f || !IsAccelerating(); }

protected:
    float SummedSpeed() const { return m_currentSpeed + m_auxiliarySpeeds; }

private:
    bool IsCoastingDry() const { return OutOfFuel && !IsNitroOn(); }
    void UpdateOutOfFuel();

    BaseCar& m_controller;
    TractionEngine m_reverseEngine{*this};
    NitroEngine m_boostEngine{*this};
    SlopeEngine m_slopeController{*this};
    DriftEngine m_driftTractionEngine{*this};
    float m_auxiliarySpeeds = 0.0f;
    float m_brakingSpeedThreshold = 0.0f;  // km/h; 0 is none
    float m_lesserBrakingForce = 0.0f;
    float m_outOfFuelTimer = kOutOfFuelDelaySeconds;
    float m_outOfFuelStoppingTimer = 0.0f;
    bool m_engineDead = false;
};

/// A rival's engine, whose cap comes from the race's rubber banding.
class EnemyCarEngine : public CarEngine {
public:
    EnemyCarEngine(BaseCar& p_controller, float p_maxSpeedFactor)
        : CarEngine(p_controller), m_maxSpeedFactor(p_maxSpeedFactor) {}

    float CurrentSpeed() const override;

private:
    float m_maxSpeedFactor;
};

}  // namespace velmora
