#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "menus/settings/OptionSwitch.h"

namespace engine {
class Text;
}

namespace velmora {

/// The screen of switches. Its first showing is the scene's warm-up, and changes nothing.
class OptionsView : public engine::Component {
public:
    static void Describe(engine::Schema<OptionsView>& p_schema);

    static void OnMusicChange(bool p_on);
    static void OnSFXChange(bool p_on);
    static void OnSpeechChange(bool p_on);
    static void OnPushNotificationChange(bool p_on);
    static void OnViewChange(bool p_firstPerson);
    static void OnVictoryThemeToggle(bool p_on);
    static void OnClassicTuneChange(bool p_on);
    static void OnRetroModeChange(bool p_on);

    static void OnOptionsBackButtonClick();
    void OnPrivacyPolicyButtonClick() const;
    /// Asks before it erases the player's progress.
    static void OnResetDataButtonClick();
    void OnPradellsMarksOutAnimation() const;

private:
    void OnEnable() override;

    void ShowCareerMarks() const;
    void SetMarvekButtons() const;
    void SetHiddenSwitches() const;

    OptionSwitch m_music;
    OptionSwitch m_sfx;
    OptionSwitch m_speech;
    OptionSwitch m_pushNotification;
    OptionSwitch m_firstPerson;
    OptionSwitch m_victoryTheme;
    OptionSwitch m_classicTune;
    OptionSwitch m_retroMode;
    engine::Handle<engine::Object> m_secretBar;  // optional: shown once either of the two above is unlocked
    /// Signing in to a social network is not offered, so these are hidden wherever a screen has them.
    engine::Handle<engine::Object> m_facebookConnectButton;
    engine::Handle<engine::Object> m_facebookDisconnectButton;

    engine::Handle<engine::Object> m_privacyPolicyButton;
    std::string m_privacyPolicyAddress;  // without one the button is hidden

    // Only where the screen is part of a career race.
    engine::Handle<engine::Object> m_buttons;
    engine::Handle<engine::Object> m_pradellsMarks;
    std::vector<engine::Handle<engine::Object>> m_marksChecks;
    std::vector<engine::Handle<engine::Text>> m_marksTitles;

    bool m_secondTime = false;
};

}  // namespace velmora
