#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Event.h"

namespace velmora {

struct FrictionDebuffData;

/// Turns a throttle flag into a speed. The speed is not integrated from a force: a timer runs while the throttle is
/// down, and the gear curve maps it to a share of the top speed. A sudden change of speed is absorbed by finding the
/// timer again. Speeds are in metres a second unless they are named KPH.
class Engine {
public:
    static constexpr float KPH_TO_UNITS_PER_SECOND = 0.2777778f;

    Engine() = default;
    /// The braking force is in km/h a second.
    Engine(float p_maxSpeedKPH, float p_zeroToMax, const engine::Curve& p_gearCurve, float p_brakeForce);
    virtual ~Engine() = default;

    engine::Event<> OnStopReversing;

    /// These keep the speed and the timer.
    void OverwriteEngine(float p_maxSpeedKPH, float p_zeroToMax, const engine::Curve& p_gearCurve, float p_brakeForce);
    void OverwriteEngine(const FrictionDebuffData& p_data);

    virtual void UpdateEngine() { CalculateSpeed(); }

    virtual float CurrentSpeed() const { return m_currentSpeed; }
    float CurrentSpeedKPH() const { return CurrentSpeed() / KPH_TO_UNITS_PER_SECOND; }
    float NormalizedSpeed() const { return CurrentSpeed() / m_maxSpeed; }
    float MaxSpeed() const { return m_maxSpeed; }
    float MaxSpeedInKPH() const { return m_maxSpeedInKPH; }
    float ZeroToMaxSpeedInSeconds() const { return m_zeroToMaxSpeedInSeconds; }
    const engine::Curve& GearCurve() const { return m_gearCurve; }
    /// Where on the gear curve the last step of acceleration left the timer, from 0 to 1.
    float NormalizedAcceleration() const { return m_accelerationNormalized; }
    /// The top speed that can be reached now.
    virtual float InternalMaxSpeed() const { return m_maxSpeed; }
    virtual float BrakingForce() const { return m_brakingForce; }
    /// How fast the timer runs.
    virtual float AccelFactor() const { return 1.0f; }

    bool IsAccelerating() const { return m_isAccelerating; }
    virtual void SetIsAccelerating(bool p_accelerating);

    virtual void ApplySpeedBostKPH(float p_boost) { ApplySpeedBoost(p_boost * KPH_TO_UNITS_PER_SECOND); }
    void ApplySpeedBoost(float p_boost) { OverrideSpeed(m_currentSpeed + p_boost); }
    void OverrideSpeedKPH(float p_newSpeed) { OverrideSpeed(p_newSpeed * KPH_TO_UNITS_PER_SECOND); }
    void OverrideSpeed(float p_newSpeed);
    /// Finds the timer again, unless the engine has not run yet.
    void RefreshGears();

protected:
    void CalculateSpeed();
    /// Sets the timer to where the gear curve comes nearest to the present speed.
    void UpdateAccelTimer();

    float m_currentSpeed = 0.0f;

private:
    void Accelerate(float p_deltaTime);

    float m_maxSpeedInKPH = 250.0f;
    float m_maxSpeed = 250.0f * KPH_TO_UNITS_PER_SECOND;
    float m_zeroToMaxSpeedInSeconds = 6.0f;
    engine::Curve m_gearCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_brakingForce = 50.0f * KPH_TO_UNITS_PER_SECOND;
    float m_defaultAccel = 30.0f * KPH_TO_UNITS_PER_SECOND;  // the rate at which a negative speed recovers
    float m_accelerationTimer = 0.0f;
    float m_accelerationNormalized = 0.0f;
    bool m_isAccelerating = false;
};

}  // namespace velmora
