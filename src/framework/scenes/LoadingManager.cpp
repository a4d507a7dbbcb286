/*
 * Runs scene changes behind an animated loading screen, and holds the component that starts such a
 * change. `InternalLoad` turns away a request while `m_loading` is set; otherwise `LoadRoutine`
 * shows the screen, loads the scenes, awaits the caller's routine and hides the screen. The
 * routine and the screen's animation meet in `m_screenState`, which the animation sets through the
 * public setters.
 */
#include "framework/scenes/LoadingManager.h"

#include "framework/debugging/DebugMessenger.h"

namespace Fenwold::Scenes {

void LoadingMode::Describe(engine::Schema<LoadingMode>& p_schema) {
    p_schema.Field("in_bool", &LoadingMode::InBool);
    p_schema.Field("empty_transition_scene_name", &LoadingMode::EmptyTransitionSceneName);
    p_schema.Field("delay_before_load", &LoadingMode::DelayBeforeLoad);
    p_schema.Field("delay_before_hide", &LoadingMode::DelayBeforeHide);
}

// Wraps a plain callback so that it can be passed where a load expects its closing routine.
engine::Routine ScreenedLoad::CallActionRoutine(engine::Callback<> p_action) {
    p_action();
    co_return;
}

engine::Operation ScreenedLoad::InternalLoad(engine::Component& p_host, Request p_request,
                                             engine::Routine p_callOnLoadEnd) {
    // The second request is dropped, not queued; the caller has to ask again.
    if (m_loading) {
        Debugging::DebugMessenger::LogWarning(
            "[LoadingManager::InternalLoad] Trying to load another scene before being done with the first.");
        return {};
    }
    return p_host.Start(LoadRoutine(std::move(p_request), std::move(p_callOnLoadEnd)));
}

engine::Routine ScreenedLoad::LoadRoutine(Request p_request, engine::Routine p_callOnLoadEnd) {
    m_loading = true;
    // Refers into `p_request`, which is taken by value and so lives in the coroutine's frame
    // across every wait.
    const LoadingMode& mode = p_request.mode;
    for (const std::string& name : p_request.allBools) {
        m_animator->SetBool(name, false);
    }
    m_animator->SetBool(mode.InBool, true);
    // Ends only when the animation calls `SetLoadScreenOn`. Without that call no scene is loaded
    // and `m_loading` stays set, so later loads are refused.
    while (m_screenState != LoadingScreenState::On) {
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    co_await engine::RealSeconds(mode.DelayBeforeLoad);

    // The transition scene takes the old scene's place before the target begins to load. An empty
    // name skips this step.
    if (!mode.EmptyTransitionSceneName.empty()) {
        co_await engine::Scenes::Load(mode.EmptyTransitionSceneName);
        co_await engine::NextFrame();
    }
    co_await engine::Scenes::Load(p_request.sceneName);
    co_await engine::NextFrame();
    engine::Assets::ReleaseUnused();
    // These come after the main scene, which is loaded alone and would otherwise replace them.
    for (const std::string& name : p_request.additiveScenes) {
        co_await engine::Scenes::Load(name, engine::LoadMode::Additive);
    }
    try {
        co_await std::move(p_callOnLoadEnd);
    } catch (const std::exception& error) {
        // The screen must still go, and the next load be accepted.
        engine::LogError("the end of the load of \"{}\": {}", p_request.sceneName, error.what());
    }
    // A second pass, for what the closing routine has let go of.
    engine::Assets::ReleaseUnused();

    co_await engine::RealSeconds(mode.DelayBeforeHide);
    // The next load is accepted while the screen is still on its way out.
    m_animator->SetBool(mode.InBool, false);
    m_loading = false;
}

void LoadSceneOnStart::Describe(engine::Schema<LoadSceneOnStart>& p_schema) {
    p_schema.Field("scene_to_load", &LoadSceneOnStart::SceneToLoad).Required();
    p_schema.Field("load_mode", &LoadSceneOnStart::LoadMode);
    p_schema.Field("unload_this_scene_after_load", &LoadSceneOnStart::UnloadThisSceneAfterLoad);
    p_schema.Field("use_loading_manager", &LoadSceneOnStart::UseLoadingManager);
    p_schema.Field("loading_manager_mode", &LoadSceneOnStart::LoadingManagerMode);
}

void LoadSceneOnStart::OnStart() {
    // Added before the load starts, so that its end cannot be missed.
    engine::Scenes::onLoaded.Add(this, &LoadSceneOnStart::OnSceneLoaded);
    if (UseLoadingManager) {
        LoadingManager::Load(LoadingManagerMode, SceneToLoad);
    } else {
        engine::Scenes::Load(SceneToLoad, LoadMode);
    }
}

void LoadSceneOnStart::OnSceneLoaded(engine::Scene& p_scene, engine::LoadMode /*p_mode*/) {
    // Other scenes' loads are reported here too, hence the check of the name.
    if (p_scene.Name() == SceneToLoad && LoadMode == engine::LoadMode::Additive && UnloadThisSceneAfterLoad) {
        engine::Scenes::Unload(GetObject().GetScene().Name());
    }
}

}  // namespace Fenwold::Scenes
