#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Event.h"

namespace velmora {

class PlayerCar;

/// Reads the gear and the revolutions off a curve over the share of top speed. They are only seen and heard.
/// A sharp drop in the curve, two close keys, is a gear change.
class GearBox {
public:
    explicit GearBox(engine::Curve p_rpmCurve);

    engine::Event<int> OnGearChange;

    void Update(float p_normalizedSpeed);
    int GearCount() const { return static_cast<int>(m_gearShifts.size()) - 1; }
    /// From 1; 0 before the first step.
    int CurrentGear() const { return m_currentGear; }
    float NormalizedRPM() const { return m_normalizedRPM; }

private:
    int GetCurrentGear(float p_normalizedSpeed) const;

    engine::Curve m_curve;
    std::vector<float> m_gearShifts;
    int m_currentGear = 0;
    float m_normalizedRPM = 0.0f;
};

namespace GearToRPMCurveBaker {

/// A sawtooth of revolutions that drops after each key of a gear curve.
engine::Curve Bake(const engine::Curve& p_gearCurve);

}  // namespace GearToRPMCurveBaker

/// Revolutions that follow the throttle alone, for revving on the grid.
class FakeRPM {
public:
    FakeRPM(engine::Curve p_curve, float p_timeToMax) : m_curve(std::move(p_curve)), m_timeToMax(p_timeToMax) {}

    float Update(bool p_accelerating);

private:
    engine::Curve m_curve;
    float m_timeToMax;  // seconds
    float m_value = 0.0f;
};

/// The revolutions that the player sees and hears: faked on the grid, then blended into the gearbox's.
class RPMHelper {
public:
    explicit RPMHelper(PlayerCar& p_playerCar);

    /// From 0 to 1. Each call also feeds the engine's sound.
    float GetRPM();

private:
    float RacingRPM();
    float IdleRPM();

    PlayerCar& m_playerCar;
    FakeRPM m_fakeRpm;
    bool m_lerpRPM = false;
    float m_lastRpm = 0.0f;
};

}  // namespace velmora
