#pragma once

#include <vector>

#include "engine/canvas/UiEvents.h"
#include "ui/navigation/UINavAction.h"

namespace engine {
class EventTrigger;
class Toggle;
}  // namespace engine

namespace velmora {

/// What an action can send to an event trigger.
enum class NavTriggerEvent { PointerClick, PointerDown, PointerUp, Submit };

/// Something that can hold a navigation context's focus. A button or toggle on the same object shows the focus, and
/// a press of the pointer on it brings its context's focus there, so that the keys go on from where the player was.
class UINavControl : public engine::Component, public engine::UiListener {
public:
    static void Describe(engine::Schema<UINavControl>& p_schema);

    bool Handles(engine::UiEvent p_event) const override;
    void OnUiEvent(engine::UiEvent p_event, const engine::Pointer& p_pointer) override;

    virtual bool IsAvailable() const { return GetObject().IsActiveInHierarchy(); }
    /// These two run only while the context shows its highlights.
    virtual void ExecuteOnActivation(UINavContext& p_context);
    virtual void ExecuteOnDeactivation(UINavContext& p_context);
    /// Answers whether the button was used up.
    virtual bool ExecuteNavButton(NavButton p_button, UINavContext& p_context);

    UINavActionGroup& ActionGroup() { return m_actionGroup; }
    void OverrideActionGroup(const UINavActionGroup& p_group) { m_actionGroup.OverrideWith(p_group); }

private:
    UINavActionSlot m_onActivation;
    UINavActionSlot m_onDeactivation;
    UINavActionGroup m_actionGroup;
};

/// Confirming clicks its own object as the pointer would, unless its group has another confirm action.
class UINavControlButton : public UINavControl {
public:
    bool ExecuteNavButton(NavButton p_button, UINavContext& p_context) override;
};

/// Confirming sets a toggle; by default the focus alone switches it on too.
class UINavControlToggle : public UINavControl {
public:
    static void Describe(engine::Schema<UINavControlToggle>& p_schema);

    void ExecuteOnActivation(UINavContext& p_context) override;

private:
    void OnCreate() override;

    engine::Handle<engine::Toggle> m_toggle;  // by default, the one on this object
    bool m_value = true;
    bool m_selectToggleOnActivation = true;
    bool m_consumeConfirmEvent = true;
};

/// Confirming sends events to a trigger.
class UINavControlTrigger : public UINavControl {
public:
    static void Describe(engine::Schema<UINavControlTrigger>& p_schema);

private:
    void OnCreate() override;

    engine::Handle<engine::EventTrigger> m_targetEventTrigger;  // by default, the one on this object
    std::vector<NavTriggerEvent> m_eventsToTriggerOnCofirm{NavTriggerEvent::PointerClick};
};

/// Confirming clicks whichever of a switch's two faces is showing.
class UINavControlImgToggler : public UINavControl {
public:
    static void Describe(engine::Schema<UINavControlImgToggler>& p_schema);

private:
    void OnCreate() override;

    engine::Handle<engine::EventTrigger> m_onTrigger;
    engine::Handle<engine::EventTrigger> m_offTrigger;
};

}  // namespace velmora
