#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace velmora {

class BaseCar;
struct RubberBandingData;

/// Bends the rivals' speed towards where the player is expected to be at this point of the race, and towards the
/// player's pace.
class RubberBandingManager : public engine::Component {
public:
    RubberBandingManager();
    ~RubberBandingManager() override;

    /// A rival's top speed: its factor times a blend of the race's reference speed and the player's own top speed.
    static float GetEnemyMaxSpeedKPH(float p_speedFactor);

    /// In metres a second; 0 in the first seconds of a race.
    float GetRubberBandBonus(const BaseCar& p_rival) const;
    /// Both from 1.
    int PlayerPosition() const { return m_playerPosition; }
    int PlayerExpectedPosition() const { return m_playerExpectedPosition; }
    float AveragePlayerSpeed() const { return m_playerAverageSpeed; }
    float AveragePlayerSpeedNorm() const { return m_playerAverageSpeedNorm; }

protected:
    void OnStart() override;

private:
    void Update() override;

    void Setup();
    float ExpectedPositionAt(float p_raceShare) const;
    float PositionBonus(const BaseCar& p_rival) const;
    float SpeedBonus(const BaseCar& p_rival) const;

    std::unique_ptr<RubberBandingData> m_data;
    engine::Handle<BaseCar> m_player;
    bool m_active = false;
    float m_activationTimer = 0.0f;
    float m_totalLaps = 1.0f;
    int m_playerPosition = 0;
    int m_playerExpectedPosition = 0;
    float m_playerAverageSpeed = 0.0f;
    float m_playerAverageSpeedNorm = 0.0f;
};

}  // namespace velmora
