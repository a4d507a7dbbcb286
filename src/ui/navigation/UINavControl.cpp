/*
 * Lets a widget hold the focus of a navigation context and answer its buttons. A pointer press
 * makes the control the active one of a context found among its parents, and the activation,
 * deactivation and button calls each get a context to pass on to the slots they run. The derived
 * controls mainly differ in what Confirm does. The button variant decides that when the button
 * comes, while the others build an action in OnCreate and put it in the group's confirm slot,
 * where the base ExecuteNavButton finds it.
 */
#include "ui/navigation/UINavControl.h"

#include "engine/canvas/Controls.h"
#include "engine/scene/Schema.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/actions/WidgetActions.h"

namespace velmora {

void UINavControl::Describe(engine::Schema<UINavControl>& p_schema) {
    p_schema.Field("on_activation", &UINavControl::m_onActivation);
    p_schema.Field("on_deactivation", &UINavControl::m_onDeactivation);
    p_schema.Field("actions", &UINavControl::m_actionGroup);
}

bool UINavControl::Handles(engine::UiEvent p_event) const {
    // Only where a button or toggle takes the press anyway, so that no press is kept from a listener further up.
    return p_event == engine::UiEvent::PointerDown && (Get<engine::Button>() || Get<engine::Toggle>());
}

void UINavControl::OnUiEvent(engine::UiEvent /*p_event*/, const engine::Pointer& /*p_pointer*/) {
    const engine::Handle<UINavContext> context = GetObject().GetInParents<UINavContext>();
    // A press under an inactive context, or under none, leaves the focus where it is.
    if (context && context->IsActive()) {
        context->SetActiveControl(engine::Handle<UINavControl>(this));
    }
}

void UINavControl::ExecuteOnActivation(UINavContext& p_context) {
    // Selecting comes before the slot runs, so a selection made by the slot's own action is the
    // one that stays.
    engine::UiEvents::Select(GetObject());
    m_onActivation.Execute(p_context);
}

void UINavControl::ExecuteOnDeactivation(UINavContext& p_context) {
    // The selection is cleared only while it is still this object, so one that has already moved
    // elsewhere survives.
    if (engine::UiEvents::Selected().Get() == &GetObject()) {
        engine::UiEvents::Select({});
    }
    m_onDeactivation.Execute(p_context);
}

bool UINavControl::ExecuteNavButton(NavButton p_button, UINavContext& p_context) {
    return m_actionGroup.For(p_button).Execute(p_context);
}

bool UINavControlButton::ExecuteNavButton(NavButton p_button, UINavContext& p_context) {
    // Only Confirm with an empty confirm slot becomes a click. That click counts as used up
    // whatever comes of it.
    if (p_button != NavButton::Confirm || ActionGroup().ConfirmAction) {
        return UINavControl::ExecuteNavButton(p_button, p_context);
    }
    engine::UiEvents::Send(GetObject(), engine::UiEvent::PointerClick);
    return true;
}

void UINavControlToggle::Describe(engine::Schema<UINavControlToggle>& p_schema) {
    p_schema.Base<UINavControl>();
    p_schema.Field("toggle", &UINavControlToggle::m_toggle);
    p_schema.Field("value", &UINavControlToggle::m_value);
    p_schema.Field("select_toggle_on_activation", &UINavControlToggle::m_selectToggleOnActivation);
    p_schema.Field("consume_confirm_event", &UINavControlToggle::m_consumeConfirmEvent);
}

void UINavControlToggle::OnCreate() {
    if (!m_toggle) {
        m_toggle = Get<engine::Toggle>();
    }
    // The action takes its own copy of the handle, so the fallback above has to come first. This
    // replaces any confirm action already in the group.
    ActionGroup().ConfirmAction =
        UINavSetToggleAction::CreateToggleAction(GetObject(), m_toggle, m_value, m_consumeConfirmEvent);
}

void UINavControlToggle::ExecuteOnActivation(UINavContext& p_context) {
    // The focus switches the toggle on whatever m_value says: with a value of false, focusing
    // turns it on and Confirm turns it off.
    if (m_selectToggleOnActivation && m_toggle && m_toggle->IsInteractable()) {
        m_toggle->SetOn(true);
    }
    UINavControl::ExecuteOnActivation(p_context);
}

void UINavControlTrigger::Describe(engine::Schema<UINavControlTrigger>& p_schema) {
    p_schema.Base<UINavControl>();
    p_schema.Field("target_event_trigger", &UINavControlTrigger::m_targetEventTrigger);
    p_schema.Field("events_to_trigger_on_confirm", &UINavControlTrigger::m_eventsToTriggerOnCofirm);
}

void UINavControlTrigger::OnCreate() {
    if (!m_targetEventTrigger) {
        m_targetEventTrigger = Get<engine::EventTrigger>();
    }
    std::vector<UINavActionSlot> actions;
    for (const NavTriggerEvent event : m_eventsToTriggerOnCofirm) {
        actions.emplace_back(UINavTriggerAction::CreateTriggerAction(GetObject(), m_targetEventTrigger, event, true));
    }
    // A single event needs no wrapper. Several, such as PointerDown and PointerUp, run in list
    // order through a composite that does not stop at the first child using up the button. With an
    // empty list the confirm slot stays as it was.
    if (actions.size() == 1) {
        ActionGroup().ConfirmAction = actions.front();
    } else if (!actions.empty()) {
        ActionGroup().ConfirmAction = UINavActionComposite::CreateActionComposite(GetObject(), actions, true, false);
    }
}

void UINavControlImgToggler::Describe(engine::Schema<UINavControlImgToggler>& p_schema) {
    p_schema.Base<UINavControl>();
    p_schema.Field("on_trigger", &UINavControlImgToggler::m_onTrigger).Required();
    p_schema.Field("off_trigger", &UINavControlImgToggler::m_offTrigger).Required();
}

void UINavControlImgToggler::OnCreate() {
    ActionGroup().ConfirmAction =
        UINavImageTogglerAction::CreateImageTogglerAction(GetObject(), m_onTrigger, m_offTrigger, true);
}

}  // namespace velmora
