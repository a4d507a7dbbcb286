#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/navigation/NavActionSet.h"

namespace velmora {

/// Colours its image while the nearest event trigger above it is held down.
class OldButtonToKestrixButton : public engine::Component {
public:
    static void Describe(engine::Schema<OldButtonToKestrixButton>& p_schema);

    void ChangeButtonToIdle();
    void ChangeButtonToPressed();

private:
    void OnStart() override;

    engine::Color m_idleColor;
    engine::Color m_pressedColor;
};

/// Slides a switch's knob with a clip, and shows the icon that goes with its side.
class ToggleHighlightHelper : public engine::Component {
public:
    static void Describe(engine::Schema<ToggleHighlightHelper>& p_schema);

    void SetState(bool p_isOn);

private:
    std::string m_clipName = "slider_toggle_1";  // from on to off
    engine::Handle<engine::Object> m_iconOn;
    engine::Handle<engine::Object> m_iconOff;
};

/// The first press of any navigation button clicks its object.
class ControllerPressToStart : public engine::Component, public INavListener {
public:
    void OnNavButton(NavButton p_button) override;

private:
    void OnCreate() override { m_actionSet.AddListener(*this); }
    void Update() override { m_actionSet.CheckActions(); }

    NavActionSet m_actionSet;
};

/// Every press of confirm, option, extra or start clicks its object.
class PressToLeaveShareFrame : public engine::Component, public INavListener {
public:
    void OnNavButton(NavButton p_button) override;

private:
    void OnEnable() override;
    void Update() override { m_actionSet.CheckActions(); }

    NavActionSet m_actionSet;
};

}  // namespace velmora
