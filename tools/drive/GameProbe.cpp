/*
 * Reports where the running game stands and starts races in it. LoadRace takes one of three
 * routes: a championship for a difficulty word, the career when no car is named and a chapter has
 * the race, and otherwise a tour or add-on race. Each route puts the mode, the car and the race
 * into StaticData and only then has LoadingManager load the game scene. An id that cannot be found
 * throws a ScriptError, which ends the script line that asked for it.
 */
#include "drive/GameProbe.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "campaigns/addons/AddOnGameModes.h"
#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "core/flow/LoadingManager.h"
#include "core/roots/GxApplication.h"
#include "core/startup/SplashScreenManager.h"
#include "drive/Driver.h"
#include "engine/base/Enum.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/UiEvents.h"
#include "engine/scene/Scene.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "road/curve/CurvePosition.h"
#include "ui/state/UIManager.h"

namespace velmora::drive {
namespace {

// A load can run in the engine or in the game's own LoadingManager, and either one counts.
bool IsLoading() {
    return engine::Scenes::IsLoading() || LoadingManager::IsLoading();
}

double Rounded(float p_value) {
    constexpr double kScale = 1000.0;
    // Worked out in double to keep the JSON short: 0.1f widened to double is about 0.1000000015,
    // and is written as 0.1 after this.
    return std::round(p_value * kScale) / kScale;
}

// Call it only when IsRaceSetUp holds, since the instance, the game and the car are used without a
// test. The keys are printed in the order given here.
nlohmann::ordered_json DescribeRace() {
    const GameManager& game = *GxApplication::Instance()->Game();
    PlayerCar& car = *game.GetPlayerCar();
    return {
        {"id", StaticData::GetRace()->ItemId},
        {"state", RaceStateName()},
        {"lap", std::min(car.Evaluator()->CurrentLap(), game.TotalLaps())},
        {"position", game.PlayerPosition()},
        {"time", Rounded(car.LapTimes().TotalTime())},
        {"speed_kph", Rounded(car.CurrentSpeedKPHMasked())},
        {"fuel", Rounded(car.FuelTank().FuelLevelNormalized())},
        {"coins", game.NumberOfCoinsCollected()},
        {"offset", Rounded(car.LateralOffset())},
        {"collisions", game.Collisions()},
    };
}

// The instance is tested first because it can be null outside a race.
bool IsRaceSetUp() {
    return GxApplication::Instance() && GxApplication::Instance()->Initialized();
}

/// An add-on campaign's race is raced in its mode, and by default in the car of its cup or city.
struct AddOnRace {
    std::shared_ptr<GameMode> Mode;
    std::string CarId;
};

std::optional<AddOnRace> FindAddOnRace(std::string_view p_raceId) {
    const auto carOf = [](const GameItemContainer& p_items, const Race& p_race) {
        const std::shared_ptr<City> city = p_items.GetCityById(p_race.CityId);
        const std::shared_ptr<Cup> cup = p_items.GetGameItem<Cup>(p_race.CupId);
        // The city's prize car comes first, then the cup's. With neither, the id is empty.
        return city && !city->PrizeCar.empty() ? city->PrizeCar : cup ? cup->PrizeCar : std::string();
    };
    // The first campaign that knows the id wins. An empty result tells LoadRace that the race
    // belongs to no add-on.
    if (const auto race = GameItemContainer::LumbraeInstance().GetRaceById(p_raceId)) {
        return AddOnRace{std::make_shared<LumbraeGameModeData>(), carOf(GameItemContainer::LumbraeInstance(), *race)};
    }
    if (const auto race = GameItemContainer::QuellinDLCInstance().GetRaceById(p_raceId)) {
        return AddOnRace{std::make_shared<QuellinDLCGameModeData>(),
                         carOf(GameItemContainer::QuellinDLCInstance(), *race)};
    }
    return std::nullopt;
}

}  // namespace

// HasPlayed is asked first, so once the start-up sequence has played the scenes are not searched
// for its manager.
bool IsSceneReady(std::string_view p_name) {
    // The start-up sequence is the first scene's load: the title takes no input before its end.
    const bool isStartingUp = !SplashScreenManager::HasPlayed() && engine::FindInScenes<SplashScreenManager>();
    return engine::Scenes::Find(p_name) && !IsLoading() && !isStartingUp;
}

std::string RaceStateName() {
    if (!IsRaceSetUp() || IsLoading()) {
        return {};
    }
    const GameManager& game = *GxApplication::Instance()->Game();
    // Finished is tested before started: the other way round, a race for which both hold would go
    // on reading as racing.
    if (game.HasGameFinished()) {
        return game.HasResultShown() ? "results" : "finished";
    }
    if (game.HasGameStarted()) {
        return "racing";
    }
    return game.StartCountdown() ? "countdown" : "grid";
}

// LoadRace may fall back on the first car of the profile, so a profile without cars must not pass.
// Driver::Race steps the game until this holds.
bool CanLoadRace() {
    const std::shared_ptr<UserProfile>& profile = UserProfilePersistence::Instance().GetUserProfile();
    // A new profile gets its first car when the title has validated it.
    return profile && !profile->Cars.empty() && LoadingManager::HasInstance() && !IsLoading();
}

// The match is exact and in lower case. LoadRace tries these words before car ids, so a car with
// such an id could not be chosen by it.
std::optional<ChampionshipDifficulty> DifficultyNamed(std::string_view p_word) {
    const std::pair<std::string_view, ChampionshipDifficulty> names[]{{"easy", ChampionshipDifficulty::Easy},
                                                                      {"medium", ChampionshipDifficulty::Medium},
                                                                      {"hard", ChampionshipDifficulty::Hard}};
    for (const auto& [name, difficulty] : names) {
        if (p_word == name) {
            return difficulty;
        }
    }
    return std::nullopt;
}

/// A new season at that difficulty, in the first team's car, with the race in its own slot or else the first.
void LoadChampionshipRace(const std::string& p_raceId, ChampionshipDifficulty p_difficulty) {
    const auto mode = std::make_shared<MarvekChampionshipGameModeData>();
    mode->SetDifficulty(p_difficulty);
    // The mode is set before GameItemContainer::Instance() is asked for the race, as on the other
    // two routes; keep that order.
    StaticData::SetGameModeData(mode);
    const std::shared_ptr<Race> race = GameItemContainer::Instance().GetRaceById(p_raceId);
    if (!race) {
        throw ScriptError(fmt::format("there is no driver-campaign race \"{}\"", p_raceId));
    }
    MarvekChampionshipSaveData& season = *MarvekChampionshipSaveData::Current();
    // The difficulty is held twice, in the mode and in the season's save, and the two must agree.
    season.CurrentChampionshipDifficulty = p_difficulty;
    const auto& teams = MarvekReferences::Instance()->ChampionshipPilotDataList->GetOrderedMarvekCarModelTeam();
    season.StartSeason(MarvekChampionshipSaveData::MakePlayerPilot(teams.front(), 0));
    auto& slots = season.RaceDataList;
    // If the season has no slot for this race, the first slot is given its id, so that the search
    // below finds one.
    if (!MarvekChampionshipSaveData::GetRaceSave(p_raceId)) {
        slots.front()->ItemId = p_raceId;
    }
    // The event index is the slot's place in the list: a race in the third slot gives 2, and one
    // put into the first slot gives 0.
    mode->CurrentChampionshipEventIndex =
        static_cast<int>(std::ranges::find(slots, p_raceId, &PlayerRace::ItemId) - slots.begin());
    StaticData::CarId = CarIdOf(season.GetMarvekChampionshipPlayerData()->CarName);
    StaticData::SetRace(race);
    LoadingManager::LoadScene(EProjectScene::Game);
}

/// The career race of that id in its own chapter, with its pilot and car, as the strategy screen starts it.
bool LoadCareerRace(const std::string& p_raceId) {
    const MarvekReferences& references = *MarvekReferences::Instance();
    // The place of a timeline in this list is cast to its CareerChapterNumber, so the list must be
    // in the order of that enum. A race that stands in two chapters is taken from the earlier one.
    for (int chapter = 0; chapter < std::ssize(references.CarrerTimelines); ++chapter) {
        const auto& races = references.CarrerTimelines.at(static_cast<std::size_t>(chapter))->GetAllRacesEvent();
        const auto found = std::ranges::find(races, p_raceId, &RaceTimelineEvent::RaceName);
        if (found == races.end()) {
            continue;
        }
        const auto mode = std::make_shared<MarvekCareerGameModeData>();
        mode->CurrentChapter = static_cast<CareerChapterNumber>(chapter);
        mode->CurrentEvent = static_cast<int>(found - races.begin());
        StaticData::SetGameModeData(mode);
        const std::shared_ptr<Race> race = GameItemContainer::Instance().GetRaceById(p_raceId);
        if (!race) {
            // The career has claimed the id by now, so a missing track is an error and not a
            // reason to try the tour.
            throw ScriptError(fmt::format("the career race \"{}\" has no track", p_raceId));
        }
        // The event holds its pilot as an enum value, and the value's name is the key into the
        // pilot list, so the two spellings must match.
        const std::shared_ptr<MarvekPilot> pilot =
            references.CareerPilotDataList->GetMarvekPilotByName(engine::EnumName((*found)->Pilot));
        if (!pilot) {
            throw ScriptError(fmt::format("the career race \"{}\" names no career pilot", p_raceId));
        }
        StaticData::Marvek::SelectedMarvekPilot = pilot;
        StaticData::Marvek::SelectedRaceEvent = *found;
        StaticData::Marvek::LastPlayedRaceEvent = *found;
        // The same index as in the mode: the event's place within its chapter, counted from 0.
        StaticData::Marvek::LastEventPlayedIndex = mode->CurrentEvent;
        StaticData::CarId = CarIdOf(pilot->CarName);
        StaticData::CarColorIndex = 0;
        StaticData::SetRace(race);
        LoadingManager::LoadScene(EProjectScene::Game);
        return true;
    }
    // Nothing has been changed when no chapter has the race, so LoadRace can go on to the tour and
    // the add-ons.
    return false;
}

void LoadRace(const std::string& p_raceId, const std::string& p_carId) {
    if (const std::optional<ChampionshipDifficulty> difficulty = DifficultyNamed(p_carId)) {
        LoadChampionshipRace(p_raceId, *difficulty);
        return;
    }
    // The career comes before the tour, so a race id found in both is raced as a career event
    // unless a car is named.
    if (p_carId.empty() && LoadCareerRace(p_raceId)) {
        return;
    }
    const std::optional<AddOnRace> addOn = FindAddOnRace(p_raceId);
    StaticData::SetGameModeData(addOn ? addOn->Mode : std::make_shared<WorldTourGameMode>());
    const GameItemContainer& items = GameItemContainer::Instance();
    const std::shared_ptr<Race> race = items.GetRaceById(p_raceId);
    if (!race) {
        throw ScriptError(fmt::format("there is no race \"{}\"", p_raceId));
    }
    UserProfilePersistence& profile = UserProfilePersistence::Instance();
    // An add-on race without a named car takes its own car. A tour race keeps the selected car if
    // the player has it unlocked. Wherever a new car id is put in below, the colour goes back to
    // 0, so that an index picked for another car is not carried over.
    if (addOn && p_carId.empty()) {
        StaticData::CarId = addOn->CarId;
        StaticData::CarColorIndex = 0;
    } else if (p_carId.empty() && !profile.HasCarUnlocked(StaticData::CarId)) {
        // After an add-on's race, a tour race is raced in a car of the player's own again.
        StaticData::CarId = profile.GetUserProfile()->Cars.front()->BaseGameItemId;
        StaticData::CarColorIndex = 0;
    }
    if (!p_carId.empty()) {
        // A named car has to exist, but need not be unlocked in the profile.
        if (!items.GetGameItem<CarModel>(p_carId)) {
            throw ScriptError(fmt::format("there is no car \"{}\"", p_carId));
        }
        StaticData::CarId = p_carId;
        StaticData::CarColorIndex = 0;
    }
    // A tour race that the player has no record of is given one, made from the race's data. Add-on
    // races are left out of this.
    if (!addOn && !PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(p_raceId)) {
        profile.AddPlayerRaceToUserProfile(std::make_shared<PlayerRace>(*race), true);
    }
    StaticData::SetRace(race);
    LoadingManager::LoadScene(EProjectScene::Game);
}

nlohmann::ordered_json DescribeState() {
    // The UI manager and the profile can both be null, so each is tested below and an empty list
    // or 0 stands in for it.
    const auto states = Fenwold::UI::Base::UIManager::Instance();
    const engine::Handle<engine::Object> focus = engine::UiEvents::Selected();
    const std::shared_ptr<UserProfile>& profile = UserProfilePersistence::Instance().GetUserProfile();

    nlohmann::ordered_json state;
    state["scene"] = engine::Scenes::Active().Name();
    state["ui_states"] = states ? states->CurrentStates() : std::vector<std::string>();
    state["texts"] = engine::CanvasProbe::VisibleTexts();
    // A selected object that is not active in the hierarchy counts as no focus.
    state["focus"] = focus && focus->IsActiveInHierarchy() ? focus->Path() : "";
    state["tokens"] = profile ? profile->NumberOfTokens : 0;
    // The race key is there only while a race is set up, so a reader must allow for its absence.
    // The other keys are present in every report.
    if (IsRaceSetUp()) {
        state["race"] = DescribeRace();
    }
    return state;
}

}  // namespace velmora::drive
