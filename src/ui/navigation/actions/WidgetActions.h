#pragma once

#include "ui/navigation/UINavControl.h"

// The navigation actions that work objects, toggles and triggers.

namespace velmora {

/// Switches an object on or off.
class UINavActivateObjectAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavActivateObjectAction>& p_schema);

private:
    bool DoExecute(UINavContext& p_context) override;

    engine::Handle<engine::Object> m_target;
    bool m_active = false;
};

/// Does nothing, and lets the button through.
class UINavAndroidCheckerAction : public UINavAction {
private:
    bool DoExecute(UINavContext& /*p_context*/) override { return false; }
};

/// Clicks whichever of a switch's two faces is showing.
class UINavImageTogglerAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavImageTogglerAction>& p_schema);
    static UINavImageTogglerAction& CreateImageTogglerAction(engine::Object& p_object,
                                                             engine::Handle<engine::EventTrigger> p_onTrigger,
                                                             engine::Handle<engine::EventTrigger> p_offTrigger,
                                                             bool p_consume);

private:
    bool DoExecute(UINavContext& p_context) override;

    engine::Handle<engine::EventTrigger> m_onTrigger;
    engine::Handle<engine::EventTrigger> m_offTrigger;
};

/// Gives a toggle a value.
class UINavSetToggleAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavSetToggleAction>& p_schema);
    static UINavSetToggleAction& CreateToggleAction(engine::Object& p_object, engine::Handle<engine::Toggle> p_toggle,
                                                    bool p_value, bool p_consume);

private:
    bool DoExecute(UINavContext& p_context) override;

    engine::Handle<engine::Toggle> m_toggle;
    bool m_value = true;
};

/// Sends one event to one trigger.
class UINavTriggerAction : public UINavAction {
public:
    using EventType = NavTriggerEvent;

    static void Describe(engine::Schema<UINavTriggerAction>& p_schema);
    static UINavTriggerAction& CreateTriggerAction(engine::Object& p_object,
                                                   engine::Handle<engine::EventTrigger> p_trigger, EventType p_event,
                                                   bool p_consume);

private:
    bool DoExecute(UINavContext& p_context) override;

    bool m_activeDependent = false;  // leaves an inactive trigger alone
    engine::Handle<engine::EventTrigger> m_eventTrigger;
    EventType m_triggerAction = EventType::PointerClick;
};

/// Sends several events to each of several triggers.
class UINavTriggerListAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavTriggerListAction>& p_schema);

private:
    bool DoExecute(UINavContext& p_context) override;

    bool m_onlyTriggerActiveObjects = true;
    std::vector<engine::Handle<engine::EventTrigger>> m_triggerList;
    std::vector<NavTriggerEvent> m_eventsToTrigger{NavTriggerEvent::PointerClick};
};

/// Runs actions in order; optionally only up to the first that uses the button up.
class UINavActionComposite : public UINavAction {
public:
    static void Describe(engine::Schema<UINavActionComposite>& p_schema);
    static UINavActionComposite& CreateActionComposite(engine::Object& p_object,
                                                       std::vector<UINavActionSlot> p_children, bool p_consume,
                                                       bool p_stopOnChildConsume);

private:
    bool DoExecute(UINavContext& p_context) override;

    bool m_stopOnChildConsumeEvent = false;
    std::vector<UINavActionSlot> m_childActions;
};

/// Lets a button or a clip event run a navigation action.
class UINavActionExecuter : public engine::Component {
public:
    static void Describe(engine::Schema<UINavActionExecuter>& p_schema);

    void ExecuteAction();
    bool TargetActionConsumesEvent() const { return m_targetAction->ConsumeEvent(); }
    engine::Handle<UINavContext> ActiveContext() const { return m_activeContext; }
    void SetActiveContext(engine::Handle<UINavContext> p_context) { m_activeContext = p_context; }

private:
    engine::Handle<UINavAction> m_targetAction;
    engine::Handle<UINavContext> m_activeContext;
};

}  // namespace velmora
