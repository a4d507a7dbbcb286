/*
 * Carries pointer events over the UI event bus and turns them into animator triggers. A dispatcher
 * sends a matching event under its configured name, with the UiEvent as first parameter, and a
 * listener that subscribed to the same name on creation sets its trigger. The two meet in
 * UIEventSystem alone, so the name and the parameter's type must agree on both sides.
 * DropdownAnimatorTrigger stays off the bus and works its animator directly from the events it
 * receives.
 */
#include "ui/bus/PointerEvents.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/Schema.h"
#include "ui/bus/UIEventSystem.h"

namespace Fenwold::UI::Extension {

using Base::UIEventSystem;
using engine::UiEvent;

void PointerEventEntry::Describe(engine::Schema<PointerEventEntry>& p_schema) {
    p_schema.Field("event_type", &PointerEventEntry::EventType).Required();
    p_schema.Field("pointer_event_type", &PointerEventEntry::PointerEventType).Required();
    p_schema.Field("animation", &PointerEventEntry::Animation);
}

void PointerEventDispatcher::Describe(engine::Schema<PointerEventDispatcher>& p_schema) {
    p_schema.Field("event_list", &PointerEventDispatcher::m_eventList).Required();
}

bool PointerEventDispatcher::Handles(UiEvent p_event) const {
    return std::ranges::count(m_eventList, p_event, &PointerEventEntry::PointerEventType) > 0;
}

// An object without controls counts as interactable. With two controls of which one is disabled
// the answer is true, with both disabled it is false.
bool PointerEventDispatcher::IsInteractable() const {
    const std::vector controls = GetObject().GetAll<engine::Selectable>();
    return controls.empty() ||
           std::ranges::any_of(controls, [](const auto& p_control) { return p_control->IsInteractable(); });
}

void PointerEventDispatcher::OnUiEvent(UiEvent p_event, const engine::Pointer& /*p_pointer*/) {
    const std::any parameters[] = {p_event};
    for (const PointerEventEntry& entry : m_eventList) {
        // Rows that share a pointer event are sent one by one, under their own names. The controls
        // are asked again for each, so a listener that disables them silences the rows that
        // follow.
        if (entry.PointerEventType == p_event && IsInteractable()) {
            UIEventSystem::Instance().DispatchEvent(entry.EventType, parameters);
        }
    }
}

void PointerEventListener::Describe(engine::Schema<PointerEventListener>& p_schema) {
    p_schema.Field("event_list", &PointerEventListener::m_eventList).Required();
}

void PointerEventListener::OnCreate() {
    const engine::Handle<engine::Animator> animator = Get<engine::Animator>();
    if (!animator) {
        engine::LogError("Unable to find a Animator");
        engine::Destroy(*this);
        return;
    }
    for (const PointerEventEntry& entry : m_eventList) {
        // The row is copied into the callback. The animator is tested again when an event arrives,
        // as it may have been destroyed since creation.
        const auto onEvent = [animator, entry](const std::string&, UIEventSystem::Parameters p_parameters) {
            const UiEvent* event = UIEventSystem::First<UiEvent>(p_parameters);
            if (animator && event && *event == entry.PointerEventType && !entry.Animation.empty()) {
                animator->SetTrigger(entry.Animation);
            }
        };
        UIEventSystem::Instance().AddEventListener(entry.EventType, {this, onEvent});
    }
}

void DropdownAnimatorTrigger::Describe(engine::Schema<DropdownAnimatorTrigger>& p_schema) {
    p_schema.Field("active", &DropdownAnimatorTrigger::m_active);
    p_schema.Field("normal", &DropdownAnimatorTrigger::m_normal);
    p_schema.Field("highlight", &DropdownAnimatorTrigger::m_highlight);
    p_schema.Field("pressed", &DropdownAnimatorTrigger::m_pressed);
}

bool DropdownAnimatorTrigger::Handles(UiEvent p_event) const {
    return p_event == UiEvent::PointerEnter || p_event == UiEvent::PointerExit || p_event == UiEvent::PointerDown ||
           p_event == UiEvent::PointerClick || p_event == UiEvent::Select;
}

void DropdownAnimatorTrigger::OnUiEvent(UiEvent p_event, const engine::Pointer& /*p_pointer*/) {
    // Leaving or selecting ends both hover and press, but only selecting closes. Enter, down and
    // click lead to open; a following exit clears hover and press yet keeps the active trigger,
    // and select then brings back normal.
    const bool isReleased = p_event == UiEvent::PointerExit || p_event == UiEvent::Select;
    m_isPointerOver = !isReleased && (m_isPointerOver || p_event == UiEvent::PointerEnter);
    m_isPointerDown = !isReleased && (m_isPointerDown || p_event == UiEvent::PointerDown);
    m_isOpen = p_event != UiEvent::Select && (m_isOpen || p_event == UiEvent::PointerClick);

    // An empty name changes nothing, not even the remembered trigger.
    if (const std::string& wanted = WantedTrigger(); !wanted.empty() && wanted != m_currentTrigger) {
        m_currentTrigger = wanted;
        // Drops a routine that is still waiting, so that an outdated trigger cannot fire after the
        // newer one.
        StopAllRoutines();
        Start(StartTrigger(wanted));
    }
}

// Open outranks pressed, and pressed outranks hover.
const std::string& DropdownAnimatorTrigger::WantedTrigger() const {
    if (m_isOpen) {
        return m_active;
    }
    if (m_isPointerDown) {
        return m_pressed;
    }
    return m_isPointerOver ? m_highlight : m_normal;
}

engine::Routine DropdownAnimatorTrigger::StartTrigger(std::string p_trigger) {
    const engine::Handle<engine::Animator> animator = Get<engine::Animator>();
    // While the animator is still in the state that the trigger leads to, the trigger is held back
    // until that state has been left.
    while (animator->CurrentState().IsName(p_trigger)) {
        co_await engine::NextFrame();
    }
    animator->SetTrigger(p_trigger);
}

}  // namespace Fenwold::UI::Extension
