/*
 * Holds one current state and one context for each layer and announces their changes. ChangeState
 * checks a request, finds the layer of the state and raises one event before and one after storing
 * it; controllers listen to both and move their views. A request that arrives during a layer's
 * cooldown is parked there until Update replays it. When scenes load or unload, missing views are
 * pruned and controllers left without a view are dropped.
 */
#include "ui/state/UIManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "ui/state/BaseController.h"

namespace Fenwold::UI::Base {

namespace {

bool IsLayer(int p_layer) {
    return p_layer >= 0 && p_layer < UIManager::MaxLayerCount;
}

}  // namespace

UIManager::UIManager() {
    UseDefaultUIStateValidator();
}

UIManager::~UIManager() = default;

engine::Handle<UIManager> UIManager::Instance() {
    static engine::Handle<UIManager> instance;
    // Creates the object on first use, and again if the handle has become empty.
    if (!instance) {
        instance = engine::Object::Create("UIManager").Add<UIManager>();
    }
    return instance;
}

void UIManager::OnCreate() {
    // States and controllers outlive a scene, but its views may not, hence the check after each
    // load and unload.
    engine::KeepAcrossScenes(GetObject());
    engine::Scenes::onLoaded.Add(this, [this](engine::Scene&, engine::LoadMode) { CheckRegisteredViews(); });
    engine::Scenes::onUnloaded.Add(this, [this](const std::string&) { CheckRegisteredViews(); });
}

void UIManager::RegisterState(int p_layer, std::string_view p_state) {
    // The first registration wins: Home on layer 0 and then on layer 2 gives a warning and stays
    // on 0, while a repeat on layer 0 passes silently.
    const std::optional<int> known = GetLayer(p_state);
    if (!IsLayer(p_layer)) {
        engine::LogWarning("Cant register {} in layer {}, layers go from 0 to {}", p_state, p_layer, MaxLayerCount - 1);
    } else if (!known) {
        m_possibleStates.emplace_back(p_state, p_layer);
    } else if (*known != p_layer) {
        engine::LogWarning("Cant register {} in layer {}, it was already registered in layer {}", p_state, p_layer,
                           *known);
    }
}

void UIManager::IncludeDebugStates() {
    // LateUpdate calls this every time, and the flag lets only the first call register.
    if (!std::exchange(m_includedDebugStates, true)) {
        RegisterState(DebugLayerIndex, DebugState);
    }
}

std::optional<int> UIManager::GetLayer(std::string_view p_state) const {
    const auto found = std::ranges::find(m_possibleStates, p_state, &std::pair<std::string, int>::first);
    return found == m_possibleStates.end() ? std::nullopt : std::optional(found->second);
}

void UIManager::ChangeState(std::string_view p_state, bool p_force, ContextRef p_context) {
    // A copy, because the parameter is just a view and the text is later moved into the change or
    // the queue.
    std::string target(p_state);
    if (!m_validator->ValidateState(m_currentStates, target)) {
        engine::LogWarning("STATE NOT VALID: {}", target);
        return;
    }
    // The request is dropped here, not queued, and p_force makes no difference.
    if (m_blockStateChangeDuringTransitions && IsAnyViewHiding()) {
        return;
    }
    const std::optional<int> layer = GetLayer(target);
    if (!layer) {
        engine::LogWarning("STATE NOT FOUND: {}", target);
        return;
    }

    std::string& current = m_currentStates.at(*layer);
    std::optional<Cooldown>& cooldown = m_cooldowns.at(*layer);
    // Lets the change name NONE as its previous state instead of an empty string.
    if (current.empty()) {
        current = EmptyStateName;
    }
    // The same state with another context also counts as a change.
    if (current != target || m_currentContexts.at(*layer) != p_context) {
        if (cooldown && !p_force) {
            // The latest request replaces an earlier one. With a cooldown of 0.5 seconds after
            // Home, asking for Shop at 0.1 and Map at 0.2 leads to Map.
            cooldown->queuedState = std::move(target);
            return;
        }
        const StateChange change{current, std::move(target), *layer, std::move(p_context)};
        // The first event goes out while the old state is still current, which BaseController
        // relies on to work out the states of the other layers. The second finds the new state in
        // place.
        NotifyViewStateWillChange(change);
        current = change.Next;
        m_currentContexts.at(*layer) = change.Context;
        NotifyViewStateChanged(change);
        // A running cooldown is restarted and keeps its queued state. Since this follows the
        // events, listeners reacting to them are not held up by a cooldown that this change has
        // yet to start.
        if (m_stateChangeCooldown > 0.0f) {
            (cooldown ? *cooldown : cooldown.emplace()).secondsLeft = m_stateChangeCooldown;
        }
    }
    CheckAllRegisteredViews();
}

void UIManager::DisableLayer(int p_layer, ContextRef p_context) {
    if (!IsLayer(p_layer) || m_currentStates[p_layer].empty()) {
        return;
    }
    // The previous name is copied before the layer is cleared. Validator, cooldown and transition
    // block are not consulted here.
    const StateChange change{m_currentStates[p_layer], std::string(EmptyStateName), p_layer, std::move(p_context)};
    NotifyViewStateWillChange(change);
    m_currentStates[p_layer].clear();
    m_currentContexts[p_layer].reset();
    NotifyViewStateChanged(change);
}

std::vector<std::string> UIManager::CurrentStates() const {
    std::vector<std::string> states;
    GetCurrentStatesNonAlloc(states);
    return states;
}

void UIManager::GetCurrentStatesNonAlloc(std::vector<std::string>& p_states) const {
    // Appends without clearing the list, in layer order and without the empty layers.
    std::ranges::remove_copy(m_currentStates, std::back_inserter(p_states), std::string());
}

bool UIManager::IsCurrent(std::string_view p_state) const {
    // Layers without a state hold an empty string, so an empty name would otherwise match them.
    return !p_state.empty() && std::ranges::find(m_currentStates, p_state) != m_currentStates.end();
}

std::vector<std::pair<std::string, ContextRef>> UIManager::CurrentStateContextMap() const {
    std::vector<std::pair<std::string, ContextRef>> entries;
    for (int layer = 0; layer < MaxLayerCount; ++layer) {
        if (!m_currentStates[layer].empty()) {
            entries.emplace_back(m_currentStates[layer], m_currentContexts[layer]);
        }
    }
    return entries;
}

void UIManager::SetUIStateValidator(std::shared_ptr<IUIStateValidator> p_validator) {
    // Refusing null keeps the earlier validator, which ChangeState uses without a test.
    if (!p_validator) {
        engine::LogWarning("uiStateValidator can't be null.");
        return;
    }
    m_validator = std::move(p_validator);
}

void UIManager::UseDefaultUIStateValidator() {
    m_validator = std::make_shared<DefaultUIStateValidator>();
}

BaseController* UIManager::FindController(std::type_index p_type) const {
    const auto found =
        std::ranges::find_if(m_controllers, [&](const auto& p_entry) { return p_entry.first == p_type; });
    return found == m_controllers.end() ? nullptr : found->second.get();
}

bool UIManager::IsAnyViewHiding() const {
    return std::ranges::any_of(m_controllers, [](const auto& p_entry) { return p_entry.second->IsViewHiding(); });
}

void UIManager::CheckAllRegisteredViews() {
    for (const auto& [type, controller] : m_controllers) {
        controller->RemoveMissingViews();
    }
}

void UIManager::CheckRegisteredViews() {
    // Pruning comes first, because HasRegisteredView also counts handles whose view is gone. Idle
    // controllers are then disabled, so that they stop listening before the erase drops them.
    CheckAllRegisteredViews();
    const auto isIdle = [](const auto& p_entry) { return !p_entry.second->HasRegisteredView(); };
    for (const auto& entry : m_controllers) {
        if (isIdle(entry)) {
            entry.second->DisableController();
        }
    }
    std::erase_if(m_controllers, isIdle);
}

void UIManager::Update() {
    for (std::optional<Cooldown>& cooldown : m_cooldowns) {
        if (cooldown && (cooldown->secondsLeft -= engine::kStepSeconds) < 0.0f) {
            // The slot is emptied before the request is replayed, so ChangeState starts a fresh
            // cooldown. With 0.03 seconds left and steps of 0.02, the second step goes below 0 and
            // ends it.
            if (const std::optional<std::string> queued = std::exchange(cooldown, std::nullopt)->queuedState) {
                ChangeState(*queued, true);
            }
        }
    }
}

void UIManager::LateUpdate() {
    // Must precede the key test, as ChangeState turns down a state without a layer.
    IncludeDebugStates();
    if (engine::Input::WasPressed(engine::Key::LeftBracket) || engine::Input::WasPressed(engine::Key::RightBracket)) {
        if (IsCurrent(DebugState)) {
            DisableLayer(DebugLayerIndex);
        } else {
            ChangeState(DebugState);
        }
    }
}

}  // namespace Fenwold::UI::Base
