/*
 * Widgets that connect buttons and switches to what the player does. One recolours its image on
 * pointer events, one swaps two icons and plays a clip, and two turn navigation buttons into
 * pointer clicks on their own object. Those two listen to an action set that they check on every
 * update.
 */
#include "ui/widgets/ButtonHelpers.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/UiEvents.h"
#include "engine/scene/Schema.h"
#include "ui/widgets/UIAnimationComponent.h"

namespace velmora {

void OldButtonToKestrixButton::Describe(engine::Schema<OldButtonToKestrixButton>& p_schema) {
    p_schema.Field("idle_color", &OldButtonToKestrixButton::m_idleColor);
    p_schema.Field("pressed_color", &OldButtonToKestrixButton::m_pressedColor);
    p_schema.Method("ChangeButtonToIdle", &OldButtonToKestrixButton::ChangeButtonToIdle);
    p_schema.Method("ChangeButtonToPressed", &OldButtonToKestrixButton::ChangeButtonToPressed);
}

void OldButtonToKestrixButton::OnStart() {
    // Replaces whatever colour the image had, so it is right before the first press.
    ChangeButtonToIdle();
    // The search begins at the parent, so a trigger on this object itself is passed over. With no
    // parent or no trigger, the colour changes only when the methods are called directly.
    const engine::Handle<engine::Object> parent = GetObject().Parent();
    if (const auto trigger = parent ? parent->GetInParents<engine::EventTrigger>() : nullptr) {
        trigger->On(engine::UiEvent::PointerDown).Add(this, &OldButtonToKestrixButton::ChangeButtonToPressed);
        trigger->On(engine::UiEvent::PointerUp).Add(this, &OldButtonToKestrixButton::ChangeButtonToIdle);
    }
}

void OldButtonToKestrixButton::ChangeButtonToIdle() {
    Get<engine::Image>()->SetColor(m_idleColor);
}

void OldButtonToKestrixButton::ChangeButtonToPressed() {
    Get<engine::Image>()->SetColor(m_pressedColor);
}

void ToggleHighlightHelper::Describe(engine::Schema<ToggleHighlightHelper>& p_schema) {
    p_schema.Field("clip_name", &ToggleHighlightHelper::m_clipName);
    p_schema.Field("icon_on", &ToggleHighlightHelper::m_iconOn).Required();
    p_schema.Field("icon_off", &ToggleHighlightHelper::m_iconOff).Required();
    p_schema.Method("SetState", &ToggleHighlightHelper::SetState);
}

// Sets both icons on every call, so exactly one of the two is switched on afterwards whatever
// their earlier state.
void ToggleHighlightHelper::SetState(bool p_isOn) {
    m_iconOn->SetActive(p_isOn);
    m_iconOff->SetActive(!p_isOn);
    if (p_isOn) {
        // The clip runs from on to off, so switching on plays it backward.
        Get<UIAnimationComponent>()->PlayBackward1x(m_clipName);
    } else {
        Get<UIAnimationComponent>()->PlayForward1x(m_clipName);
    }
}

void ControllerPressToStart::OnNavButton(NavButton /*p_button*/) {
    // Removed before the click goes out, so that neither a later press nor one handled during the
    // click sends a second.
    m_actionSet.RemoveListener(*this);
    engine::UiEvents::Send(GetObject(), engine::UiEvent::PointerClick);
}

void PressToLeaveShareFrame::OnEnable() {
    // Starts from a new set at each enabling; adding to the old one would register this listener
    // again.
    m_actionSet = NavActionSet();
    m_actionSet.AddListener(*this);
}

void PressToLeaveShareFrame::OnNavButton(NavButton p_button) {
    if (p_button == NavButton::Confirm || p_button == NavButton::Option || p_button == NavButton::Extra ||
        p_button == NavButton::Start) {
        engine::UiEvents::Send(GetObject(), engine::UiEvent::PointerClick);
    }
}

}  // namespace velmora
