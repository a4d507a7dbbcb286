/*
 * Links toggles to animators and to other toggles, over the UI event bus or directly.
 * ToggleEventDispatcher sends a toggle's new value as a bool under its event name, and the
 * listener template picks the on or off behaviour of its row and lets the derived class carry it
 * out. ToggleTrigger needs no bus and writes the value into the animator of its own object. Both
 * toggle readers take the change callback and also poll in Update.
 */
#include "ui/bus/ToggleEvents.h"

#include "engine/scene/Schema.h"
#include "ui/bus/UIEventSystem.h"

namespace Fenwold::UI::Extension {

namespace {

using Base::UIEventSystem;

constexpr std::string_view kIsOnParameter = "isOn";

// Logs the missing type by name and returns the null handle, which the caller has to test.
template <class Wanted>
engine::Handle<Wanted> GetOrComplain(const engine::Component& p_owner) {
    const engine::Handle<Wanted> found = p_owner.Get<Wanted>();
    if (!found) {
        engine::LogError("Unable to find a {}", engine::ShortTypeName(typeid(Wanted)));
    }
    return found;
}

}  // namespace

void ToggleEventDispatcher::Describe(engine::Schema<ToggleEventDispatcher>& p_schema) {
    p_schema.Field("event_type", &ToggleEventDispatcher::m_eventType).Required();
}

void ToggleEventDispatcher::OnCreate() {
    m_toggle = GetOrComplain<engine::Toggle>(*this);
    if (m_toggle) {
        // The starting value is stored and not sent, so listeners hear nothing until the toggle
        // first differs from it.
        m_isOn = m_toggle->IsOn();
        m_toggle->onValueChanged.Add(this, &ToggleEventDispatcher::OnValueChanged);
    }
}

void ToggleEventDispatcher::Update() {
    if (m_toggle) {
        OnValueChanged(m_toggle->IsOn());
    }
}

void ToggleEventDispatcher::OnValueChanged(bool p_isOn) {
    // Callback and polling both end here, and the exchange lets a change through once. With false
    // stored, a callback with true sends it; the next Update finds true stored and stays silent.
    if (std::exchange(m_isOn, p_isOn) != p_isOn) {
        const std::any parameters[] = {p_isOn};
        UIEventSystem::Instance().DispatchEvent(m_eventType, parameters);
    }
}

template <class Target, class Behavior>
void ToggleEventListener<Target, Behavior>::EventTypeListener::Describe(engine::Schema<EventTypeListener>& p_schema) {
    p_schema.Field("event_type", &EventTypeListener::EventType).Required();
    p_schema.Field("on_behavior", &EventTypeListener::OnBehavior);
    p_schema.Field("off_behavior", &EventTypeListener::OffBehavior);
}

template <class Target, class Behavior>
void ToggleEventListener<Target, Behavior>::Describe(engine::Schema<ToggleEventListener>& p_schema) {
    p_schema.Field("event_list", &ToggleEventListener::m_eventList).Required();
}

template <class Target, class Behavior>
void ToggleEventListener<Target, Behavior>::OnCreate() {
    const engine::Handle<Target> target = GetOrComplain<Target>(*this);
    if (!target) {
        // Without a target no row is subscribed, and the component removes itself.
        engine::Destroy(*this);
        return;
    }
    for (const EventTypeListener& row : m_eventList) {
        const auto onEvent = [this, target, row](const std::string&, UIEventSystem::Parameters p_parameters) {
            if (const bool* isOn = UIEventSystem::First<bool>(p_parameters); isOn && target) {
                ExecuteBehaviour(*target, *isOn ? row.OnBehavior : row.OffBehavior);
            }
        };
        UIEventSystem::Instance().AddEventListener(row.EventType, {this, onEvent});
    }
}

// The member functions are defined in this source file, so other sources, such as the one that
// registers the listeners, can link to them only through these instantiations.
template class ToggleEventListener<engine::Animator, std::string>;
template class ToggleEventListener<engine::Toggle, EToggleBehavior>;

void ToggleEventListenerOnAnimator::ExecuteBehaviour(engine::Animator& p_target, const std::string& p_behavior) {
    if (!p_behavior.empty() && p_target.IsActiveAndEnabled()) {
        p_target.SetTrigger(p_behavior);
    }
}

void ToggleEventListenerOnToggle::ExecuteBehaviour(engine::Toggle& p_target, const EToggleBehavior& p_behavior) {
    // NONE leaves the target as it is. A row with OFF for on and ON for off makes the target the
    // opposite of the sender.
    if (p_behavior != EToggleBehavior::NONE) {
        p_target.SetOn(p_behavior == EToggleBehavior::ON);
    }
}

void ToggleTrigger::OnCreate() {
    m_toggle = GetOrComplain<engine::Toggle>(*this);
    m_animator = m_toggle ? GetOrComplain<engine::Animator>(*this) : nullptr;
    if (m_animator && !m_animator->HasParameter(kIsOnParameter)) {
        engine::LogError("Could not find IsOn parameter on animator");
        // With the handle reset, OnValueChanged does nothing, so the missing parameter is reported
        // once and not at each Update.
        m_animator.Reset();
    }
    if (m_animator) {
        m_toggle->onValueChanged.Add(this, &ToggleTrigger::OnValueChanged);
    }
}

void ToggleTrigger::Update() {
    if (m_toggle) {
        OnValueChanged(m_toggle->IsOn());
    }
}

void ToggleTrigger::OnValueChanged(bool p_isOn) {
    if (m_animator) {
        m_animator->SetBool(kIsOnParameter, p_isOn);
    }
}

}  // namespace Fenwold::UI::Extension
