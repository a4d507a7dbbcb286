/*
 * Takes the player from launch to the title. RunStartUp signs in, loads the profile, reports the
 * connection and shows the title; once it has run through, later starts go straight to ShowTitle.
 * The static s_played picks between the two and also keeps Escape from quitting until the sequence
 * is over. SignIn gives up after its timeout, whereas LoadProfile waits as long as it takes, so
 * the title does not appear without a profile.
 */
#include "core/startup/SplashScreenManager.h"

#include "core/flow/LoadingManager.h"
#include "core/sound/Sonvale.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemValidator.h"
#include "services/remote_log/LogglyOutputHandler.h"
#include "services/social/SocialManager.h"
#include "ui/modals/ConnectionFeedbackManager.h"

namespace velmora {
namespace {

constexpr float kOpeningSeconds = 0.25f;
constexpr float kSignInTimeoutSeconds = 5.0f;
constexpr float kProfilePollSeconds = 0.1f;
constexpr float kClosingSeconds = 0.5f;

void LeaveTitleFor(EProjectScene p_scene, float p_delay) {
    Sonvale::Play("sfx_ui_touchtostart");
    LoadingManager::LoadScene(p_scene, p_delay);
}

}  // namespace

void SplashScreenManager::Describe(engine::Schema<SplashScreenManager>& p_schema) {
    p_schema.Field("enable_list", &SplashScreenManager::m_enableList);
    p_schema.Field("disable_list", &SplashScreenManager::m_disableList);
}

void SplashScreenManager::OnStart() {
    if (s_played) {
        ShowTitle();
    } else {
        Start(RunStartUp());
    }
}

void SplashScreenManager::Update() {
    if (s_played && engine::Input::WasPressed(engine::Key::Escape)) {
        engine::Platform::RequestQuit();
    }
}

engine::Routine SplashScreenManager::RunStartUp() {
    co_await engine::Seconds(kOpeningSeconds);
    LogglyOutputHandler::SetCurrentOperation(LogglyEntry::LoggedOperation::SplashScreenAuthentication);
    ConnectionFeedbackManager::ShowFullscreenFeedback();

    if (engine::Preferences::GetInt("DoSocialAuth", 1) > 0 && !SocialManager::Instance().IsAuthenticated()) {
        co_await SignIn();
    } else {
        // A sign-in that is switched off or already done counts as a success. A missing
        // DoSocialAuth reads as 1, which asks for the sign-in.
        m_signInResult = true;
    }
    co_await LoadProfile();

    // Read only now, so an answer that came after the sign-in timeout but during the profile load
    // still counts. No answer at all becomes false.
    ConnectionFeedbackManager::ReportConnectionResult(m_signInResult.value_or(false));
    LogglyOutputHandler::FinishOperation(true);
    co_await engine::Seconds(kClosingSeconds);

    ShowTitle();
    PlayerItemValidator::Validate(true);
    // Set last: a sequence cut short leaves it false, and the next start runs it from the
    // beginning.
    s_played = true;
}

/// A service that does not answer in time counts as a failure: the game is playable without it.
engine::Routine SplashScreenManager::SignIn() {
    const double deadline = engine::Time::PreciseNow() + kSignInTimeoutSeconds;
    SocialManager::Instance().Authenticate({this, [this](bool p_success) { m_signInResult = p_success; }});
    while (!m_signInResult && engine::Time::PreciseNow() < deadline) {
        co_await engine::NextFrame{};
    }
}

engine::Routine SplashScreenManager::LoadProfile() {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    while (!persistence.GetUserProfile()) {
        // The exchange sets the flag and yields its old value, so only one load is pending at a
        // time. The callback clears it whatever the outcome, and if there is still no profile, the
        // next poll loads again.
        if (!std::exchange(m_isProfileLoadPending, true)) {
            persistence.Load({this, [this](const auto&) { m_isProfileLoadPending = false; }});
        }
        co_await engine::Seconds(kProfilePollSeconds);
    }
}

void SplashScreenManager::ShowTitle() const {
    // Off before on, so an object in both lists ends up active.
    for (const engine::Handle<engine::Object>& object : m_disableList) {
        object->SetActive(false);
    }
    for (const engine::Handle<engine::Object>& object : m_enableList) {
        object->SetActive(true);
    }
}

void TitleScreenFunctions::Describe(engine::Schema<TitleScreenFunctions>& p_schema) {
    p_schema.Method("LoadMapDelayed", &TitleScreenFunctions::LoadMapDelayed);
    p_schema.Method("LoadMainMenuDelayed", &TitleScreenFunctions::LoadMainMenuDelayed);
}

void TitleScreenFunctions::LoadMapDelayed(float p_delay) {
    LeaveTitleFor(EProjectScene::Map, p_delay);
}

void TitleScreenFunctions::LoadMainMenuDelayed(float p_delay) {
    LeaveTitleFor(EProjectScene::MainMenu, p_delay);
}

}  // namespace velmora
