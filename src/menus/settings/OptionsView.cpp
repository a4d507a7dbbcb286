/*
 * Brings a screen of option switches into line with the stored profile and the current game mode,
 * and carries the player's changes back to them. On showing, it places the buttons, fills in the
 * career marks, sets each switch and then commits the profile. The change handlers are static and
 * keep nothing in the view: they write to the profile or the campaign and, where needed, to the
 * running audio or cameras. The campaign's extra options are reached through an interface that a
 * game mode may or may not implement.
 */
#include "menus/settings/OptionsView.h"

#include "audio/AudioManager.h"
#include "core/roots/GxApplication.h"
#include "core/roots/GxMap.h"
#include "core/sound/Sonvale.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Schema.h"
#include "menus/map/WorldMapView.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "road/camera/CameraModeController.h"
#include "ui/modals/ModalManager.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {

namespace {

// A career race places the buttons at y -105 instead of 31, a shift of 136 units.
const engine::Vec3 kNormalPosition{0.0f, 31.0f, 0.0f};
const engine::Vec3 kCareerPosition{0.0f, -105.0f, 0.0f};

UserProfilePersistence& Persistence() {
    return UserProfilePersistence::Instance();
}

// The result is dereferenced directly, so a user profile must exist before this is called.
UserProfile& Profile() {
    return *Persistence().GetUserProfile();
}

bool IsCareer() {
    return CurrentGameMode().IsCareerChapter();
}

/// What the current mode adds to the options, if anything.
const ICampaignOptions* CampaignOptions() {
    // The cast gives null for a mode that does not implement the interface, so callers must test
    // the result before using it.
    return dynamic_cast<const ICampaignOptions*>(&CurrentGameMode());
}

}  // namespace

// No field is marked as required, so a screen may leave some out. Code that uses one of these
// handles has to test it first, as OptionSwitch does for its own.
void OptionsView::Describe(engine::Schema<OptionsView>& p_schema) {
    p_schema.Field("music", &OptionsView::m_music);
    p_schema.Field("sfx", &OptionsView::m_sfx);
    p_schema.Field("speech", &OptionsView::m_speech);
    p_schema.Field("push_notification", &OptionsView::m_pushNotification);
    p_schema.Field("first_person", &OptionsView::m_firstPerson);
    p_schema.Field("victory_theme", &OptionsView::m_victoryTheme);
    p_schema.Field("classic_tune", &OptionsView::m_classicTune);
    p_schema.Field("retro_mode", &OptionsView::m_retroMode);
    p_schema.Field("secret_bar", &OptionsView::m_secretBar);
    p_schema.Field("facebook_connect_button", &OptionsView::m_facebookConnectButton);
    p_schema.Field("facebook_disconnect_button", &OptionsView::m_facebookDisconnectButton);
    p_schema.Field("privacy_policy_button", &OptionsView::m_privacyPolicyButton);
    p_schema.Field("privacy_policy_address", &OptionsView::m_privacyPolicyAddress);
    p_schema.Field("buttons", &OptionsView::m_buttons);
    p_schema.Field("pradells_marks", &OptionsView::m_pradellsMarks);
    p_schema.Field("marks_checks", &OptionsView::m_marksChecks);
    p_schema.Field("marks_titles", &OptionsView::m_marksTitles);

    p_schema.Method("OnMusicChange", &OptionsView::OnMusicChange);
    p_schema.Method("OnSFXChange", &OptionsView::OnSFXChange);
    p_schema.Method("OnSpeechChange", &OptionsView::OnSpeechChange);
    p_schema.Method("OnPushNotificationChange", &OptionsView::OnPushNotificationChange);
    p_schema.Method("OnViewChange", &OptionsView::OnViewChange);
    p_schema.Method("OnVictoryThemeToggle", &OptionsView::OnVictoryThemeToggle);
    p_schema.Method("OnClassicTuneChange", &OptionsView::OnClassicTuneChange);
    p_schema.Method("OnRetroModeChange", &OptionsView::OnRetroModeChange);
    p_schema.Method("OnOptionsBackButtonClick", &OptionsView::OnOptionsBackButtonClick);
    p_schema.Method("OnPrivacyPolicyButtonClick", &OptionsView::OnPrivacyPolicyButtonClick);
    p_schema.Method("OnResetDataButtonClick", &OptionsView::OnResetDataButtonClick);
    p_schema.Method("OnPradellsMarksOutAnimation", &OptionsView::OnPradellsMarksOutAnimation);
}

void OptionsView::OnEnable() {
    // The exchange returns the old value and stores true: the first call gets false and leaves,
    // and later calls get true and refresh the screen. The flag is not reset.
    if (!std::exchange(m_secondTime, true)) {
        return;
    }
    if (m_buttons) {
        m_buttons->SetLocalPosition(IsCareer() ? kCareerPosition : kNormalPosition);
    }
    if (m_pradellsMarks) {
        m_pradellsMarks->SetActive(IsCareer());
        ShowCareerMarks();
    }
    if (m_pushNotification.Root) {
        // Notifications are forced off at each refresh. The direct call stores false even when the
        // switch already shows off, a case in which Synchronise would click nothing.
        OnPushNotificationChange(false);
        m_pushNotification.Synchronise(false);
    }
    if (m_privacyPolicyButton) {
        m_privacyPolicyButton->SetActive(!m_privacyPolicyAddress.empty());
    }
    // These run at every refresh, because the profile may have changed while the screen was
    // hidden.
    m_music.Synchronise(Profile().MusicOn);
    m_sfx.Synchronise(Profile().SFXOn);
    m_speech.Synchronise(Profile().SpeechOn);
    SetMarvekButtons();
    SetHiddenSwitches();
    for (const engine::Handle<engine::Object>& button : {m_facebookConnectButton, m_facebookDisconnectButton}) {
        if (button) {
            button->SetActive(false);
        }
    }
    // Comes last, so that the commit follows the profile changes made above, such as the one for
    // notifications.
    Persistence().CommitProfile();
}

void OptionsView::ShowCareerMarks() const {
    const ICampaignOptions* campaign = CampaignOptions();
    // Both tests matter: being in a career chapter does not prove that the mode implements the
    // campaign interface.
    if (!IsCareer() || !campaign) {
        return;
    }
    const std::vector<std::pair<std::string, bool>> marks = campaign->RaceMarks();
    // The shortest list sets the limit: with four marks but three checks and three titles, three
    // slots are filled and the fourth mark is not shown. Slots beyond the marks keep what they
    // had.
    for (std::size_t slot = 0; slot < std::min({marks.size(), m_marksChecks.size(), m_marksTitles.size()}); ++slot) {
        m_marksChecks[slot]->SetActive(marks[slot].second);
        m_marksTitles[slot]->SetText(TextLocalization::Localize(marks[slot].first));
    }
}

void OptionsView::SetMarvekButtons() const {
    // A mode that does not drive formula cars counts as having no campaign here, even if it
    // implements the interface, so both switches are hidden.
    const ICampaignOptions* campaign = CurrentGameMode().DrivesFormulaCars() ? CampaignOptions() : nullptr;
    m_firstPerson.SetOffered(campaign != nullptr);
    // Needs more than the cockpit view does: a career chapter, and the theme unlocked.
    m_victoryTheme.SetOffered(IsCareer() && campaign && campaign->VictoryThemeUnlocked());
    if (campaign) {
        // Both switches are synchronised whenever there is a campaign, even if the victory theme
        // has just been hidden.
        m_firstPerson.Synchronise(campaign->FirstPersonOn());
        m_victoryTheme.Synchronise(campaign->VictoryThemeOn());
    }
}

void OptionsView::SetHiddenSwitches() const {
    // A locked reward has its switch hidden, and its stored value is not applied to it.
    const auto offer = [](const OptionSwitch& p_switch, const ProfileUnlockable& p_reward, bool p_value) {
        p_switch.SetOffered(p_reward.Unlocked);
        if (p_reward.Unlocked) {
            p_switch.Synchronise(p_value);
        }
    };
    // One unlocked reward is enough. The bar is only switched on here and not off again, so
    // content decides whether it starts hidden.
    if (m_secretBar && (Profile().ClassicTuneUnlockable.Unlocked || Profile().PixelCameraUnlockable.Unlocked)) {
        m_secretBar->SetActive(true);
    }
    offer(m_classicTune, Profile().ClassicTuneUnlockable, Profile().ClassicTuneOn);
    offer(m_retroMode, Profile().PixelCameraUnlockable, Profile().PixelCameraOn);
}

void OptionsView::OnMusicChange(bool p_on) {
    // The profile remembers the choice and the audio manager applies it to what is playing, so
    // both calls are needed. Speech, below, is only stored.
    Persistence().SetMusic(p_on);
    AudioManager::SetMusic(p_on);
}

void OptionsView::OnSFXChange(bool p_on) {
    Persistence().SetSFX(p_on);
    AudioManager::SetSFX(p_on);
}

void OptionsView::OnSpeechChange(bool p_on) {
    Persistence().SetSpeech(p_on);
}

void OptionsView::OnPushNotificationChange(bool p_on) {
    Sonvale::Play("sfx_ui_buttontoggle");
    Persistence().SetPushNotification(p_on);
}

void OptionsView::OnViewChange(bool p_firstPerson) {
    // In a mode without campaign options the click changes nothing.
    if (const ICampaignOptions* campaign = CampaignOptions()) {
        campaign->SetFirstPerson(p_firstPerson);
    }
}

void OptionsView::OnVictoryThemeToggle(bool p_on) {
    if (const ICampaignOptions* campaign = CampaignOptions()) {
        campaign->SetVictoryTheme(p_on);
    }
}

void OptionsView::OnClassicTuneChange(bool p_on) {
    Persistence().SetClassicTuneOn(p_on);
}

void OptionsView::OnRetroModeChange(bool p_on) {
    Persistence().SetPixelCameraEnabled(p_on);
    // Storing the flag does not by itself reach a camera that is already running. The map and the
    // race are tested separately, and each one that exists is switched at once.
    if (const engine::Handle<GxMap> map = GxMap::Instance()) {
        map->CameraMode()->EnablePixelCamera(p_on);
    }
    if (const engine::Handle<GxApplication> race = GxApplication::Instance()) {
        race->CameraMode()->EnablePixelCamera(p_on);
    }
}

void OptionsView::OnOptionsBackButtonClick() {
    UIStateManager::ChangeState(UIStates::MainMenu);
}

void OptionsView::OnPrivacyPolicyButtonClick() const {
    engine::Platform::OpenLink(m_privacyPolicyAddress);
}

void OptionsView::OnResetDataButtonClick() {
    // Nothing is erased at this point. The reset function is handed to the modal as a callback,
    // along with the localized title and text.
    ModalManager::AddModal(TextLocalization::Localize("options_reset"),
                           TextLocalization::Localize("options_reset_text"), &WorldMapView::OnResetDataClick, nullptr,
                           ModalManager::NormalPriority);
}

void OptionsView::OnPradellsMarksOutAnimation() const {
    // The same condition under which OnEnable shows the marks, so the closing clip is not played
    // on marks that are hidden.
    if (IsCareer() && m_pradellsMarks) {
        m_pradellsMarks->Get<engine::ClipPlayer>()->PlayForward("pradellsMarksOutFast");
    }
}

}  // namespace velmora
