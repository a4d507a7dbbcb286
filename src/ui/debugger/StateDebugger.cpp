/*
 * Fills and works the panel that lists the UI states by layer. The controller listens for state
 * changes, groups the possible states by layer and has the view configure one row for each, which
 * in turn configures one toggle per state and one for clearing the layer. A pressed toggle goes to
 * UIManager, whose change notice brings the controller back to refresh the rows. Rows and toggles
 * are kept by layer and by state name, so a refresh reuses them.
 */
#include "ui/debugger/StateDebugger.h"

#include "engine/assets/CheckReport.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "ui/state/ViewConfiguration.h"

namespace Fenwold::UI::Debugger {

namespace {

using Base::UIManager;

/// Shows the copy of the template that is kept in the slot, making it beside the template if need be.
template <class Part>
Part& ShowCopy(engine::Handle<Part>& p_slot, const Part& p_template) {
    if (!p_slot) {
        p_slot = engine::Instantiate(p_template, p_template.GetObject().Parent());
    }
    // Needed for a new copy, whose template is switched off, and for a kept one that was hidden
    // since.
    p_slot->GetObject().SetActive(true);
    return *p_slot;
}

}  // namespace

void StateDebugComponent::Describe(engine::Schema<StateDebugComponent>& p_schema) {
    p_schema.Field("state_toggle", &StateDebugComponent::m_stateToggle).Required();
    p_schema.Field("button_text", &StateDebugComponent::m_buttonText);
    p_schema.Field("on_button_text_change", &StateDebugComponent::m_onButtonTextChange);
}

void StateDebugComponent::Check(engine::CheckReport& p_report) const {
    // Either way of showing the label will do: a text component or an action that takes the
    // string.
    if (!m_buttonText && m_onButtonTextChange.IsEmpty()) {
        p_report.Add(Where(), "State Text not serialized");
    }
}

void StateDebugComponent::Config(int p_layer, const std::string& p_text, bool p_isCurrent) {
    if (m_buttonText) {
        m_buttonText->SetText(p_text);
    }
    m_onButtonTextChange.Invoke(p_text);
    // Config runs again at each refresh. Without this the handlers would pile up, and one press
    // would act several times, also with layers or texts from earlier calls.
    m_stateToggle->onValueChanged.RemoveAll(*this);
    m_stateToggle->SetOnWithoutNotifying(p_isCurrent);
    // Only switching on acts. The layer and text are captured by value, as the caller's string may
    // be gone by the time of the press.
    m_stateToggle->onValueChanged.Add(this, [this, p_layer, p_text](bool p_on) {
        if (p_on) {
            OnPressed(p_layer, p_text);
        }
    });
}

void ChangeStateDebugComponent::OnPressed(int /*p_layer*/, const std::string& p_text) {
    UIManager::Instance()->ChangeState(p_text);
}

void DisableLayerDebugComponent::OnPressed(int p_layer, const std::string& /*p_text*/) {
    UIManager::Instance()->DisableLayer(p_layer);
}

void LayerDebugComponent::Describe(engine::Schema<LayerDebugComponent>& p_schema) {
    p_schema.Field("title_text", &LayerDebugComponent::m_titleText);
    p_schema.Field("on_title_change", &LayerDebugComponent::m_onTitleChange);
    p_schema.Field("disable_layer_toggle", &LayerDebugComponent::m_disableLayerToggle).Required();
    p_schema.Field("state_template", &LayerDebugComponent::m_stateTemplate).Required();
}

void LayerDebugComponent::Config(int p_layer, const std::vector<std::string>& p_states, std::string_view p_current) {
    const std::string title = fmt::format("Layer {}", p_layer);
    if (m_titleText) {
        m_titleText->SetText(title);
    }
    m_onTitleChange.Invoke(title);
    // The clearing toggle shows as on when the current state is none of this layer's. With states
    // A and B and B current, the count is 1, so it is off and B's toggle is on.
    m_disableLayerToggle->Config(p_layer, title, std::ranges::count(p_states, p_current) == 0);
    for (const std::string& state : p_states) {
        ShowCopy(m_stateToggles[state], *m_stateTemplate).Config(p_layer, state, state == p_current);
    }
}

void LayerDebugComponent::ClearStates() {
    for (const auto& [state, toggle] : m_stateToggles) {
        toggle->GetObject().SetActive(false);
    }
}

void LayerDebugComponent::Check(engine::CheckReport& p_report) const {
    if (!m_titleText && m_onTitleChange.IsEmpty()) {
        p_report.Add(Where(), "Title not serialized");
    }
}

StateDebuggerController::StateDebuggerController() {
    // After the base's own listener, so that the view already counts as shown in the change that opens it.
    UIManager::Instance()->OnAfterViewStateChange.Add(this, [this](const Base::StateChange&) { PopulateView(); });
}

void StateDebuggerController::DisableController() {
    BaseController::DisableController();
    // The listener captures this controller, so it must not outlive it on the manager.
    UIManager::Instance()->OnAfterViewStateChange.RemoveAll(*this);
}

void StateDebuggerController::ShowMe() {
    UIManager::Instance()->ChangeState(UIManager::DebugState);
}

void StateDebuggerController::HideMe() {
    UIManager::Instance()->DisableLayer(UIManager::DebugLayerIndex);
}

void StateDebuggerController::RegisterView(Base::AbstractView& p_view) {
    std::vector<std::string>& showStates = p_view.Configuration().ShowOnStateList;
    // The debug state is put into the view's own list before the base registers the view, and the
    // test keeps a second registration from adding it twice.
    if (std::ranges::count(showStates, UIManager::DebugState) == 0) {
        showStates.emplace_back(UIManager::DebugState);
    }
    BaseController::RegisterView(p_view);
    // Covers a view that is already visible when it registers, with no state change to follow.
    PopulateView();
}

void StateDebuggerController::OnHide(Base::AbstractView& /*p_view*/) {
    GetView<StateDebuggerView>()->ClearLayers();
}

void StateDebuggerController::PopulateView() const {
    // A hidden panel is left alone. The change that shows it fills it.
    if (!IsViewVisible()) {
        return;
    }
    const UIManager& manager = *UIManager::Instance();
    // Turns the map from state to layer around: A in 0, B in 1 and C in 0 become 0 with A and C,
    // and 1 with B. Layers come out in ascending order.
    std::map<int, std::vector<std::string>> statesByLayer;
    for (const auto& [state, layer] : manager.PossibleStateMap()) {
        statesByLayer[layer].push_back(state);
    }
    for (const auto& [layer, states] : statesByLayer) {
        GetView<StateDebuggerView>()->CreateLayer(layer, states, manager.OrderedStates()[layer]);
    }
}

void StateDebuggerView::Describe(engine::Schema<StateDebuggerView>& p_schema) {
    p_schema.Base<Base::AbstractView>();
    p_schema.Field("layer_template", &StateDebuggerView::m_layerTemplate).Required();
    // Both are static functions of the controller, so the calls need nothing from the view itself.
    p_schema.Method("ShowDebug", &StateDebuggerController::ShowMe);
    p_schema.Method("HideDebug", &StateDebuggerController::HideMe);
}

void StateDebuggerView::CreateLayer(int p_layer, const std::vector<std::string>& p_states, std::string_view p_current) {
    ShowCopy(m_rows[p_layer], *m_layerTemplate).Config(p_layer, p_states, p_current);
}

void StateDebuggerView::ClearLayers() {
    // Rows are switched off and stay in the map, where CreateLayer finds them again.
    for (const auto& [layer, row] : m_rows) {
        row->GetObject().SetActive(false);
    }
}

}  // namespace Fenwold::UI::Debugger
