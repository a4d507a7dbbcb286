/*
 * Runs a delayed check after each scene load that reconciles the stored control scheme with the
 * connected devices. The check waits for the profile, corrects the scheme through the options view
 * if there is one, and only then reports to the menus' navigation, which depends on the corrected
 * scheme. The wish for a gamepad is remembered apart from the stored scheme, so it survives a
 * spell without the device.
 */
#include "race/input/GamepadListener.h"

#include "core/input/InputSourceManager.h"
#include "core/roots/UIInitializer.h"
#include "core/util/PlatformUtils.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "menus/settings/InputSelectionView.h"
#include "progression/profile/UserProfilePersistence.h"
#include "ui/navigation/UINavContextManager.h"

namespace velmora {

namespace {

constexpr float kSecondsAfterLoad = 1.0f;
constexpr float kProfilePollSeconds = 0.1f;

}  // namespace

void GamepadListener::Create() {
    // The object outlives scene changes, so a second call finds the first watcher and does
    // nothing.
    if (!s_instance) {
        engine::Object& object = engine::Object::Create("~RuntimeGamepadListener");
        engine::KeepAcrossScenes(object);
        s_instance = object.Add<GamepadListener>();
    }
}

bool GamepadListener::HasGamepadConnected() {
    return InputSourceManager::Instance().HasGamepadConnected();
}

bool GamepadListener::IsGamepadControlSelected() {
    const std::shared_ptr<UserProfile>& profile = UserProfilePersistence::Instance().GetUserProfile();
    // Until the profile has loaded this is false, even with a gamepad connected.
    return HasGamepadConnected() && profile && UsesInputSource(profile->InputType);
}

void GamepadListener::OnCreate() {
    engine::Scenes::onLoaded.Add(this, [this](engine::Scene&, engine::LoadMode) { Start(CheckWhenReady()); });
    // The load that preceded this object raises no event for it, so the first check is started
    // directly.
    Start(CheckWhenReady());
}

engine::Routine GamepadListener::CheckWhenReady() {
    co_await engine::Seconds(kSecondsAfterLoad);
    const engine::Handle<UIInitializer> initializer = engine::FindInScenes<UIInitializer>();
    // The view is looked up again after each load, since it belongs to a scene. It may be inactive
    // or absent, and ChangeScheme copes with both.
    m_inputSelectionView =
        initializer ? initializer->GetObject().GetInChildren<InputSelectionView>(engine::Search::IncludeInactive)
                    : nullptr;
    // There is no time limit here: without a profile neither the scheme nor the navigation is
    // touched.
    while (!UserProfilePersistence::Instance().GetUserProfile()) {
        co_await engine::Seconds(kProfilePollSeconds);
    }
    CheckDevices();
    RefreshNavigation();
}

void GamepadListener::CheckDevices() {
    if (m_inputSelectionView) {
        m_inputSelectionView->EnableControllerToggle(HasGamepadConnected());
    }
    const EInputType scheme = UserProfilePersistence::Instance().GetInputType();
    // On a TV the stored scheme is left alone; only the toggle above follows the device.
    if (PlatformUtils::IsTV()) {
        return;
    }
    if (PlatformUtils::IsAndroidPC()) {
        // A PC uses this scheme even with no gamepad connected. The comparison avoids saving it
        // again after each load.
        if (scheme != EInputType::Controller) {
            ChangeScheme(EInputType::Controller);
        }
        return;
    }
    // The chooser reports each change as the player's own choice, so the wish for the gamepad is restored afterwards.
    const bool useGamepad = HasGamepadConnected() && (IsGamepadControlSelected() || m_wasGamepadControlSelected);
    // If a player on Controller unplugs the gamepad, the scheme falls back to Classic1 while this
    // stays true. At a later check with the gamepad back, the remembered wish makes useGamepad
    // true and Controller returns.
    const bool wantsGamepad = useGamepad || m_wasGamepadControlSelected || scheme == EInputType::Controller;
    const EInputType touchScheme = scheme == EInputType::Controller ? EInputType::Classic1 : scheme;
    ChangeScheme(useGamepad ? EInputType::Controller : touchScheme);
    m_wasGamepadControlSelected = wantsGamepad;
}

void GamepadListener::ChangeScheme(EInputType p_type) {
    if (m_inputSelectionView) {
        // Saving comes first, because the toggle shows whatever scheme is stored.
        m_inputSelectionView->SaveInputType(p_type);
        m_inputSelectionView->ToggleChosenInput();
    } else {
        UserProfilePersistence::Instance().SetInputType(p_type);
    }
}

void GamepadListener::RefreshNavigation() {
    const engine::Handle<UINavContextManager> navigation = UINavContextManager::Instance();
    // An empty reported state equals neither true nor false, so the first check with a navigation
    // manager always reports. Without a manager nothing is recorded, and the change is still
    // pending at the next check.
    if (!navigation || m_reportedState == IsGamepadControlSelected()) {
        return;
    }
    m_reportedState = IsGamepadControlSelected();
    if (HasGamepadConnected()) {
        navigation->OnGamepadConnected();
    } else {
        navigation->OnGamepadDisconnected();
    }
}

}  // namespace velmora
