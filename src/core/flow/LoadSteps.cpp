/*
 * Carries out the scene changes for menus, races, the map and the credits as routines that the
 * loading manager awaits. Each public routine first replaces everything with the loading scene,
 * then brings in its own scenes and waits until they can be shown. Failures travel up as
 * exceptions through the awaiting routines. The race and credits loads also share the wait for
 * GxApplication, and the credits write their choice of race and car into StaticData before loading
 * it.
 */
#include "core/flow/LoadSteps.h"

#include <limits>
#include <stdexcept>

#include "core/flow/LoadingManager.h"
#include "core/roots/GxApplication.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "framework/util/RandomUtils.h"
#include "menus/map/WorldMapView.h"
#include "menus/race_ui/UIManager.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/cars/PlayerCar.h"
#include "race/input/InputHandler.h"
#include "road/camera/CameraMovementController.h"
#include "road/spline/RaceDataManager.h"

namespace velmora::LoadSteps {
namespace {

using engine::LoadMode;
using engine::Scenes;
using Fenwold::Util::RandomUtils::GetRandomItem;
using ProjectSceneExtensionMethods::GetSceneName;

constexpr float kMapSettleSeconds = 0.75f;
constexpr float kRaceCardsSettleSeconds = 1.0f;

// The name is taken by value because the routine still needs it after suspending, when a caller's
// temporary string would be gone.
engine::Routine Load(std::string p_sceneName, LoadMode p_mode) {
    const engine::Operation load = Scenes::Load(p_sceneName, p_mode);
    co_await load;
    if (load.HasFailed()) {
        throw std::runtime_error(fmt::format("the scene \"{}\" could not be loaded", p_sceneName));
    }
}

engine::Routine LoadAlone(std::string p_sceneName) {
    co_await Load(p_sceneName, LoadMode::Single);
    co_await engine::NextFrame{};
}

engine::Routine EmptyTheStage() {
    return LoadAlone(GetSceneName(EProjectScene::Loading));
}

/// Asks the root's flag rather than its event, which may have been raised already.
engine::Routine WaitUntilRaceIsReady() {
    const double deadline = engine::Time::PreciseRealNow() + kPatienceSeconds;
    // The root may not exist during the first frames, so the instance is looked up anew each time
    // round.
    while (!GxApplication::Instance() || !GxApplication::Instance()->Initialized()) {
        // A root that is there without race data ends the wait at once instead of using up the 20
        // seconds. The data must therefore be in place by the first frame in which this loop sees
        // an uninitialised root.
        if (GxApplication::Instance() && !GxApplication::Instance()->GetRaceDataManager()->Data()) {
            throw std::runtime_error("the race could not be built");
        }
        if (engine::Time::PreciseRealNow() > deadline) {
            throw std::runtime_error("the race never finished setting itself up");
        }
        co_await engine::NextFrame{};
    }
}

bool IsWorldTourRace(const Race& p_race) {
    return !IsEventCupId(p_race.CupId) && !IsTutorialId(p_race.ItemId);
}

std::shared_ptr<Race> CreditsGetRandomRace() {
    std::vector<std::shared_ptr<Race>> races;
    for (const auto& record : PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerRace>()) {
        const auto race = GameItemContainer::Instance().GetGameItem<Race>(record->BaseGameItemId);
        // Records whose race is not among the game's items are passed over.
        if (race && IsWorldTourRace(*race)) {
            races.push_back(race);
        }
    }
    if (races.empty()) {  // a new player has only the tutorial, and may still watch the credits
        races = GameItemContainer::Instance().GetItemsOfType<Race>();
        std::erase_if(races, [](const std::shared_ptr<Race>& p_race) { return !IsWorldTourRace(*p_race); });
    }
    return GetRandomItem(races);
}

std::string CreditsGetRandomCarId() {
    const auto car = GetRandomItem(PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerCarModel>());
    // Without a car to pick, the one already selected is kept.
    return car ? car->BaseGameItemId : StaticData::CarId;
}

/// Turns the race into a ride that needs no driver and never ends.
void CreditsSetupRace(const GxApplication& p_race) {
    p_race.Input()->EnableInputType(EInputType::Tilt1);
    p_race.UI()->IngameUITransform()->SetActive(false);
    p_race.Configuration()->RunOnRails = true;
    if (const auto camera = engine::FindInScenes<CameraMovementController>()) {
        camera->GetObject().SetActive(false);
    }
    // The lap count is out of reach and the fuel no longer drains, so neither ends the ride. This
    // needs a race that has finished setting up, because the player's car is used directly.
    p_race.Game()->SetTotalLaps(std::numeric_limits<int>::max());
    p_race.Configuration()->FuelDepletionRate = 0.0f;
    p_race.Game()->GetPlayerCar()->SetTutorialMaxOffset();
    p_race.Game()->GetPlayerCar()->DisableColliders();
}

// A race's item id doubles as the name of its scene. The reference points into the race, which
// must outlive its use.
const std::string& SceneOf(const std::shared_ptr<Race>& p_race) {
    if (!p_race) {
        throw std::runtime_error("no race is selected");
    }
    return p_race->ItemId;
}

}  // namespace

engine::Routine LoadScenes(std::vector<std::string> p_sceneNames) {
    co_await EmptyTheStage();
    // Comes after the old scenes are gone, so that assets only they were using can be let go.
    engine::Assets::ReleaseUnused();
    co_await LoadAlone(p_sceneNames.at(0));
    for (const std::string& name : p_sceneNames) {
        // Skips the first scene, which is loaded by now, and any name listed twice. For
        // "main_menu" and "UI", the first is loaded alone and just the second is added.
        if (!Scenes::Find(name)) {
            co_await Load(name, LoadMode::Additive);
        }
    }
}

engine::Routine LoadRace(std::shared_ptr<Race> p_race) {
    // Read before the stage is emptied, so a missing race throws while the old scenes are still
    // there.
    const std::string raceScene = SceneOf(p_race);
    co_await EmptyTheStage();
    // The menus' pictures, championship screens' included, are rasterised again once they are back.
    engine::Texture::ForgetRenditions();
    co_await Load(raceScene, LoadMode::Additive);
    // With the race's scene active, GetCurrentScene finds no such name in its table and answers
    // Game.
    Scenes::SetActive(*Scenes::Find(raceScene));
    co_await Load(GetSceneName(EProjectScene::Game), LoadMode::Additive);
    co_await WaitUntilRaceIsReady();
    Scenes::Unload(GetSceneName(EProjectScene::Loading));
}

engine::Routine LoadMapWithRace(std::shared_ptr<Race> p_race) {
    co_await EmptyTheStage();
    co_await Load(GetSceneName(EProjectScene::Map), LoadMode::Single);
    // The map gets 0.75 seconds before its view is asked for the race, and the cards get another
    // second. The routine ends after both, so the loading screen stays up meanwhile.
    co_await engine::Seconds(kMapSettleSeconds);
    engine::FindInScenes<WorldMapView>()->ShowRace(p_race);
    co_await engine::Seconds(kRaceCardsSettleSeconds);
}

engine::Routine LoadCredits() {
    co_await EmptyTheStage();
    co_await LoadAlone(GetSceneName(EProjectScene::Credits));

    // Race, car and credits flag are set before the race's scenes load, so code that starts with
    // those scenes can already read them.
    StaticData::SetRace(CreditsGetRandomRace());
    StaticData::CarId = CreditsGetRandomCarId();
    StaticData::CarColorIndex = 0;
    StaticData::IsLoadingCredits = true;
    LoadingManager::CarMeshesFromBundleAmount = 0;

    // Both are looked up while the credits are the scene that was loaded alone. Searching after
    // the race is added could find a player or listener belonging to the race.
    const auto roll = engine::FindInScenes<engine::ClipPlayer>();
    const auto creditsListener = engine::FindInScenes<engine::AudioListener>();
    roll->StopAll();

    co_await Load(SceneOf(StaticData::GetRace()), LoadMode::Additive);
    co_await Load(GetSceneName(EProjectScene::Game), LoadMode::Additive);
    if (creditsListener) {
        creditsListener->SetEnabled(false);
    }
    co_await WaitUntilRaceIsReady();
    CreditsSetupRace(*GxApplication::Instance());
    // The roll was stopped before the long load and starts here, once the ride is ready, so none
    // of it passes unseen.
    roll->Play("credits");
}

}  // namespace velmora::LoadSteps
