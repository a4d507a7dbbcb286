/*
 * Drains and refills a car's fuel, raising an event when it runs low, runs out or recovers. Losses
 * go through `Lose`, which stops at 0 and checks both warnings; the two warned flags keep an event
 * from repeating in every step until `RegainFuel` clears them.
 */
#include "race/cars/CarFuelTank.h"

#include "core/time/TimeManager.h"
#include "race/GlobalConfiguration.h"
#include "race/engines/CarEngine.h"

namespace velmora {

namespace {

constexpr float kShareInOneCan = 0.1f;
constexpr float kTutorialShare = 0.2f;

}  // namespace

CarFuelTank::CarFuelTank(float p_tankCapacity, engine::Handle<GlobalConfiguration> p_configuration)
    : m_configuration(p_configuration), m_tankCapacity(p_tankCapacity), m_currentFuelLevel(p_tankCapacity) {}

void CarFuelTank::UpdateFuel(const CarEngine& p_engine) {
    // Nitro multiplies this rate, so it costs nothing while the car is not accelerating.
    float rate = p_engine.IsAccelerating() ? m_configuration->FuelDepletionRate : 0.0f;
    if (p_engine.IsNitroOn()) {
        rate *= m_configuration->FuelNitroDepletionFactor;
    }
    Lose(rate * TimeManager::deltaTime());
}

void CarFuelTank::LosePropCollisionFuel() {
    Lose(m_configuration->PropCollisionFuelLoss);
}

void CarFuelTank::LoseCarCollisionFuel() {
    Lose(m_configuration->CarCollisionFuelLoss);
}

void CarFuelTank::RegainFuel() {
    // With a capacity of 50 a can adds 5, but from 48 the level stops at 50.
    m_currentFuelLevel = std::min(m_currentFuelLevel + m_tankCapacity * kShareInOneCan, m_tankCapacity);
    if (m_outOfFuelWarned) {
        OnFuelRegain.Raise();
        m_outOfFuelWarned = false;
        // Clearing this too lets the low warning sound again if the small refill is still under
        // the threshold.
        m_lowFuelWarned = false;
        m_fuelState = EFuelState::LowFuel;
    }
    if (FuelLevelNormalized() > m_configuration->FuelLowThreshold) {
        OnFuelRegain.Raise();
        m_lowFuelWarned = false;
        m_fuelState = EFuelState::Full;
    }
}

void CarFuelTank::TutorialLowFuel() {
    m_currentFuelLevel = m_tankCapacity * kTutorialShare;
    CheckLowFuel();
}

void CarFuelTank::Lose(float p_amount) {
    m_currentFuelLevel = std::max(m_currentFuelLevel - p_amount, 0.0f);
    // Low is checked first, so one loss that empties a full tank raises both events and leaves the
    // state `Empty`.
    CheckLowFuel();
    CheckOutOfFuel();
}

void CarFuelTank::CheckLowFuel() {
    if (!m_lowFuelWarned && FuelLevelNormalized() <= m_configuration->FuelLowThreshold) {
        m_lowFuelWarned = true;
        m_fuelState = EFuelState::LowFuel;
        OnFuelLow.Raise();
    }
}

void CarFuelTank::CheckOutOfFuel() {
    if (!m_outOfFuelWarned && m_currentFuelLevel <= 0.0f) {
        m_outOfFuelWarned = true;
        m_fuelState = EFuelState::Empty;
        OnOutOfFuel.Raise();
    }
}

}  // namespace velmora
