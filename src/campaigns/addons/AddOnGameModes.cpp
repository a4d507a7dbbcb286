/*
 * Holds the game modes of the two one-car campaigns, and puts a race scene into its mode when it
 * was not entered through the campaign's menus. `OneCarGameMode` does the shared work: it records
 * a finished race and applies the upgrades listed for the chosen race, asking the concrete mode
 * for its record, items and lists. The chosen race comes from `StaticData`, so it must be set
 * before upgrades are applied or a race ends.
 */
#include "campaigns/addons/AddOnGameModes.h"

#include <algorithm>

#include "campaigns/addons/AddOnUpgrades.h"
#include "campaigns/addons/DLCCampaignSaveData.h"
#include "core/flow/LoadingManager.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/GameItems.h"
#include "progression/localization/TextLocalization.h"
#include "progression/paint/CarColorDataList.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemValidator.h"
#include "race/GameManager.h"
#include "race/stats/UpgradeManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {
namespace {

UserProfile& Profile() {
    return *UserProfilePersistence::Instance().GetUserProfile();
}

std::vector<std::string> UpgradesOfSelectedRace(const std::vector<UpgradesByRace>& p_list) {
    const std::shared_ptr<Race>& race = StaticData::GetRace();
    // With no race chosen the search is skipped; that and a race missing from the list both give
    // an empty set of upgrades.
    const auto found = race ? std::ranges::find(p_list, race->ItemId, &UpgradesByRace::RaceID) : p_list.end();
    return found == p_list.end() ? std::vector<std::string>() : found->Upgrades;
}

}  // namespace

void AddOnGameMode::OnRaceQuit() {
    // Set before the load starts, so the main menu finds it when it chooses its screen.
    StaticData::ComingBackToCampaign = MenuStateAfterRace();
    LoadingManager::LoadMainMenu();
}

void OneCarGameMode::OnRaceEnd(GameManager& p_game) {
    DLCCampaignSaveData& saveData = Record();
    const Race& race = *StaticData::GetRace();
    const std::shared_ptr<PlayerRace> record = saveData.GetRaceData(race.ItemId);
    // The record takes the race's time first, because `SetRaceData` below is passed
    // `record->BestTime`.
    p_game.UpdateBestTime(*record);
    const int coins = p_game.NumberOfCoinsCollected();
    // A pro score needs both in the same race: with 40 coins on the track, 40 and first place
    // count, while 39 and first, or 40 and second, do not.
    const bool isProScore = coins == race.NumberOfCoins && p_game.EndPlayerPosition == 1;
    saveData.SetRaceData(race.ItemId, p_game.EndPlayerPosition, coins, isProScore, record->BestTime);
    // Runs after the result is stored and before the commit, so what it changes in the profile is
    // saved too.
    PlayerItemValidator::Validate(false);
    UserProfilePersistence::Instance().CommitProfile();
}

bool OneCarGameMode::ApplyUpgrades(UpgradeManager& p_upgrades) const {
    // Without lists the upgrades are left as they are, and the answer is still true.
    if (const std::vector<UpgradesByRace>* lists = UpgradeLists()) {
        p_upgrades.Populate(Items(), UpgradesOfSelectedRace(*lists));
    }
    return true;
}

LumbraeGameModeData::LumbraeGameModeData() : OneCarGameMode(GameModeType::Lumbrae, UIStates::LumbraeTrackSelection) {}

GameItemContainer& LumbraeGameModeData::Items() const {
    return GameItemContainer::LumbraeInstance();
}

DLCCampaignSaveData& LumbraeGameModeData::Record() const {
    return *Profile().LumbraeSaveData;
}

const std::vector<UpgradesByRace>* LumbraeGameModeData::UpgradeLists() const {
    const auto upgrades = LumbraeUpgrades::LumbraeUpgradesInstance();
    return upgrades ? &upgrades->LumbraeUpgradesByRaceList : nullptr;
}

QuellinDLCGameModeData::QuellinDLCGameModeData()
    : OneCarGameMode(GameModeType::QuellinDLC, UIStates::QuellinDLCTrackSelection) {}

GameItemContainer& QuellinDLCGameModeData::Items() const {
    return GameItemContainer::QuellinDLCInstance();
}

std::string QuellinDLCGameModeData::SeriesName(const Race& p_race) const {
    // A city that the container lacks leaves its id as the text to localize.
    const auto city = Items().GetGameItem<City>(p_race.CityId);
    return TextLocalization::Localize(city ? city->ItemName : p_race.CityId);
}

DLCCampaignSaveData& QuellinDLCGameModeData::Record() const {
    return *Profile().QuellinDLCSaveData;
}

const std::vector<UpgradesByRace>* QuellinDLCGameModeData::UpgradeLists() const {
    const auto upgrades = QuellinDLCUpgrades::QuellinDLCUpgradesInstance();
    return upgrades ? &upgrades->QuellinDLCUpgradesByRaceList : nullptr;
}

void SetupSceneAsLumbraeGameMode::OnCreate() {
    // A race started from the menus already has this mode and a chosen car, which must not be
    // replaced here.
    if (StaticData::SelectedGameMode() != GameModeType::Lumbrae) {
        StaticData::SetGameModeData(std::make_shared<LumbraeGameModeData>());
        StaticData::CarId = "lumbrae";
    }
}

void SetupSceneAsQuellinDLCGameMode::Describe(engine::Schema<SetupSceneAsQuellinDLCGameMode>& p_schema) {
    p_schema.Field("car_name", &SetupSceneAsQuellinDLCGameMode::m_carName).Required();
}

void SetupSceneAsQuellinDLCGameMode::OnCreate() {
    if (StaticData::SelectedGameMode() != GameModeType::QuellinDLC) {
        StaticData::SetGameModeData(std::make_shared<QuellinDLCGameModeData>());
        // The mode does not settle the car, so the scene's required `car_name` supplies it.
        StaticData::CarId = m_carName;
    }
}

void RegisterAddOnGameModes(engine::Registry& p_registry) {
    // These are factories, so each call builds a fresh mode.
    GameModes::Register(GameModeType::Lumbrae, [] { return std::make_shared<LumbraeGameModeData>(); });
    GameModes::Register(GameModeType::QuellinDLC, [] { return std::make_shared<QuellinDLCGameModeData>(); });
    // Their screens find a paint's car by its id, and the seasonal cars carry passengers.
    CarColorDataList::FindCarsByPaintIn(&GameItemContainer::LumbraeInstance);
    CarColorDataList::FindCarsByPaintIn(&GameItemContainer::QuellinDLCInstance);
    CarColorDataList::GiveMaterialsToModelsNamed("lumbrae");
    p_registry.Add<SetupSceneAsLumbraeGameMode, SetupSceneAsQuellinDLCGameMode, SetupSceneAsMarvekGameMode>();
}

}  // namespace velmora
