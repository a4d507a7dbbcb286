#pragma once

#include "engine/base/Curve.h"

namespace velmora {

class PlayerCar;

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
