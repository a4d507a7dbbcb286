/*
 * Delivers an event to the listening components of one object, keeps the single selected object,
 * and lets an `EventTrigger` turn events into bound actions and code callbacks. `Send` and
 * `Handles` apply the same test, so an object found by `Handles` has a listener for `Send` to
 * reach. Nothing here passes an event on to parents; the caller picks the object.
 */
#include "engine/canvas/UiEvents.h"

#include "engine/canvas/Controls.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

// Indexed by the value of `UiEvent`, so the order must match the enum.
constexpr std::array<std::string_view, kUiEventCount> kFieldNames = {
    "on_enter", "on_exit",     "on_down",   "on_up",     "on_click",    "on_begin_drag",
    "on_drag",  "on_end_drag", "on_scroll", "on_select", "on_deselect", "on_submit"};

Handle<Object> g_selected;

// A component that is inactive or disabled counts as not listening, so a search for a handler
// passes over it.
UiListener* AsListenerFor(Component& p_component, UiEvent p_event) {
    auto* listener = dynamic_cast<UiListener*>(&p_component);
    return listener != nullptr && p_component.IsActiveAndEnabled() && listener->Handles(p_event) ? listener : nullptr;
}

// These events end something that an earlier event began.
bool IsRelease(UiEvent p_event) {
    return p_event == UiEvent::PointerUp || p_event == UiEvent::PointerExit || p_event == UiEvent::EndDrag ||
           p_event == UiEvent::Deselect;
}

}  // namespace

void UiEvents::Send(Object& p_object, UiEvent p_event, const Pointer& p_pointer) {
    // Chosen beforehand, so that a listener that hides the object does not keep the event from the others.
    std::vector<Handle<UiListener>> listeners;
    for (const std::unique_ptr<Component>& component : p_object.Components()) {
        if (UiListener* listener = AsListenerFor(*component, p_event)) {
            listeners.emplace_back(listener, component->GetLifetime());
        }
    }
    // Copied, because a listener may destroy the object before a later failure is logged.
    const std::string name = p_object.Name();
    for (const Handle<UiListener>& listener : listeners) {
        // Inside the loop, so one listener's exception is logged and the rest still get the event.
        try {
            // An earlier listener may have destroyed this one.
            if (listener) {
                listener->OnUiEvent(p_event, p_pointer);
            }
        } catch (const std::exception& error) {
            LogError("{} on \"{}\" failed: {}", EnumName(p_event), name, error.what());
        }
    }
}

bool UiEvents::Handles(const Object& p_object, UiEvent p_event) {
    return std::ranges::any_of(p_object.Components(), [&](const std::unique_ptr<Component>& p_component) {
        return AsListenerFor(*p_component, p_event) != nullptr;
    });
}

Handle<Object> UiEvents::Selected() {
    return g_selected;
}

void UiEvents::Select(Handle<Object> p_object) {
    if (p_object == g_selected) {
        return;
    }
    // The selection changes before `Deselect` goes out, so a listener that asks for `Selected`
    // sees the new object. Selecting null only deselects.
    if (const Handle<Object> previous = std::exchange(g_selected, p_object)) {
        Send(*previous, UiEvent::Deselect);
    }
    // A `Deselect` listener may have selected something else, and then this object must not be
    // told that it is selected.
    if (p_object && p_object == g_selected) {
        Send(*p_object, UiEvent::Select);
    }
}

void EventTrigger::Describe(Schema<EventTrigger>& p_schema) {
    for (std::size_t index = 0; index < kUiEventCount; ++index) {
        p_schema.Property(
            kFieldNames.at(index), [index](const EventTrigger& p_trigger) { return p_trigger.m_actions.at(index); },
            [index](EventTrigger& p_trigger, Action p_action) { p_trigger.m_actions.at(index) = std::move(p_action); });
    }
    p_schema.Method("Click", &EventTrigger::Click);
    p_schema.Method("Submit", &EventTrigger::Submit);
}

// The bound action runs before the callbacks added in code.
void EventTrigger::Fire(UiEvent p_event) {
    BoundTo(p_event).Invoke();
    On(p_event).Raise();
}

// The bound action is only masked by its bit and stays in `m_actions`, while the code callbacks
// are removed.
void EventTrigger::Clear(UiEvent p_event) {
    m_cleared.set(static_cast<std::size_t>(p_event));
    On(p_event).Clear();
}

void EventTrigger::Clear() {
    for (std::size_t index = 0; index < kUiEventCount; ++index) {
        Clear(static_cast<UiEvent>(index));
    }
}

const Action& EventTrigger::BoundTo(UiEvent p_event) const {
    // Static, so that a cleared event can return a reference that outlives the call.
    static const Action nothing;
    const auto index = static_cast<std::size_t>(p_event);
    return m_cleared.test(index) ? nothing : m_actions.at(index);
}

// An event with neither an action nor a callback is not handled, so the pointer's search goes on
// to the parents.
bool EventTrigger::Handles(UiEvent p_event) const {
    return !BoundTo(p_event).IsEmpty() || m_listeners.at(static_cast<std::size_t>(p_event)).HasListeners();
}

void EventTrigger::OnUiEvent(UiEvent p_event, const Pointer& /*p_pointer*/) {
    const Handle<Selectable> control = Get<Selectable>();
    // A control that cannot be used still gets the events that end a press, hover, drag or
    // selection, so whatever began before it was turned off can finish. Without a `Selectable`,
    // every event fires.
    if (!control || control->IsInteractable() || IsRelease(p_event)) {
        Fire(p_event);
    }
}

}  // namespace engine
