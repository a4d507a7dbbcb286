#pragma once

#include <string>
#include <utility>

namespace velmora {

enum class GameModeType { WorldTour, Challenge, None, Lumbrae, QuellinDLC, MarvekCareer, MarvekChampionship };

/// The two modes that race formula cars.
constexpr bool IsDriverCampaign(GameModeType p_mode) {
    return p_mode == GameModeType::MarvekCareer || p_mode == GameModeType::MarvekChampionship;
}

/// The kind of race that is being run. It decides where the player goes afterwards.
class GameMode {
public:
    explicit GameMode(GameModeType p_modeType = GameModeType::WorldTour) : m_modeType(p_modeType) {}
    virtual ~GameMode() = default;

    virtual GameModeType ModeType() const { return m_modeType; }
    /// The id of the car chosen for the mode's race.
    virtual const std::string& GetPlayerCar() const { return m_playerCar; }
    virtual void SetPlayerCar(std::string p_carId) { m_playerCar = std::move(p_carId); }

    virtual void OnRaceStart() {}
    virtual void OnRaceEnd() {}
    virtual void OnRaceQuit() {}
    virtual void OnResultsScreenNextButtonClick() {}

private:
    GameModeType m_modeType;
    std::string m_playerCar;
};

/// Leads back to the map.
class WorldTourGameMode : public GameMode {
public:
    WorldTourGameMode() : GameMode(GameModeType::WorldTour) {}

    void OnRaceQuit() override;
    void OnResultsScreenNextButtonClick() override;
};

/// Leads back to the list of challenges.
class ChallengeGameMode : public GameMode {
public:
    ChallengeGameMode() : GameMode(GameModeType::Challenge) {}

    void OnRaceQuit() override;
    void OnResultsScreenNextButtonClick() override;
};

}  // namespace velmora
