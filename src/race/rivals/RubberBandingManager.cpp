/*
 * Works out how much speed to add to or take from a rival. Setup copies the race's settings when
 * the game starts, Update then tracks the player's place and pace, and GetRubberBandBonus turns
 * those into a bonus for the rival it is given. Without settings or expected positions m_data
 * stays empty, Update does nothing and the bonus is 0.
 */
#include "race/rivals/RubberBandingManager.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "road/spline/RaceDataManager.h"

namespace velmora {

namespace {

/// The band waits for this share of the time that the player's car takes to reach its top speed.
constexpr float kActivationShare = 0.6f;
/// Each place that a rival is ahead of the player strengthens the position band by this much.
constexpr float kExtraPullPerPlace = 0.015f;
/// The speed band follows the player's pace between these shares of top speed.
constexpr float kSlowestPace = 0.5f;
constexpr float kFullPace = 0.9f;
constexpr float kLeastRivalPace = 0.5f;

}  // namespace

RubberBandingManager::RubberBandingManager() = default;

RubberBandingManager::~RubberBandingManager() = default;

// With a reference speed of 200, a player's top speed of 240 and both factors at 0.5, the blend is
// 220 km/h, and a rival with factor 0.9 gets 198. A race without settings uses the defaults of
// RubberBandingData.
float RubberBandingManager::GetEnemyMaxSpeedKPH(float p_speedFactor) {
    const GxApplication& race = *GxApplication::Instance();
    const RaceData& data = *race.GetRaceDataManager()->Data();
    const RubberBandingData& banding = data.RubberBanding ? *data.RubberBanding : RubberBandingData();
    return (data.ReferencePlayerSpeed * banding.ReferenceSpeedFactor +
            race.Game()->GetPlayerCar()->MaxSpeedKPH() * banding.ActualSpeedFactor) *
           p_speedFactor;
}

void RubberBandingManager::OnStart() {
    GxApplication::Instance()->Game()->onGameStart.Add(this, &RubberBandingManager::Setup);
}

void RubberBandingManager::Setup() {
    const GxApplication& race = *GxApplication::Instance();
    const RaceData& raceData = *race.GetRaceDataManager()->Data();
    // An empty list has to be turned away here, because ExpectedPositionAt reads the last point.
    if (!raceData.RubberBanding || raceData.RubberBanding->RubberBandPositions.empty()) {
        return;
    }
    m_data = std::make_unique<RubberBandingData>(*raceData.RubberBanding);
    // ExpectedPositionAt walks the points in order. Sorting the copy leaves the race data as it
    // was.
    std::ranges::stable_sort(m_data->RubberBandPositions, std::less());
    m_player = race.Game()->GetPlayerCar();
    m_activationTimer = m_player->ZeroToMaxInSeconds() * kActivationShare;
    m_totalLaps = static_cast<float>(race.Game()->TotalLaps());
}

void RubberBandingManager::Update() {
    if (!m_data) {
        return;
    }
    if (!m_active) {
        m_activationTimer -= TimeManager::deltaTime();
        // The update that switches the band on also fills in the values below, so no bonus is
        // worked out from the initial zeros.
        m_active = m_activationTimer <= 0.0f;
        if (!m_active) {
            return;
        }
    }
    // Distance is in laps and can be below zero, which counts as the start of the race.
    const float raceShare = std::max(m_player->CurrentTravelled(), 0.0f) / m_totalLaps;
    m_playerPosition = m_player->RacePosition() + 1;
    m_playerExpectedPosition = engine::RoundToInt(ExpectedPositionAt(raceShare));
    // Each update halves the weight of the past. At a steady 40 m/s the average goes 20, 30, 35
    // and on towards 40.
    m_playerAverageSpeed = (m_playerAverageSpeed + m_player->CurrentSpeed()) * 0.5f;
    m_playerAverageSpeedNorm = engine::Clamp(m_playerAverageSpeed / m_player->MaxSpeed(), kSlowestPace, kFullPace);
}

// Interpolates between the two points around the share. With position 8 at 0 and position 4 at
// 0.5, a share of 0.25 expects position 6. Beyond the last point, or with a single point, the last
// position holds.
float RubberBandingManager::ExpectedPositionAt(float p_raceShare) const {
    const std::vector<KeyRacePositionPoint>& points = m_data->RubberBandPositions;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const KeyRacePositionPoint& lower = points[index - 1];
        const KeyRacePositionPoint& upper = points[index];
        if (p_raceShare <= upper.RacePercentage) {
            return engine::Lerp(lower.ExpectedPosition, upper.ExpectedPosition,
                                engine::InverseLerp(lower.RacePercentage, upper.RacePercentage, p_raceShare));
        }
    }
    return points.back().ExpectedPosition;
}

float RubberBandingManager::GetRubberBandBonus(const BaseCar& p_rival) const {
    // The band becomes active only once m_data exists, so this test also guards the two methods
    // that read it.
    return m_active ? PositionBonus(p_rival) + SpeedBonus(p_rival) : 0.0f;
}

float RubberBandingManager::PositionBonus(const BaseCar& p_rival) const {
    if (!m_data->ActivatePositionRubberBand) {
        return 0.0f;
    }
    const float topSpeed = p_rival.MaxSpeed();
    const auto placesLate = static_cast<float>(m_playerPosition - m_playerExpectedPosition);
    const auto placesAhead = static_cast<float>(m_playerPosition - (p_rival.RacePosition() + 1));
    // A player behind the expected place slows the rivals, and one ahead of it speeds them up.
    // With a top speed of 50, a buff of 0.02, the player 5th instead of 3rd and the rival 1st, the
    // pull is 0.02 * 50 * 2 * 1.06 = 2.12, so the bonus is -2.12 unless the limits cut it.
    const float target =
        topSpeed - m_data->BuffFactorByPosition * topSpeed * placesLate * (1.0f + kExtraPullPerPlace * placesAhead);
    return engine::Clamp(target, topSpeed * m_data->MinSpeedFactor, topSpeed * m_data->MaxSpeedFactor) - topSpeed;
}

float RubberBandingManager::SpeedBonus(const BaseCar& p_rival) const {
    // Rivals below half speed are left alone, so one that is pulling away is not held back
    // further. The last test keeps the divisor below positive.
    if (!m_data->ActivateAverageSpeedRubberBand || p_rival.NormalizedSpeed() < kLeastRivalPace ||
        m_data->MinPlayerSpeedFactor >= kFullPace) {
        return 0.0f;
    }
    // With a top speed of 50, a pace of 0.7, MinEnemySpeedFactor 0.8 and MinPlayerSpeedFactor 0.5,
    // the bonus is -50 * 0.2 * 0.2 / 0.4 = -5. At a pace of 0.9 it is 0.
    return -p_rival.MaxSpeed() * (kFullPace - m_playerAverageSpeedNorm) * (1.0f - m_data->MinEnemySpeedFactor) /
           (kFullPace - m_data->MinPlayerSpeedFactor);
}

}  // namespace velmora
