#pragma once

#include "engine/base/Event.h"

namespace velmora {

class CarEngine;
class GlobalConfiguration;

enum class EFuelState { Full, LowFuel, Empty };

/// The player's fuel. Each warning is raised once, until a pickup clears it.
class CarFuelTank {
public:
    CarFuelTank(float p_tankCapacity, engine::Handle<GlobalConfiguration> p_configuration);

    engine::Event<> OnFuelLow;
    engine::Event<> OnOutOfFuel;
    engine::Event<> OnFuelRegain;

    float FuelLevel() const { return m_currentFuelLevel; }
    float FuelLevelNormalized() const { return m_currentFuelLevel / m_tankCapacity; }
    EFuelState FuelState() const { return m_fuelState; }

    /// Burns one step's fuel.
    void UpdateFuel(const CarEngine& p_engine);
    void LosePropCollisionFuel();
    void LoseCarCollisionFuel();
    /// One can: a tenth of the tank.
    void RegainFuel();
    void TutorialLowFuel();

private:
    void Lose(float p_amount);
    void CheckLowFuel();
    void CheckOutOfFuel();

    engine::Handle<GlobalConfiguration> m_configuration;
    float m_tankCapacity;
    float m_currentFuelLevel;
    EFuelState m_fuelState = EFuelState::Full;
    bool m_lowFuelWarned = false;
    bool m_outOfFuelWarned = false;
};

}  // namespace velmora
