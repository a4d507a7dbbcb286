/*
 * Prepares the UI when a scene starts, by handing the configured states, views and timing to the
 * UIManager. OnStart registers the states first, since a state can be entered only once its layer
 * is known, and then binds the views. Without ForceActiveViews the defaults are entered as the
 * views are bound; with it they wait until the hide events have accounted for the full number of
 * views. The remaining functions answer questions about the state map and check the views' state
 * names against it.
 */
#include "ui/state/UIConfiguration.h"

#include "engine/assets/CheckReport.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "ui/debugger/UIDebugStateManager.h"
#include "ui/state/AbstractView.h"
#include "ui/state/ViewConfiguration.h"

namespace Fenwold::UI::Base::Config {

namespace {

bool IsTracingLoad() {
    return Debugger::UIDebugStateManager::Instance().IsDebugEnabled(Debugger::EUIDebugState::ConfigurationLoad);
}

std::vector<std::string> AfterEmptyState(std::vector<std::string> p_states) {
    // Home and Shop become NONE, Home and Shop. The list is taken by value, so the caller's own
    // stays unchanged.
    p_states.emplace(p_states.begin(), EmptyStateName);
    return p_states;
}

}  // namespace

void StateEntry::Describe(engine::Schema<StateEntry>& p_schema) {
    p_schema.Field("layer", &StateEntry::Layer).Required();
    p_schema.Field("state_list", &StateEntry::StateList);
}

void DefaultStateEntry::Describe(engine::Schema<DefaultStateEntry>& p_schema) {
    p_schema.Field("layer", &DefaultStateEntry::Layer);
    p_schema.Field("state", &DefaultStateEntry::State).Required();
}

void UIConfiguration::Describe(engine::Schema<UIConfiguration>& p_schema) {
    p_schema.Field("state_map", &UIConfiguration::StateMap);
    p_schema.Field("default_state", &UIConfiguration::DefaultState);
    p_schema.Field("force_active_views", &UIConfiguration::ForceActiveViews);
    p_schema.Field("state_change_cooldown", &UIConfiguration::StateChangeCooldown);
    p_schema.Field("block_state_change_during_transitions", &UIConfiguration::BlockStateChangeDuringTransitions);
}

void UIConfiguration::OnStart() {
    std::vector views = GetObject().GetAllInChildren<AbstractView>(engine::Search::IncludeInactive);
    // Views below this object take precedence; the loaded scenes are searched only when there are
    // none.
    if (views.empty()) {
        views = engine::FindAllInScenes<AbstractView>(engine::Search::IncludeInactive);
    }
    // Has to be known before the binding, which can already raise hide events that are compared
    // with it.
    m_viewCount = views.size();

    UIManager& manager = *UIManager::Instance();
    for (const StateEntry& entry : StateMap) {
        for (const std::string& state : entry.StateList) {
            manager.RegisterState(entry.Layer, state);
        }
    }
    for (const engine::Handle<AbstractView>& view : views) {
        if (view) {
            BindView(*view);
        }
    }
    // At about 0 the manager keeps the cooldown that it has, while the blocking flag is passed on
    // either way. Coming after the loop, this value does not hold up defaults entered during the
    // binding.
    if (!engine::Approximately(StateChangeCooldown, 0.0f)) {
        manager.SetStateChangeCooldown(StateChangeCooldown);
    }
    manager.SetBlockStateChangeDuringTransitions(BlockStateChangeDuringTransitions);
}

void UIConfiguration::BindView(AbstractView& p_view) {
    if (!ForceActiveViews) {
        p_view.BindManager();
        // Runs again for each view bound this way. Asking for a state that is already current with
        // the same context changes nothing.
        SetDefaultState();
        return;
    }
    // Listening comes before activation and binding, so that a hide caused by either is counted.
    // Once the defaults have been entered there is nothing left to wait for.
    if (!m_initialStateSet && !StateMap.empty()) {
        p_view.VisibilityChange.Add(this, &UIConfiguration::OnVisibilityChange);
    }
    p_view.GetObject().SetActive(true);
    p_view.BindManager();
}

void UIConfiguration::SetDefaultState() {
    if (IsTracingLoad()) {
        engine::LogWarning("Trying to set default states");
    }
    m_initialStateSet = true;
    for (const DefaultStateEntry& entry : DefaultState) {
        // NONE is not looked up as a state; such an entry simply requests nothing.
        if (entry.State != EmptyStateName) {
            UIManager::Instance()->ChangeState(entry.State);
        }
    }
}

void UIConfiguration::OnVisibilityChange(AbstractView& p_view, bool p_visible) {
    if (IsTracingLoad()) {
        engine::LogWarning("View {} set as {}", p_view.Name(), p_visible);
        engine::LogWarning("View count {} hidden views {}", m_viewCount, m_hiddenViews.size());
    }
    if (p_visible) {
        return;
    }
    // The first hide is enough, so later changes of this view are no longer followed.
    p_view.VisibilityChange.Remove(this, &UIConfiguration::OnVisibilityChange);
    // Views nested in a hidden one count as hidden with it. As this is a set, one that reports its
    // own hide later does not raise the number again.
    for (const auto& view : p_view.GetObject().GetAllInChildren<AbstractView>(engine::Search::IncludeInactive)) {
        m_hiddenViews.insert(view.Get());
    }
    if (m_hiddenViews.size() == m_viewCount) {
        SetDefaultState();
    }
}

std::vector<int> UIConfiguration::GetPossibleLayers() const {
    std::vector<int> layers;
    // Gives one layer per entry, in the order of the map and with repeats: entries for 0, 1 and 1
    // give 0, 1, 1.
    std::ranges::transform(StateMap, std::back_inserter(layers), &StateEntry::Layer);
    return layers;
}

std::vector<std::string> UIConfiguration::GetPossibleStates() const {
    std::vector<std::string> states;
    for (const StateEntry& entry : StateMap) {
        std::ranges::copy(entry.StateList, std::back_inserter(states));
    }
    return states;
}

std::vector<std::string> UIConfiguration::GetPossibleStatesInLayer(int p_layer) const {
    // Several entries may share a layer, and their states are joined. A layer without entries
    // gives an empty list.
    std::vector<std::string> states;
    for (const StateEntry& entry : StateMap) {
        if (entry.Layer == p_layer) {
            std::ranges::copy(entry.StateList, std::back_inserter(states));
        }
    }
    return states;
}

std::vector<std::string> UIConfiguration::GetAllPossibleStates() const {
    return AfterEmptyState(GetPossibleStates());
}

std::vector<std::string> UIConfiguration::GetAllPossibleStatesInLayer(int p_layer) const {
    return AfterEmptyState(GetPossibleStatesInLayer(p_layer));
}

void UIConfiguration::Check(engine::CheckReport& p_report) const {
    // Layers play no part here, and NONE is reported like any unknown name unless the map lists
    // it. The search covers this object and what is below it.
    const std::vector<std::string> known = GetPossibleStates();
    for (const auto& view : GetObject().GetAllInChildren<ViewConfiguration>(engine::Search::IncludeInactive)) {
        for (const std::string& state : view->ShowOnStateList) {
            if (std::ranges::count(known, state) == 0) {
                p_report.Add(view->Where(), fmt::format("the state '{}' is not in the scene's state_map", state));
            }
        }
    }
}

}  // namespace Fenwold::UI::Base::Config
