#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "framework/util/Singleton.h"

namespace Fenwold::Scenes {

/// How one kind of load looks and waits. Delays are in real seconds.
struct LoadingMode {
    static void Describe(engine::Schema<LoadingMode>& p_schema);

    /// The animator's bool that keeps the loading screen shown.
    std::string InBool = "Show";
    std::string EmptyTransitionSceneName;
    float DelayBeforeLoad = 0.0f;
    float DelayBeforeHide = 0.0f;
};

/// Changes scenes behind an animated screen, one load at a time. The screen's animation must call `SetLoadScreenOn`
/// once it is shown and `SetLoadScreenOff` once it is hidden.
class ScreenedLoad {
public:
    enum class LoadingScreenState { Off, On };

    struct Request {
        LoadingMode mode;
        std::string sceneName;
        std::vector<std::string> additiveScenes;
        /// The bools of every mode, which are cleared before this one's is set.
        std::vector<std::string> allBools;
    };

    void SetLoadScreenOn() { m_screenState = LoadingScreenState::On; }
    void SetLoadScreenOff() { m_screenState = LoadingScreenState::Off; }
    void SetLoadScreenState(LoadingScreenState p_state) { m_screenState = p_state; }

    static engine::Routine CallActionRoutine(engine::Callback<> p_action);

protected:
    /// While another load runs, it warns and answers an operation that has ended.
    engine::Operation InternalLoad(engine::Component& p_host, Request p_request, engine::Routine p_callOnLoadEnd);

    engine::Handle<engine::Animator> m_animator;

private:
    engine::Routine LoadRoutine(Request p_request, engine::Routine p_callOnLoadEnd);

    LoadingScreenState m_screenState = LoadingScreenState::Off;
    bool m_loading = false;
};

/// The persistent loader whose modes are chosen by a key.
template <class Key>
class KeyedLoadingManager : public Pattern::Singleton::SingletonResourceBehaviour<KeyedLoadingManager<Key>>,
                            public ScreenedLoad {
public:
    struct LoadingModeInfoEntry : LoadingMode {
        static void Describe(engine::Schema<LoadingModeInfoEntry>& p_schema) {
            p_schema.template Base<LoadingMode>();
            p_schema.Field("loading_mode_key", &LoadingModeInfoEntry::LoadingModeKey);
        }

        Key LoadingModeKey{};
    };

    static void Describe(engine::Schema<KeyedLoadingManager>& p_schema) {
        p_schema.Field("loading_modes", &KeyedLoadingManager::LoadingModes);
        p_schema.Method("SetLoadScreenOn", &KeyedLoadingManager::SetLoadScreenOn);
        p_schema.Method("SetLoadScreenOff", &KeyedLoadingManager::SetLoadScreenOff);
        p_schema.Method("SetLoadScreenState", &KeyedLoadingManager::SetLoadScreenState);
    }

    /// Loads the scene alone, then the others beside it, then runs the routine, all behind the screen.
    static engine::Operation Load(const Key& p_modeKey, std::string p_sceneName,
                                  std::vector<std::string> p_additiveScenes = {},
                                  engine::Routine p_callOnLoadEnd = {}) {
        const engine::Handle<KeyedLoadingManager> loader = KeyedLoadingManager::Instance();
        if (!loader) {
            return {};
        }
        Request request{loader->GetLoadingModeInfo(p_modeKey), std::move(p_sceneName), std::move(p_additiveScenes)};
        std::ranges::transform(loader->LoadingModes, std::back_inserter(request.allBools), &LoadingMode::InBool);
        return loader->InternalLoad(*loader, std::move(request), std::move(p_callOnLoadEnd));
    }

    /// The defaults for a key that has no entry.
    LoadingMode GetLoadingModeInfo(const Key& p_modeKey) const {
        const auto entry = std::ranges::find(LoadingModes, p_modeKey, &LoadingModeInfoEntry::LoadingModeKey);
        return entry == LoadingModes.end() ? LoadingMode() : LoadingMode(*entry);
    }

    std::vector<LoadingModeInfoEntry> LoadingModes;

private:
    void OnCreate() override {
        if (this->s_instance) {
            engine::Destroy(*this);
            return;
        }
        this->s_instance = this;
        engine::KeepAcrossScenes(this->GetObject());
        m_animator = this->GetObject().template GetInChildren<engine::Animator>();
    }
};

class LoadingManager : public KeyedLoadingManager<std::string> {};

/// Loads one scene when it starts, through the loader or directly.
class LoadSceneOnStart : public engine::Component {
public:
    static void Describe(engine::Schema<LoadSceneOnStart>& p_schema);

    std::string SceneToLoad;
    engine::LoadMode LoadMode = engine::LoadMode::Single;
    /// Only after an additive load.
    bool UnloadThisSceneAfterLoad = false;
    bool UseLoadingManager = true;
    std::string LoadingManagerMode;

private:
    void OnStart() override;
    void OnSceneLoaded(engine::Scene& p_scene, engine::LoadMode p_mode);
};

}  // namespace Fenwold::Scenes
