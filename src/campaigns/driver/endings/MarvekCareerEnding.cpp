/*
 * Plays the career's ending and keeps what it leaves in the profile. At its start the manager
 * silences the game's music, starts one of two tracks beside the closing sound, and records that
 * the ending has been seen. From then on requests to leave, from the cancel button or by
 * registered name, meet in one counter, and the one that reaches the limit loads the main menu.
 * The hidden button's controller works apart from this: it writes the theme flags into the same
 * save, and the manager reads them the next time that it starts.
 */
#include "campaigns/driver/endings/MarvekCareerEnding.h"

#include "audio/AudioManager.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "core/bundles/AssetBundleManager.h"
#include "core/flow/LoadingManager.h"
#include "core/input/IInputSource.h"
#include "core/input/InputSourceManager.h"
#include "core/sound/Sonvale.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

namespace {

constexpr const char* kEndingMusic = "Race_Victorious_Pradell";
constexpr const char* kVictoryTheme = "music_pradell_theme_loop";
constexpr const char* kClosingSound = "sfx_ui_cutscenefinal_sfx";
constexpr const char* kUnlockSound = "sfx_ui_get_pradell_mark_1st_pradell_theme";
constexpr int kRequestsToLeave = 2;

// The reference leads into the user profile itself, so a change made through it still needs
// CommitProfile afterwards.
MarvekCareerSaveData& CareerSave() {
    return *UserProfilePersistence::Instance().GetUserProfile()->MarvekCareerSaveData;
}

// An empty handle is passed over, which lets the schema leave the hint optional.
void SetShown(const engine::Handle<engine::Object>& p_object, bool p_shown) {
    if (p_object) {
        p_object->SetActive(p_shown);
    }
}

}  // namespace

void GoBackToMainMenuFromMarvekCredits::Describe(engine::Schema<GoBackToMainMenuFromMarvekCredits>& p_schema) {
    p_schema.Method("GoBackToMainMenu", &GoBackToMainMenuFromMarvekCredits::GoBackToMainMenu);
}

void GoBackToMainMenuFromMarvekCredits::GoBackToMainMenu() {
    // Set before the load is asked for, so that the menu finds it already in place.
    StaticData::Marvek::BackFromMarvekCredits = true;
    LoadingManager::LoadMainMenu();
}

void MarvekCareerEndingManager::Describe(engine::Schema<MarvekCareerEndingManager>& p_schema) {
    p_schema.Field("music_audio_source", &MarvekCareerEndingManager::m_musicAudioSource).Required();
    p_schema.Field("music_victory_theme_audio_source", &MarvekCareerEndingManager::m_musicVictoryThemeAudioSource)
        .Required();
    p_schema.Field("sfx_audio_source", &MarvekCareerEndingManager::m_sfxAudioSource).Required();
    p_schema.Field("credits", &MarvekCareerEndingManager::m_credits).Required();
    p_schema.Field("skip_button", &MarvekCareerEndingManager::m_skipButton).Required();
    p_schema.Field("leave_hint", &MarvekCareerEndingManager::m_leaveHint);
    p_schema
        .Field("go_back_to_main_menu_from_marvek_credits",
               &MarvekCareerEndingManager::m_goBackToMainMenuFromMarvekCredits)
        .Required();
    p_schema.Method("ShowCredits", &MarvekCareerEndingManager::ShowCredits);
    // Requests that come through this name and those from Update share one counter, so one of each
    // is enough to leave.
    p_schema.Method("PlayerInputToQuit", &MarvekCareerEndingManager::PlayerInputToQuit);
}

void MarvekCareerEndingManager::OnStart() {
    if (const engine::Handle<AudioManager> audio = AudioManager::Instance()) {
        audio->ForceStopMusic();
    }
    MarvekCareerSaveData& save = CareerSave();
    // Only one of the two music sources is given a clip, so the tracks cannot overlap.
    if (save.IsVictoryThemeEnabled) {
        Start(PlayBundleClip(m_musicVictoryThemeAudioSource, kVictoryTheme));
    } else {
        Start(PlayBundleClip(m_musicAudioSource, kEndingMusic));
    }
    Start(PlayBundleClip(m_sfxAudioSource, kClosingSound));

    // Read before the flag is set below. On a first viewing this gives false and then stores true,
    // so the second viewing can be skipped from its first frame. In the other order even the first
    // could be.
    m_canSkip = save.HasSeenMarvekCredits;
    SetShown(m_skipButton, m_canSkip);
    SetShown(m_leaveHint, false);
    save.HasSeenMarvekCredits = true;
    m_playerInputCounter = 0;
    // Committed at the start rather than on leaving, so an ending that is broken off midway still
    // counts as seen.
    UserProfilePersistence::Instance().CommitProfile();
}

void MarvekCareerEndingManager::Update() {
    // This gate covers the cancel button alone; PlayerInputToQuit does not look at the flag
    // itself.
    if (!m_canSkip) {
        return;
    }
    const IInputSource* const input = InputSourceManager::Instance().GetCurrentInputSource();
    if (input && input->WasCancelButtonPressedThisFrame()) {
        PlayerInputToQuit();
    }
}

// Source and key are taken by value because the coroutine outlives the statement that starts it: a
// reference to the temporary string would dangle after the wait.
engine::Routine MarvekCareerEndingManager::PlayBundleClip(engine::Handle<engine::AudioSource> p_source,
                                                          std::string p_key) {
    // Done ahead of the wait, so the source is already silent while the bundles load.
    if (p_source->IsPlaying()) {
        p_source->Stop();
    }
    co_await AssetBundleManager::WaitUntilLoaded();
    // The answer comes on a later step, so it is bound to this manager and dies with the scene.
    AssetBundleManager::Instance()->GetAssetFromBundle<engine::AudioClip>(
        p_key, {this, [p_source](bool p_success, std::shared_ptr<engine::AudioClip> p_clip) {
                    // The source is tested again here, since it may have gone between the request
                    // and the answer.
                    if (p_success && p_source) {
                        p_source->SetClip(std::move(p_clip));
                        p_source->Play();
                    }
                }});
}

void MarvekCareerEndingManager::ShowCredits() {
    StaticData::Marvek::BackFromMarvekCredits = true;
    // Opens the gate in Update for a first viewing; for a later one it is open already.
    m_canSkip = true;
    SetShown(m_skipButton, true);
    SetShown(m_credits, true);
}

void MarvekCareerEndingManager::PlayerInputToQuit() {
    ++m_playerInputCounter;
    // With a limit of 2, the first request gives 1 and shows the hint, the second gives 2 and
    // leaves. A third gives 3 and matches neither branch, so the menu is not loaded twice while
    // the scene is still running.
    if (m_playerInputCounter < kRequestsToLeave) {
        SetShown(m_leaveHint, true);
    } else if (m_playerInputCounter == kRequestsToLeave) {
        m_goBackToMainMenuFromMarvekCredits->GoBackToMainMenu();
    }
}

void MarvekEasterEggController::Describe(engine::Schema<MarvekEasterEggController>& p_schema) {
    p_schema.Field("hidden_button", &MarvekEasterEggController::m_hiddenButton).Required();
    p_schema.Field("target_value", &MarvekEasterEggController::m_targetValue);
    p_schema.Method("UnlockVictoryTheme", &MarvekEasterEggController::UnlockVictoryTheme);
}

// Connected once for the object's life: a connection at every showing would count each click several times over.
void MarvekEasterEggController::OnCreate() {
    m_hiddenButton->onClick.Add(this, &MarvekEasterEggController::OnHiddenButtonClick);
}

// Clicks do not add up across showings: five in one and two in the next leave the count at 2.
void MarvekEasterEggController::OnEnable() {
    m_timesClicked = 0;
}

void MarvekEasterEggController::OnHiddenButtonClick() {
    // With the default target of 7, clicks one to six only count, the seventh may unlock, and from
    // the eighth on nothing changes.
    if (m_timesClicked >= m_targetValue) {
        return;
    }
    ++m_timesClicked;
    // With the theme already unlocked there is no sound and no write, so IsVictoryThemeEnabled
    // stays as it is.
    if (m_timesClicked == m_targetValue && !CareerSave().HasVictoryThemeUnlocked) {
        UnlockVictoryTheme();
    }
}

// Tests neither the count nor the earlier state, so a call by its registered name unlocks at once.
void MarvekEasterEggController::UnlockVictoryTheme() {
    Sonvale::Play(kUnlockSound);
    MarvekCareerSaveData& save = CareerSave();
    save.HasVictoryThemeUnlocked = true;
    save.IsVictoryThemeEnabled = true;
    UserProfilePersistence::Instance().CommitProfile();
}

}  // namespace velmora
