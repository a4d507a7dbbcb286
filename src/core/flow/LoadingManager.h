#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/flow/EProjectScene.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace velmora {

struct Race;

/// The one way to change scenes. It decides what a request really loads, and covers the change with the loading
/// screen. It lives across scenes, and is made from the template "~LoadingManager" when there is none.
class LoadingManager : public engine::Component {
public:
    static void Describe(engine::Schema<LoadingManager>& p_schema);

    /// Dropped while a load runs. A request for the map may bring a congratulation, the credits or the end instead.
    static void LoadScene(EProjectScene p_scene, float p_delay = 0.0f, bool p_showNextRace = false);
    /// Loads "main_menu" and "UI". It neither looks at nor sets the busy mark: it takes over from a load that is
    /// running, and a later request takes over from it.
    static void LoadMainMenu();
    static void LoadChallengeRace(std::shared_ptr<Race> p_race);

    /// Makes the loader if there is none; false when that fails.
    static bool HasInstance();
    /// The scene last chosen, after redirects.
    static EProjectScene LoadedScene();
    /// From any request, the main menu's included, until the loading screen has gone.
    static bool IsLoading();
    /// As `IsLoading`, but only until the loading screen starts to leave: what lies behind it must not be worked blind.
    static bool HoldsInput();

    /// The first is called as the loading screen comes in, the second just before it goes out. Either may be empty.
    static void AddListener(engine::Callback<> p_onLoadStart, engine::Callback<> p_onLoadFinish);
    static void RemoveListener(const engine::Callback<>& p_onLoadStart, const engine::Callback<>& p_onLoadFinish);

    /// Calls `TrulyFinished` once no car mesh is pending.
    static engine::Routine WaitForCarMeshes();

    static inline engine::Callback<> TrulyFinished;
    /// Car meshes that are still arriving from the bundles. The loading screen stays up while it is above 0.
    static inline int CarMeshesFromBundleAmount = 0;

private:
    /// Brings in what a load is for, behind the loading screen. It throws when it cannot.
    using Steps = engine::Routine;

    void OnCreate() override;
    void LateUpdate() override;

    void InternalLoadScene(EProjectScene p_scene, float p_delay, bool p_showNextRace);
    Steps ChooseSteps(EProjectScene p_scene, bool p_showNextRace);
    Steps ChooseMapSteps(bool p_showNextRace);
    Steps ChooseCongratulationSteps();

    void BeginLoad(Steps p_steps, float p_delay);
    engine::Routine RunLoad(Steps p_steps, float p_delay);
    engine::Routine ShowLoadingAnimationAndCallEvent();
    engine::Routine CallEventAndHideLoadingAnimation();

    engine::Handle<engine::Animator> m_loadingAnimator;
    engine::Handle<engine::Object> m_loadingCanvas;
    engine::Handle<engine::Object> m_loadingCamera;
    EProjectScene m_loadedScene = EProjectScene::InvalidScene;
    engine::Event<> m_onStartLoadEvent;
    engine::Event<> m_onFinishLoadEvent;
    engine::Operation m_load;
    bool m_isBusy = false;  // set by `LoadScene` alone, and cleared as any load uncovers its scene
    bool m_isLeaving = false;

    static inline engine::Handle<LoadingManager> s_instance;
};

/// Scene changes for buttons and clip events to call.
class LoadingAssist : public engine::Component {
public:
    static void Describe(engine::Schema<LoadingAssist>& p_schema);

    static void GoToMap(float p_delay);
    static void GoToCredits(float p_delay);
    static void GoToRace(const std::string& p_name);
    /// Loads at once, whatever the delay.
    static void GoToGameOver(float p_delay);
    static void LoadDrumbleEasterEgg(float p_delay);
};

}  // namespace velmora
