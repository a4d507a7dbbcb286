/*
 * Carries out the navigation actions that work on widgets: showing or hiding objects, setting
 * toggles, firing event triggers and running several actions as one. Their fields are filled
 * through the schema, or by the Create functions, which add an action to an object in code as the
 * controls do in OnCreate. The answer normally comes from the consume setting, whether or not a
 * target was reached; only the composite may answer true early. The executer runs an action
 * without any button, in a context of its own choosing.
 */
#include "ui/navigation/actions/WidgetActions.h"

#include "engine/canvas/Controls.h"
#include "engine/scene/Schema.h"
#include "ui/navigation/UINavContext.h"

namespace velmora {

namespace {

void Fire(engine::EventTrigger& p_trigger, NavTriggerEvent p_event) {
    // There is no default case, so a new enumerator needs its own case here or it fires nothing.
    switch (p_event) {
        case NavTriggerEvent::PointerClick:
            return p_trigger.Fire(engine::UiEvent::PointerClick);
        case NavTriggerEvent::PointerDown:
            return p_trigger.Fire(engine::UiEvent::PointerDown);
        case NavTriggerEvent::PointerUp:
            return p_trigger.Fire(engine::UiEvent::PointerUp);
        case NavTriggerEvent::Submit:
            return p_trigger.Fire(engine::UiEvent::Submit);
    }
}

// Shared first half of the Create functions: it adds the action and sets its consume flag, and the
// caller then fills in the fields of its own kind.
template <class Kind>
Kind& AddAction(engine::Object& p_object, bool p_consume) {
    Kind& action = p_object.Add<Kind>();
    action.SetConsumeEvent(p_consume);
    return action;
}

}  // namespace

void UINavActivateObjectAction::Describe(engine::Schema<UINavActivateObjectAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("target", &UINavActivateObjectAction::m_target);
    p_schema.Field("active", &UINavActivateObjectAction::m_active);
}

bool UINavActivateObjectAction::DoExecute(UINavContext& /*p_context*/) {
    // The target is optional; without one the action only answers the button.
    if (m_target) {
        m_target->SetActive(m_active);
    }
    return ConsumeEvent();
}

void UINavImageTogglerAction::Describe(engine::Schema<UINavImageTogglerAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("on_trigger", &UINavImageTogglerAction::m_onTrigger).Required();
    p_schema.Field("off_trigger", &UINavImageTogglerAction::m_offTrigger).Required();
}

UINavImageTogglerAction& UINavImageTogglerAction::CreateImageTogglerAction(
    engine::Object& p_object, engine::Handle<engine::EventTrigger> p_onTrigger,
    engine::Handle<engine::EventTrigger> p_offTrigger, bool p_consume) {
    auto& action = AddAction<UINavImageTogglerAction>(p_object, p_consume);
    action.m_onTrigger = p_onTrigger;
    action.m_offTrigger = p_offTrigger;
    return action;
}

bool UINavImageTogglerAction::DoExecute(UINavContext& /*p_context*/) {
    // Needs both triggers to be set. The faces are told apart by their own active flag, so a
    // hidden parent makes no difference. The else matters: if the click swaps the faces, a
    // separate second test would find the other one showing and click it straight back.
    if (m_onTrigger->GetObject().IsActiveSelf()) {
        m_onTrigger->Click();
    } else if (m_offTrigger->GetObject().IsActiveSelf()) {
        m_offTrigger->Click();
    }
    return ConsumeEvent();
}

void UINavSetToggleAction::Describe(engine::Schema<UINavSetToggleAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("toggle", &UINavSetToggleAction::m_toggle).Required();
    p_schema.Field("value", &UINavSetToggleAction::m_value);
}

UINavSetToggleAction& UINavSetToggleAction::CreateToggleAction(engine::Object& p_object,
                                                               engine::Handle<engine::Toggle> p_toggle, bool p_value,
                                                               bool p_consume) {
    auto& action = AddAction<UINavSetToggleAction>(p_object, p_consume);
    action.m_toggle = p_toggle;
    action.m_value = p_value;
    return action;
}

bool UINavSetToggleAction::DoExecute(UINavContext& /*p_context*/) {
    // Sets a fixed value instead of flipping, so confirming twice has the same result as once. A
    // toggle that is not interactable keeps its state, yet the button is answered the same way.
    if (m_toggle && m_toggle->IsInteractable()) {
        m_toggle->SetOn(m_value);
    }
    return ConsumeEvent();
}

void UINavTriggerAction::Describe(engine::Schema<UINavTriggerAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("active_dependent", &UINavTriggerAction::m_activeDependent);
    p_schema.Field("event_trigger", &UINavTriggerAction::m_eventTrigger).Required();
    p_schema.Field("trigger_action", &UINavTriggerAction::m_triggerAction);
}

UINavTriggerAction& UINavTriggerAction::CreateTriggerAction(engine::Object& p_object,
                                                            engine::Handle<engine::EventTrigger> p_trigger,
                                                            EventType p_event, bool p_consume) {
    // The active_dependent setting is not among the parameters and keeps its default.
    auto& action = AddAction<UINavTriggerAction>(p_object, p_consume);
    action.m_eventTrigger = p_trigger;
    action.m_triggerAction = p_event;
    return action;
}

bool UINavTriggerAction::DoExecute(UINavContext& /*p_context*/) {
    // The trigger's visibility counts only when m_activeDependent is set; otherwise a hidden
    // trigger is fired too.
    if (m_eventTrigger && (!m_activeDependent || m_eventTrigger->GetObject().IsActiveInHierarchy())) {
        Fire(*m_eventTrigger, m_triggerAction);
    }
    return ConsumeEvent();
}

void UINavTriggerListAction::Describe(engine::Schema<UINavTriggerListAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("only_trigger_active_objects", &UINavTriggerListAction::m_onlyTriggerActiveObjects);
    p_schema.Field("trigger_list", &UINavTriggerListAction::m_triggerList);
    p_schema.Field("events_to_trigger", &UINavTriggerListAction::m_eventsToTrigger);
}

bool UINavTriggerListAction::DoExecute(UINavContext& /*p_context*/) {
    for (const engine::Handle<engine::EventTrigger>& trigger : m_triggerList) {
        // Visibility is tested once per trigger, just before its events. A trigger that hides
        // itself on the first event still gets the rest, while one hidden by an earlier trigger is
        // skipped if only active ones are wanted.
        if (trigger && (!m_onlyTriggerActiveObjects || trigger->GetObject().IsActiveInHierarchy())) {
            // One trigger gets its whole list before the next gets any: with PointerDown and
            // PointerUp, the first trigger is pressed and released before the second is pressed.
            for (const NavTriggerEvent event : m_eventsToTrigger) {
                Fire(*trigger, event);
            }
        }
    }
    return ConsumeEvent();
}

void UINavActionComposite::Describe(engine::Schema<UINavActionComposite>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("stop_on_child_consume_event", &UINavActionComposite::m_stopOnChildConsumeEvent);
    p_schema.Field("child_actions", &UINavActionComposite::m_childActions);
}

UINavActionComposite& UINavActionComposite::CreateActionComposite(engine::Object& p_object,
                                                                  std::vector<UINavActionSlot> p_children,
                                                                  bool p_consume, bool p_stopOnChildConsume) {
    auto& action = AddAction<UINavActionComposite>(p_object, p_consume);
    // The children run in the order of this list.
    action.m_childActions = std::move(p_children);
    action.m_stopOnChildConsumeEvent = p_stopOnChildConsume;
    return action;
}

bool UINavActionComposite::DoExecute(UINavContext& p_context) {
    for (const UINavActionSlot& child : m_childActions) {
        // Execute has to stand first in the condition, or no child would run while the stop flag
        // is off. If the second of three children uses up the button, the flag on means the third
        // is not run and the answer is true, whatever this action's own consume setting. With the
        // flag off all three run and that setting decides.
        if (child.Execute(p_context) && m_stopOnChildConsumeEvent) {
            return true;
        }
    }
    return ConsumeEvent();
}

void UINavActionExecuter::Describe(engine::Schema<UINavActionExecuter>& p_schema) {
    p_schema.Field("target_action", &UINavActionExecuter::m_targetAction).Required();
    p_schema.Field("active_context", &UINavActionExecuter::m_activeContext).Required();
    p_schema.Method("ExecuteAction", &UINavActionExecuter::ExecuteAction);
}

void UINavActionExecuter::ExecuteAction() {
    // Both handles must be set, which is why the schema requires them. The answer is dropped,
    // since there is no button here to use up.
    m_targetAction->Execute(*m_activeContext);
}

}  // namespace velmora
