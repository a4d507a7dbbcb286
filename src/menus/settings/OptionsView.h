#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
class EventTrigger;
class Text;
}  // namespace engine

namespace velmora {

/// The two faces of a switch. Clicking the one that shows reports the new value and shows the other.
/// In content: the switch's object, with the triggers "on_face" and "off_face" below it.
struct OptionSwitch {
    static OptionSwitch FromNode(const engine::Node& p_node, const engine::Scope& p_scope);
    void Remap(const engine::CopyMap& p_copies);

    /// Clicks the switch if it shows the other value. A switch that the screen does not have is left alone.
    void Synchronise(bool p_value) const;
    void SetOffered(bool p_offered) const;

    engine::Handle<engine::Object> Root;
    engine::Handle<engine::EventTrigger> OnTrigger;
    engine::Handle<engine::EventTrigger> OffTrigger;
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
