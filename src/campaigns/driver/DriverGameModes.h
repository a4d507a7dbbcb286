#pragma once

#include "campaigns/addons/AddOnGameModes.h"
#include "campaigns/driver/championship/MarvekChampionshipData.h"
#include "menus/settings/OptionsView.h"

namespace velmora {

enum class CareerChapterNumber { Chapter01, Chapter02, Chapter03, Chapter04, Chapter05 };

/// A mode of the driver campaign: formula cars, the strategy card's upgrades, and rivals who are named pilots.
class DriverGameMode : public AddOnGameMode, public ICampaignOptions {
public:
    void OnRaceStart() override;
    /// Those of the career's current race.
    std::vector<std::pair<std::string, bool>> RaceMarks() const override;
    /// The chosen pilot's view.
    bool FirstPersonOn() const override;
    void SetFirstPerson(bool p_on) const override;
    bool VictoryThemeUnlocked() const override;
    bool VictoryThemeOn() const override;
    void SetVictoryTheme(bool p_on) const override;
    GameItemContainer& Items() const override;
    bool DrivesFormulaCars() const override { return true; }
    std::string_view PaintList() const override { return "MarvekCarColorDataList"; }
    bool ApplyUpgrades(UpgradeManager& p_upgrades) const override;
    /// A tip of the mode's own pool or of the one that both modes share.
    std::string DrawTipKey(const std::function<int(int)>& p_drawUpTo, int p_tourTipCount) const override;

protected:
    using AddOnGameMode::AddOnGameMode;

    /// The mode's own tips: the prefix of their keys and how many there are.
    struct TipPool {
        std::string_view Prefix;
        int Count = 0;
    };
    virtual TipPool OwnTips() const = 0;
};

/// The driver's career, and the place in it. Its races keep the marks of each race.
class MarvekCareerGameModeData : public DriverGameMode, public engine::Tracked {
public:
    MarvekCareerGameModeData();

    void OnRaceStart() override;
    void OnRaceEnd(GameManager& p_game) override;
    void OnPlayerLapChange(GameManager& p_game, int p_newLap) override;
    void OnAllBoostCoins() override;
    void OnRoadEvent(RoadEvent p_event) const override;
    bool IsCareerChapter() const override { return true; }
    bool PlaysVictoryTheme() const override;
    void AssignPilot(SplineEnemyInfo& p_rival, RivalGroup& p_group) const override;
    std::string SeriesName(const Race& p_race) const override;
    std::string_view ResultsPage() const override { return "career"; }
    /// The one that was made last.
    static engine::Handle<MarvekCareerGameModeData> Instance() { return s_instance; }

    CareerChapterNumber CurrentChapter = CareerChapterNumber::Chapter01;
    /// An index into the chapter's races.
    int CurrentEvent = 0;

    int CurrentChapterIndex() const { return static_cast<int>(CurrentChapter); }

private:
    TipPool OwnTips() const override;

    static inline engine::Handle<MarvekCareerGameModeData> s_instance;
};

/// A championship, and the place in it.
class MarvekChampionshipGameModeData : public DriverGameMode, public engine::Tracked {
public:
    using Difficulty = ChampionshipDifficulty;

    MarvekChampionshipGameModeData();

    void OnRaceEnd(GameManager& p_game) override;
    void OnRaceOutOfFuel(GameManager& p_game) override;
    std::string_view OutOfFuelCall() const override { return "_call_in_race_over_championship"; }
    void AssignPilot(SplineEnemyInfo& p_rival, RivalGroup& p_group) const override;
    std::string SeriesName(const Race& p_race) const override;
    std::string_view ResultsPage() const override { return "championship"; }
    /// The track selection, or after the last race the podium or the defeat.
    std::function<std::string()> MenuStateAfterRace() const override;
    /// The one that was made last.
    static engine::Handle<MarvekChampionshipGameModeData> Instance() { return s_instance; }
    /// The current game mode, which a championship screen makes the championship's when it is not.
    static std::shared_ptr<MarvekChampionshipGameModeData> Current();

    /// The race slot being played, from 0.
    int CurrentChampionshipEventIndex = -1;

    /// Until one is set, that of the saved championship.
    Difficulty SelectedDifficulty();
    void SetDifficulty(Difficulty p_difficulty) { m_selectedDifficulty = p_difficulty; }

private:
    TipPool OwnTips() const override;
    /// Scores the race for every car; out of fuel, the player is last.
    void EndRace(GameManager& p_game, bool p_outOfFuel);

    static inline engine::Handle<MarvekChampionshipGameModeData> s_instance;

    Difficulty m_selectedDifficulty = Difficulty::None;
};

/// The driver campaign's modes.
void RegisterDriverGameModes();

}  // namespace velmora
