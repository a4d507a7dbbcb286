/*
 * Takes requests for scenes, chooses the steps that fulfil them and runs these behind a loading
 * screen that survives scene changes. Static calls find or create the single instance, ChooseSteps
 * may redirect the request, and BeginLoad starts RunLoad, which shows the screen, awaits the
 * steps, falls back to the title on failure and hides the screen again. m_isBusy turns away scene
 * requests during a load, and m_isLeaving marks its closing part. CarMeshesFromBundleAmount is a
 * shared count that must fall to zero before the screen opens.
 */
#include "core/flow/LoadingManager.h"

#include "core/bundles/AssetBundleManager.h"
#include "core/flow/LoadSteps.h"
#include "core/time/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemUtils.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {
namespace {

using ProjectSceneExtensionMethods::GetSceneName;

constexpr std::string_view kTemplateName = "~LoadingManager";
constexpr float kLoadAnimationSeconds = 0.5f;
constexpr float kPollSeconds = 0.1f;

engine::Routine LoadOneScene(EProjectScene p_scene) {
    return LoadSteps::LoadScenes({GetSceneName(p_scene)});
}

/// "01_california" is congratulated in "01_congratulations_california".
std::string CongratulationSceneOf(std::string p_cupId) {
    // An id without an underscore gets the word at its end, because the failed search is cut down
    // to the string's length: "cup" becomes "cup_congratulations".
    return p_cupId.insert(std::min(p_cupId.find('_'), p_cupId.size()), "_congratulations");
}

bool AreAssetsReady() {
    const auto bundles = AssetBundleManager::Instance();
    return bundles && bundles->AreBundlesLoaded() && LoadingManager::CarMeshesFromBundleAmount <= 0;
}

// Turns an exception into a logged message and a false flag, so that RunLoad can go on. The flag
// is a reference into the awaiting routine, which must stay alive until this one ends.
engine::Routine Attempt(engine::Routine p_steps, bool& p_succeeded) {
    try {
        co_await std::move(p_steps);
        p_succeeded = true;
    } catch (const std::exception& error) {
        engine::LogError("[LoadingManager] The load failed: {}", error.what());
        p_succeeded = false;
    }
}

}  // namespace

void LoadingManager::Describe(engine::Schema<LoadingManager>& p_schema) {
    p_schema.Field("loading_animator", &LoadingManager::m_loadingAnimator).Required();
    p_schema.Field("loading_canvas", &LoadingManager::m_loadingCanvas).Required();
    p_schema.Field("loading_camera", &LoadingManager::m_loadingCamera).Required();
}

void LoadingManager::OnCreate() {
    // A later copy, such as one placed in another scene, removes itself and leaves the first in
    // charge.
    if (s_instance) {
        engine::Destroy(GetObject());
        return;
    }
    s_instance = this;
    m_loadedScene = ProjectSceneExtensionMethods::GetCurrentScene();
    engine::KeepAcrossScenes(GetObject());
    // The canvas stays hidden until a load shows it.
    m_loadingCanvas->SetActive(false);
}

bool LoadingManager::HasInstance() {
    if (s_instance) {
        return true;
    }
    engine::LogWarning(
        "[LoadingManager::Load] No LoadingManager instance found. Please make sure you have one on your scene. We'll "
        "try to load one from Resources.");
    if (!engine::Assets::HasTemplate(kTemplateName)) {
        engine::LogError("[LoadingManager::Load] Failed to find a LoadingManager from Resources. Aborting load.");
        return false;
    }
    engine::Instantiate(*engine::Assets::LoadTemplate(kTemplateName));
    // Instantiating is expected to have run OnCreate, which sets the instance. If it has not, the
    // caller is told there is no loader.
    return static_cast<bool>(s_instance);
}

EProjectScene LoadingManager::LoadedScene() {
    return s_instance ? s_instance->m_loadedScene : ProjectSceneExtensionMethods::GetCurrentScene();
}

bool LoadingManager::IsLoading() {
    return s_instance && s_instance->m_load.IsRunning();
}

// Ends earlier than IsLoading, which stays true through the half second of the closing animation.
bool LoadingManager::HoldsInput() {
    return IsLoading() && !s_instance->m_isLeaving;
}

void LoadingManager::AddListener(engine::Callback<> p_onLoadStart, engine::Callback<> p_onLoadFinish) {
    // Listening is enough to bring a loader into being where none exists yet.
    if (HasInstance()) {
        s_instance->m_onStartLoadEvent.Add(std::move(p_onLoadStart));
        s_instance->m_onFinishLoadEvent.Add(std::move(p_onLoadFinish));
    }
}

void LoadingManager::RemoveListener(const engine::Callback<>& p_onLoadStart, const engine::Callback<>& p_onLoadFinish) {
    if (s_instance) {  // listeners leave during shutdown too, which is no time to make a loader
        s_instance->m_onStartLoadEvent.Remove(p_onLoadStart);
        s_instance->m_onFinishLoadEvent.Remove(p_onLoadFinish);
    }
}

void LoadingManager::LoadScene(EProjectScene p_scene, float p_delay, bool p_showNextRace) {
    if (!HasInstance()) {
        engine::LogInfo("[LoadingManager] LoadScene - does NOT have instance");
        return;
    }
    UIStateManager::ChangeState("OLD_UI");
    engine::LogInfo("[LoadingManager] LoadScene - has instance");
    s_instance->InternalLoadScene(p_scene, p_delay, p_showNextRace);
    engine::LogInfo("[LoadingManager] LoadScene - InternalLoadScene");
}

void LoadingManager::LoadMainMenu() {
    if (HasInstance()) {
        // Goes to BeginLoad without the busy check, so the main menu takes over from a load that
        // is still running instead of being turned away.
        s_instance->BeginLoad(
            LoadSteps::LoadScenes({GetSceneName(EProjectScene::MainMenu), GetSceneName(EProjectScene::UI)}), 0.0f);
    }
}

void LoadingManager::LoadChallengeRace(std::shared_ptr<Race> p_race) {
    // The race must be set first, because choosing the steps for Game reads it from StaticData
    // during the call.
    StaticData::SetRace(std::move(p_race));
    LoadScene(EProjectScene::Game);
}

engine::Routine LoadingManager::WaitForCarMeshes() {
    // Waits one poll before the first look, so it takes at least 0.1 seconds even when the count
    // is already zero.
    do {
        co_await engine::Seconds(kPollSeconds);
    } while (CarMeshesFromBundleAmount > 0);
    TrulyFinished();
}

// The loading screen stops the pointer, and this stops the keys. A screen that was left during a load would have its
// request dropped, and the player would face an empty one.
void LoadingManager::LateUpdate() {
    engine::Input::IgnorePresses(IsLoading());
}

void LoadingManager::InternalLoadScene(EProjectScene p_scene, float p_delay, bool p_showNextRace) {
    // A request during a load is dropped, not queued.
    if (m_isBusy) {
        return;
    }
    CarMeshesFromBundleAmount = 0;
    TimeManager::Reset();
    BeginLoad(ChooseSteps(p_scene, p_showNextRace), p_delay);
    // Marked last, so an exception while the steps are being chosen does not leave the loader
    // closed to later requests.
    m_isBusy = true;
}

LoadingManager::Steps LoadingManager::ChooseSteps(EProjectScene p_scene, bool p_showNextRace) {
    // Redirects call this method again, so the scene on record is the one finally chosen. A
    // request for Map that leads to the credits is recorded as Credits.
    m_loadedScene = p_scene;
    switch (p_scene) {
        case EProjectScene::InvalidScene:
        case EProjectScene::Loading:
            return ChooseSteps(EProjectScene::Title, false);
        case EProjectScene::Map:
            return ChooseMapSteps(p_showNextRace);
        case EProjectScene::Game:
            return LoadSteps::LoadRace(StaticData::GetRace());
        case EProjectScene::Credits:
            return LoadSteps::LoadCredits();
        case EProjectScene::Congratulations:
            return ChooseCongratulationSteps();
        default:
            return LoadOneScene(p_scene);
    }
}

// The order sets the priority: a pending congratulation comes before the game over, and both come
// before the map. The next race's cards open only if asked for, with a race selected, the unlock
// animation seen and a next race to be found. Otherwise the plain map is loaded.
LoadingManager::Steps LoadingManager::ChooseMapSteps(bool p_showNextRace) {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    if (persistence.ShouldLoadCongratsScene()) {
        return ChooseSteps(EProjectScene::Congratulations, false);
    }
    if (persistence.ShouldLoadGameOverScene()) {
        if (persistence.HasShownCreditsBeforeGameOver()) {
            return ChooseSteps(EProjectScene::GameOver, false);
        }
        // Noted as soon as the credits are chosen, so the next request for the map goes on to the
        // game over scene if that is still due.
        persistence.SetShownCreditsBeforeGameOver(true);
        return ChooseSteps(EProjectScene::Credits, false);
    }
    if (p_showNextRace && StaticData::GetRace() && persistence.GetUserProfile()->HasSeenUnlockAnimation) {
        if (const std::shared_ptr<Race> nextRace = PlayerItemUtils::GetNextRace(StaticData::GetRace())) {
            return LoadSteps::LoadMapWithRace(nextRace);
        }
    }
    return LoadOneScene(EProjectScene::Map);
}

LoadingManager::Steps LoadingManager::ChooseCongratulationSteps() {
    const std::string cupId = UserProfilePersistence::Instance().GetPendingCongrats();
    if (cupId.empty()) {
        return ChooseSteps(EProjectScene::Title, false);
    }
    // Stored before either scene loads, since the general one depends on the id to know which cup
    // it is for.
    StaticData::CongratulationsCupId = cupId;
    // A cup without a scene of its own gets the general one, which knows what to do with any id.
    const std::string scene = CongratulationSceneOf(cupId);
    return engine::Scenes::Exists(scene) ? LoadSteps::LoadScenes({scene})
                                         : LoadOneScene(EProjectScene::Congratulations);
}

void LoadingManager::BeginLoad(Steps p_steps, float p_delay) {
    // A load that is taken over may already have been leaving. Without this reset, HoldsInput
    // would answer false throughout the new load.
    m_isLeaving = false;
    m_load.Stop();  // two loads side by side would unload each other's scenes
    // A stopped credits load never reaches the end of RunLoad, where the flag is otherwise
    // cleared.
    StaticData::IsLoadingCredits = false;
    m_load = Start(RunLoad(std::move(p_steps), p_delay));
}

engine::Routine LoadingManager::RunLoad(Steps p_steps, float p_delay) {
    co_await engine::Seconds(p_delay);

    // Whatever goes wrong, the player ends up on a screen that can be used.
    bool succeeded = false;
    co_await Attempt(ShowLoadingAnimationAndCallEvent(), succeeded);
    // Overwrites the result of the opening animation, so a failure there does not send the player
    // to the title. The steps' own result decides.
    co_await Attempt(std::move(p_steps), succeeded);
    if (!succeeded) {
        // Meshes awaited by the failed load may never arrive, and a count left above zero would
        // hold up the title until the wait runs out.
        CarMeshesFromBundleAmount = 0;
        co_await Attempt(ChooseSteps(EProjectScene::Title, false), succeeded);
    }
    co_await Attempt(CallEventAndHideLoadingAnimation(), succeeded);

    // Repeated outside the attempts, so the screen disappears and new requests are accepted even
    // if the closing part threw before getting that far.
    m_loadingCanvas->SetActive(false);
    m_loadingCamera->SetActive(false);
    StaticData::IsLoadingCredits = false;
    m_isBusy = false;
}

engine::Routine LoadingManager::ShowLoadingAnimationAndCallEvent() {
    // Listeners hear of the load before the screen appears. The steps begin after the half second
    // below, so the old scene is still loaded while the animation plays.
    m_onStartLoadEvent.Raise();
    m_loadingCamera->SetActive(true);
    m_loadingCanvas->SetActive(true);
    m_loadingAnimator->SetTrigger("load_in");
    co_await engine::Seconds(kLoadAnimationSeconds);
}

engine::Routine LoadingManager::CallEventAndHideLoadingAnimation() {
    // Polls every 0.1 seconds until the bundles are loaded and no car mesh is outstanding. After
    // 20 seconds it logs an error and opens the screen anyway, so a lost mesh delays the player
    // but does not lock them in.
    const double deadline = engine::Time::PreciseRealNow() + LoadSteps::kPatienceSeconds;
    do {
        co_await engine::Seconds(kPollSeconds);
    } while (!AreAssetsReady() && engine::Time::PreciseRealNow() < deadline);
    if (!AreAssetsReady()) {
        engine::LogError("[LoadingManager] Gave up waiting for the bundles and {} car meshes",
                         CarMeshesFromBundleAmount);
    }

    m_onFinishLoadEvent.Raise();
    // The new scene takes input from here on. Dropping its request would strand the player, because asking has
    // already hidden the menus.
    m_isBusy = false;
    m_isLeaving = true;
    m_loadingAnimator->ResetTrigger("load_in");  // left over when this load took over from another
    m_loadingAnimator->SetTrigger("load_out");
    co_await engine::Seconds(kLoadAnimationSeconds);
}

void LoadingAssist::Describe(engine::Schema<LoadingAssist>& p_schema) {
    p_schema.Method("GoToMap", &LoadingAssist::GoToMap);
    p_schema.Method("GoToCredits", &LoadingAssist::GoToCredits);
    p_schema.Method("GoToRace", &LoadingAssist::GoToRace);
    p_schema.Method("GoToGameOver", &LoadingAssist::GoToGameOver);
    p_schema.Method("LoadDrumbleEasterEgg", &LoadingAssist::LoadDrumbleEasterEgg);
}

void LoadingAssist::GoToMap(float p_delay) {
    LoadingManager::LoadScene(EProjectScene::Map, p_delay);
}

void LoadingAssist::GoToCredits(float p_delay) {
    // Changed before the request is made, so the setting is already off when the credits' scenes
    // load.
    UserProfilePersistence::Instance().SetPixelCameraEnabled(false);
    LoadingManager::LoadScene(EProjectScene::Credits, p_delay);
}

void LoadingAssist::GoToRace(const std::string& p_name) {
    const auto race = GameItemContainer::Instance().GetGameItem<Race>(p_name);
    // An unknown name leaves the selected race and the last played cup as they were.
    if (!race) {
        engine::LogWarning("[LoadingAssist::GoToScene] Could not load the race provided ({}).", p_name);
        return;
    }
    StaticData::SetRace(race);
    UserProfilePersistence::Instance().SetLastPlayedCup(race->CupId);
    LoadingManager::LoadScene(EProjectScene::Game);
}

void LoadingAssist::GoToGameOver(float /*p_delay*/) {
    LoadingManager::LoadScene(EProjectScene::GameOver);
}

void LoadingAssist::LoadDrumbleEasterEgg(float p_delay) {
    LoadingManager::LoadScene(EProjectScene::DrumbleEasterEgg, p_delay);
}

}  // namespace velmora
