#pragma once

#include "race/engines/Engine.h"

// The four engines that add to a car's own speed or take from it.
namespace velmora {

class CarEngine;
struct DriftFrictionData;

/// The speed lost on dirt. Its throttle means "a tyre is on dirt".
class TractionEngine : public Engine {
public:
    explicit TractionEngine(CarEngine& p_owner) : m_owner(p_owner) {}

    void SetIsAccelerating(bool p_onDirt) override;
    /// What the car loses now: nothing while it coasts, and less at a lower speed.
    float SpeedLoss() const;

private:
    CarEngine& m_owner;
};

/// The speed that nitro adds. It builds up with or without the car's throttle, and fades afterwards.
class NitroEngine : public Engine {
public:
    explicit NitroEngine(CarEngine& p_owner) : m_owner(p_owner) {}

    void SetIsAccelerating(bool p_nitroOn) override;
    void Nitro(bool p_on) { SetIsAccelerating(p_on); }
    /// Loses the speed that has built up.
    void Reset() { OverrideSpeed(0.0f); }

private:
    CarEngine& m_owner;
};

/// The speed gained downhill, less the speed lost uphill.
class SlopeEngine : public Engine {
public:
    explicit SlopeEngine(CarEngine& p_owner);

    void SetupSlope(float p_upMaxSpeedKPH, float p_downMaxSpeedKPH, float p_zeroToMax, const engine::Curve& p_curve,
                    float p_brakeForce);
    void UpdateEngine() override;
    float CurrentSpeed() const override { return m_currentSpeed - m_reverseSlopeEngine.CurrentSpeed(); }

private:
    void CheckSlope();

    CarEngine& m_owner;
    Engine m_reverseSlopeEngine;
};

/// The speed lost in a drift that has lasted long enough; its `CurrentSpeed` is negative.
class DriftEngine : public Engine {
public:
    explicit DriftEngine(CarEngine& p_owner) : m_owner(p_owner) {}

    void SetData(const DriftFrictionData& p_data);
    /// The start of a drift restarts the delay.
    void OnStateChange(bool p_isDrifting);
    void UpdateEngine() override;
    float CurrentSpeed() const override { return -m_currentSpeed; }

private:
    CarEngine& m_owner;
    float m_debuffDelay = 0.0f;  // seconds
    float m_timer = 0.0f;
    bool m_lastDriftingState = false;
};

}  // namespace velmora
