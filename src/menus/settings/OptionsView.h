#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "menus/settings/OptionSwitch.h"

namespace engine {
class Text;
}

namespace velmora {

/// What a campaign's races add to the options: a mode that is also one of these offers the cockpit view and, in the
/// career, the victory theme and the race's marks.
class ICampaignOptions {
public:
    virtual ~ICampaignOptions() = default;

    /// The race's marks: each one's text key, and whether it is achieved.
    virtual std::vector<std::pair<std::string, bool>> RaceMarks() const = 0;
    virtual bool FirstPersonOn() const = 0;
    virtual void SetFirstPerson(bool p_on) const = 0;
    virtual bool VictoryThemeUnlocked() const = 0;
    virtual bool VictoryThemeOn() const = 0;
    virtual void SetVictoryTheme(bool p_on) const = 0;
};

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
