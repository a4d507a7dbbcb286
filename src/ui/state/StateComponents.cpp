/*
 * Turns clicks, and for some components being switched on, into requests to the UIManager to
 * change a state or clear a layer. Apart from the one that clears layers, the components also
 * listen to OnAfterViewStateChange and build up a memory from it: the last listed state, a
 * numbered record of departures, or a stack. Execute then picks its target from that memory, so
 * what a click does depends on the changes seen since OnCreate.
 */
#include "ui/state/StateComponents.h"

#include "engine/canvas/Controls.h"
#include "engine/scene/Schema.h"
#include "framework/events/MessageRouter.h"
#include "ui/state/Delay.h"

namespace Fenwold::UI::Base::Components {

void ChangeStateComponent::Describe(engine::Schema<ChangeStateComponent>& p_schema) {
    p_schema.Field("state", &ChangeStateComponent::m_state).Required();
    p_schema.Field("possible_state_list", &ChangeStateComponent::m_possibleStateList);
    p_schema.Field("dispatch_click", &ChangeStateComponent::m_dispatchClick);
    p_schema.Field("dispatch_on_enable", &ChangeStateComponent::m_dispatchOnEnable);
    p_schema.Field("force_state_sync", &ChangeStateComponent::m_forceStateSync);
    p_schema.Method("Execute", &ChangeStateComponent::Execute);
}

void ChangeStateComponent::OnCreate() {
    // Until one of the listed states is entered, a click asks for the configured state.
    m_lastState = m_state;
    UIManager::Instance()->OnAfterViewStateChange.Add(this, &ChangeStateComponent::OnAfterStateChange);
}

void ChangeStateComponent::OnEnable() {
    // While no layer has a state nothing is requested, so switching the object on cannot bring in
    // the first state.
    if (m_dispatchOnEnable && !UIManager::Instance()->CurrentStates().empty()) {
        UIManager::Instance()->ChangeState(m_lastState, false, m_lastContext);
    }
}

void ChangeStateComponent::Update() {
    const engine::Handle<engine::Toggle> toggle = m_forceStateSync ? Get<engine::Toggle>() : nullptr;
    // Acts only on a mismatch inside a toggle group: an on toggle whose state is not current
    // clears the group, and an off one whose state is current is switched on.
    if (!toggle || !toggle->GetGroup() || toggle->IsOn() == UIManager::Instance()->IsCurrent(m_lastState)) {
        return;
    }
    if (toggle->IsOn()) {
        toggle->GetGroup()->SetAllTogglesOff();
    } else {
        toggle->SetOn(true);
    }
}

void ChangeStateComponent::OnAfterStateChange(const StateChange& p_change) {
    // The entered state is remembered before the click is sent, so that Execute asks for this
    // state and not for the one before it. Entering a state outside the list leaves the memory
    // alone.
    const bool isListed = m_possibleStateList.Contains(p_change.Next);
    if (isListed) {
        m_lastState = p_change.Next;
        m_lastContext = p_change.Context;
    }
    if (m_dispatchClick && (isListed || p_change.Next == m_state)) {
        engine::UiEvents::Send(GetObject(), engine::UiEvent::PointerClick);
    }
}

bool ChangeStateComponent::Handles(engine::UiEvent p_event) const {
    return p_event == engine::UiEvent::PointerClick || p_event == engine::UiEvent::Submit;
}

void ChangeStateComponent::Execute() {
    const engine::Handle<engine::Selectable> control = Get<engine::Selectable>();
    const engine::Handle<engine::Toggle> toggle = Get<engine::Toggle>();
    // A control that is not interactable blocks the click, and so does a toggle that is off, so
    // switching a toggle off requests nothing. An object with neither passes.
    if ((!control || control->IsInteractable()) && (!toggle || toggle->IsOn())) {
        UIManager::Instance()->ChangeState(m_lastState);
    }
}

void DisableLayerComponent::Describe(engine::Schema<DisableLayerComponent>& p_schema) {
    p_schema.Field("layer", &DisableLayerComponent::m_layer).Required();
    p_schema.Field("disable_layer_on_click", &DisableLayerComponent::m_disableLayerOnClick);
    p_schema.Field("disable_layer_on_enable", &DisableLayerComponent::m_disableLayerOnEnable);
    p_schema.Field("delay_time", &DisableLayerComponent::m_delayTime);
    p_schema.Field("unscaled_time", &DisableLayerComponent::m_unscaledTime);
}

void DisableLayerComponent::OnEnable() {
    if (m_disableLayerOnEnable) {
        Start(DisableLayer());
    }
}

void DisableLayerComponent::Execute() {
    if (m_disableLayerOnClick) {
        Start(DisableLayer());
    }
}

engine::Routine DisableLayerComponent::DisableLayer() {
    // With a delay of 0 or less this does not wait. Whether the layer has anything to clear is
    // decided after the wait, by the manager.
    co_await Delay(m_delayTime, m_unscaledTime);
    UIManager::Instance()->DisableLayer(m_layer);
}

void StateFlow::Describe(engine::Schema<StateFlow>& p_schema) {
    p_schema.Field("from_state", &StateFlow::FromStateList).Required();
    p_schema.Field("to_state", &StateFlow::ToStateList).Required();
}

void StateFlowComponent::Describe(engine::Schema<StateFlowComponent>& p_schema) {
    p_schema.Field("state_flow_list", &StateFlowComponent::m_stateFlowList).Required();
}

void StateFlowComponent::OnCreate() {
    using Message = StateFlowComponentInjectStateMessage;
    UIManager::Instance()->OnAfterViewStateChange.Add(
        this, [this](const StateChange& p_change) { IncludeChangeHistory(p_change.Previous, p_change.Context); });
    // An injected state gets the newest number, and any context stored for it is replaced by none.
    Messaging::MessageRouter::AddListener<Message>(
        {this, [this](const Message& p_message) { IncludeChangeHistory(p_message.State, nullptr); }});
}

void StateFlowComponent::IncludeChangeHistory(const std::string& p_leftState, ContextRef p_context) {
    // Numbers start at 1, which leaves 0 for states that were never left. Leaving Home, Shop and
    // Home again gives Shop 2 and Home 3, so Home counts as the latest.
    m_departures[p_leftState] = {++m_stateChangeCount, std::move(p_context)};
}

void StateFlowComponent::Execute() {
    std::vector<std::string> candidates;
    for (const StateFlow& flow : m_stateFlowList) {
        if (std::ranges::any_of(flow.FromStateList.Names,
                                [](const std::string& p_state) { return UIManager::Instance()->IsCurrent(p_state); })) {
            std::ranges::copy(flow.ToStateList.Names, std::back_inserter(candidates));
        }
    }
    // Besides reporting the dead end, the return keeps the dereference of max_element below away
    // from an empty list.
    if (candidates.empty()) {
        engine::LogError("Could not find a state to go to");
        return;
    }
    // Looking a state up adds it with number 0 if it was never left. On a tie the first candidate
    // wins, so before any departure the order of the table decides.
    const std::string& chosen = *std::ranges::max_element(
        candidates, {}, [this](const std::string& p_state) { return m_departures[p_state].stamp; });
    UIManager::Instance()->ChangeState(chosen, false, m_departures[chosen].context);
}

void StateStackComponent::Describe(engine::Schema<StateStackComponent>& p_schema) {
    p_schema.Field("possible_state_list", &StateStackComponent::m_possibleStateList).Required();
}

void StateStackComponent::OnCreate() {
    UIManager::Instance()->OnAfterViewStateChange.Add(this, &StateStackComponent::OnAfterStateChange);
}

void StateStackComponent::OnAfterStateChange(const StateChange& p_change) {
    // A change made by Pop must not push the state it leaves, or two clicks would swing between
    // the same two states. After A, B and C, the stack holds A and B; a click returns to B without
    // pushing C, and the next one reaches A.
    const bool isOwnPop = m_lastRemovedState == Entry(p_change.Next, p_change.Context);
    if (m_possibleStateList.Contains(p_change.Previous) && !isOwnPop) {
        // Reads the old context before the last line stores the new one, which matters when a
        // state is entered again with another context and Previous equals Next.
        m_stack.emplace_back(p_change.Previous, m_contextOfState[p_change.Previous]);
    }
    m_lastRemovedState.reset();
    m_contextOfState[p_change.Next] = p_change.Context;
}

std::optional<StateStackComponent::Entry> StateStackComponent::Pop() {
    // Reset first, so that an empty stack yields nothing and Execute leaves the state as it is.
    m_lastRemovedState.reset();
    if (!m_stack.empty()) {
        m_lastRemovedState = std::move(m_stack.back());
        m_stack.pop_back();
    }
    return m_lastRemovedState;
}

void StateStackComponent::Execute() {
    // The entry is a copy, because OnAfterStateChange resets m_lastRemovedState while ChangeState
    // is still running.
    if (const std::optional<Entry> entry = Pop()) {
        UIManager::Instance()->ChangeState(entry->first, false, entry->second);
    }
}

}  // namespace Fenwold::UI::Base::Components
