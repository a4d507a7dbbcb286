#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "progression/modes/GameMode.h"

namespace engine {
class Registry;
}

namespace velmora {

struct DLCCampaignSaveData;
struct UpgradesByRace;

/// A mode whose races, however they end, lead back to its own screen of the main menu, and leave the tour alone.
class AddOnGameMode : public GameMode {
public:
    void OnRaceQuit() override;
    void OnResultsScreenNextButtonClick() override { OnRaceQuit(); }
    bool AdvancesTheWorldTour() const override { return false; }

protected:
    AddOnGameMode(GameModeType p_modeType, std::string_view p_menuState)
        : GameMode(p_modeType), m_menuState(p_menuState) {}

    /// Names the main menu's screen that the campaign opens on, once the main menu has loaded.
    virtual std::function<std::string()> MenuStateAfterRace() const {
        return [state = std::string(m_menuState)] { return state; };
    }

private:
    std::string_view m_menuState;
};

/// A campaign raced in one car of its own, race by race: its record keeps each race's best, its upgrades are set for
/// each race, it pays no tokens and its rivals may drive the player's model.
class OneCarGameMode : public AddOnGameMode {
public:
    void OnRaceEnd(GameManager& p_game) override;
    bool RivalsMayShareThePlayerModel() const override { return true; }
    bool ApplyUpgrades(UpgradeManager& p_upgrades) const override;
    void RefreshUpgrades(UpgradeManager& p_upgrades) const override { ApplyUpgrades(p_upgrades); }
    bool PaysTokens() const override { return false; }
    bool OffersRetry() const override { return true; }
    bool KeepsLastPlayedCup() const override { return false; }

protected:
    using AddOnGameMode::AddOnGameMode;

    /// The campaign's record in the working profile.
    virtual DLCCampaignSaveData& Record() const = 0;
    /// The upgrades of each race; null when the asset is missing.
    virtual const std::vector<UpgradesByRace>* UpgradeLists() const = 0;
};

/// The seasonal campaign.
class LumbraeGameModeData : public OneCarGameMode {
public:
    LumbraeGameModeData();

    GameItemContainer& Items() const override;

private:
    DLCCampaignSaveData& Record() const override;
    const std::vector<UpgradesByRace>* UpgradeLists() const override;
};

/// The car-pack campaign, whose races are named after their city.
class QuellinDLCGameModeData : public OneCarGameMode {
public:
    QuellinDLCGameModeData();

    GameItemContainer& Items() const override;
    std::string SeriesName(const Race& p_race) const override;

private:
    DLCCampaignSaveData& Record() const override;
    const std::vector<UpgradesByRace>* UpgradeLists() const override;
};

/// Puts a seasonal race into its mode when it is opened from elsewhere.
class SetupSceneAsLumbraeGameMode : public engine::Component {
protected:
    void OnCreate() override;
};

/// Puts a car-pack race into its mode, with its car, when it is opened from elsewhere.
class SetupSceneAsQuellinDLCGameMode : public engine::Component {
public:
    static void Describe(engine::Schema<SetupSceneAsQuellinDLCGameMode>& p_schema);

protected:
    void OnCreate() override;

private:
    std::string m_carName;
};

/// Marks a driver-campaign race. Its mode needs a chapter or a difficulty, which only the menus can choose.
class SetupSceneAsMarvekGameMode : public engine::Component {};

/// The one-car campaigns' modes and scene set-ups.
void RegisterAddOnGameModes(engine::Registry& p_registry);

}  // namespace velmora
