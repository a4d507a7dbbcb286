#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

class GameItemContainer;
class GameManager;
struct RivalGroup;
class UpgradeManager;
struct PlayerRace;
struct Race;
struct SplineEnemyInfo;

enum class GameModeType { WorldTour, Challenge, None, Lumbrae, QuellinDLC, MarvekCareer, MarvekChampionship };

/// The keys in the bundles of a race's backdrop: its day, night and alpha textures, and the sky's clip.
struct RaceBackdrop {
    std::string DayTexture;
    std::string NightTexture;
    std::string AlphaTexture;
    std::string Animation;
};

/// What the player did on the road that a mode may count.
enum class RoadEvent { FuelPickup, NitroPickup, NitroUse };

/// The pilot who drives one of the race's rivals.
struct RivalPilot {
    /// As the race shows it.
    std::string Name;
    /// The id of the car's model.
    std::string CarId;
};

/// The kind of race that is being run. Whatever a mode does differently from the world tour, in the race, its results,
/// its rewards, its upgrades, its rivals and its saves, the game asks of the current mode; the defaults are the world
/// tour's. Each mode lives with its campaign and registers there.
class GameMode {
public:
    virtual ~GameMode() = default;

    /// Which mode this is, for the log and for the scenes that name the mode they set.
    virtual GameModeType ModeType() const { return m_modeType; }
    /// The id of the car chosen for the mode's race.
    virtual const std::string& GetPlayerCar() const { return m_playerCar; }
    virtual void SetPlayerCar(std::string p_carId) { m_playerCar = std::move(p_carId); }

    /// The lights went green.
    virtual void OnRaceStart() {}
    /// The player crossed the line after the last lap, before the tour's own scoring: stores the mode's record.
    virtual void OnRaceEnd(GameManager& /*p_game*/) {}
    /// The player ran out of fuel, which ends the race.
    virtual void OnRaceOutOfFuel(GameManager& /*p_game*/) {}
    /// The player quit the race from the pause's confirmation.
    virtual void OnRaceQuit();
    /// The results screen's next button.
    virtual void OnResultsScreenNextButtonClick();
    /// The player began a new lap, from 1; the crossing that ends the race counts too.
    virtual void OnPlayerLapChange(GameManager& /*p_game*/, int /*p_newLap*/) {}
    /// The player has collected every boost coin of the race.
    virtual void OnAllBoostCoins() {}
    /// The player picked something up or used a nitro.
    virtual void OnRoadEvent(RoadEvent /*p_event*/) const {}

    /// The cups, races, cars and upgrades that the mode's races come from.
    virtual GameItemContainer& Items() const;
    /// The race is run in formula cars: their models, scale, cockpit view, sounds, music and tips.
    virtual bool DrivesFormulaCars() const { return false; }
    /// The name of the list of paints that the mode's cars wear.
    virtual std::string_view PaintList() const { return "CarColorDataList"; }
    /// The race is a chapter of the career: its marks on the HUD, in the pause and in the options, and its speech.
    virtual bool IsCareerChapter() const { return false; }
    /// The career's victory theme plays at the finish.
    virtual bool PlaysVictoryTheme() const { return false; }
    /// The HUD's call when the fuel has run out and the race is over.
    virtual std::string_view OutOfFuelCall() const { return "_call_in_race_over"; }
    /// The race is set up from the day's challenge: its settings, rivals, backdrop, upgrades and record.
    virtual bool RacesTheDailyChallenge() const { return false; }
    /// The backdrop that the mode gives a race that takes its backdrop from the bundles, in place of the race's own;
    /// none keeps the race's.
    virtual std::optional<RaceBackdrop> Backdrop() const { return std::nullopt; }
    /// Coins lie on the road.
    virtual bool HasCoinsOnTheRoad() const { return true; }
    /// Rivals drive the models that the race's groups name; else each takes a model of the rival pool.
    virtual bool RivalsKeepTheirModels() const { return true; }
    /// A rival may drive the player's model, as in the one-car campaigns.
    virtual bool RivalsMayShareThePlayerModel() const { return false; }
    /// Gives a rival of a group the pilot that the mode names for it, and the pilot's car.
    virtual void AssignPilot(SplineEnemyInfo& /*p_rival*/, RivalGroup& /*p_group*/) const {}
    /// The pilot who drives a rival, with the pilot's name and car; none leaves the rival to a model of the race's
    /// choice and to its own name.
    virtual std::optional<RivalPilot> PilotOf(const SplineEnemyInfo& /*p_rival*/) const { return std::nullopt; }
    /// Sets the race's upgrades; false leaves them to the player's own.
    virtual bool ApplyUpgrades(UpgradeManager& /*p_upgrades*/) const { return false; }
    /// Brings the race's upgrades up to date before they are read.
    virtual void RefreshUpgrades(UpgradeManager& /*p_upgrades*/) const {}

    /// The profile's record that the tour's scoring fills, or none.
    virtual std::shared_ptr<PlayerRace> RecordToScore() const;
    /// The race's results pay tokens.
    virtual bool PaysTokens() const { return true; }
    /// The results offer the upgrade the player has won.
    virtual bool OffersUpgrades() const { return true; }
    /// The results offer to share the race.
    virtual bool OffersSharing() const { return true; }
    /// The results offer a retry when nothing follows them.
    virtual bool OffersRetry() const { return false; }
    /// The cup, city, day or campaign that the race belongs to, as the results' title shows it.
    virtual std::string SeriesName(const Race& p_race) const;
    /// The page of the results screen that shows the race: "default", "career" or "championship".
    virtual std::string_view ResultsPage() const { return "default"; }
    /// The text key of a loading tip; `p_drawUpTo(n)` draws a tip's number up to n, and the tour has that many.
    virtual std::string DrawTipKey(const std::function<int(int)>& p_drawUpTo, int p_tourTipCount) const;
    /// The race advances the world tour: its unlocks, congratulations and the map after the race.
    virtual bool AdvancesTheWorldTour() const { return true; }
    /// The race's cup becomes the profile's last played cup.
    virtual bool KeepsLastPlayedCup() const { return true; }

protected:
    /// A mode's answers are its class's, so only a mode's own class says which type it is.
    explicit GameMode(GameModeType p_modeType) : m_modeType(p_modeType) {}

private:
    GameModeType m_modeType;
    std::string m_playerCar;
};

/// The mode of the race being run or chosen.
GameMode& CurrentGameMode();

/// Makes a mode of each type that a scene may name; each mode registers its own maker.
namespace GameModes {
void Register(GameModeType p_type, std::function<std::shared_ptr<GameMode>()> p_make);
/// Null when no mode of that type is registered.
std::shared_ptr<GameMode> Make(GameModeType p_type);
}  // namespace GameModes

/// Leads back to the map.
class WorldTourGameMode : public GameMode {
public:
    WorldTourGameMode() : GameMode(GameModeType::WorldTour) {}
};

}  // namespace velmora
