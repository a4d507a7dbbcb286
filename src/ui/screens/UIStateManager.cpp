/*
 * Forwards state and layer requests to the single `UIManager` instance and answers which layer is
 * on top. It keeps no state list of its own, so answers are worked out afresh from
 * `OrderedStates`, which is indexed by layer.
 */
#include "ui/screens/UIStateManager.h"

#include "engine/base/Strings.h"
#include "services/popups/CallToActionHandler.h"
#include "ui/state/UIManager.h"

namespace velmora {

namespace {

Fenwold::UI::Base::UIManager& StateMachine() {
    return *Fenwold::UI::Base::UIManager::Instance();
}

}  // namespace

void UIStateManager::ChangeState(std::string_view p_state) {
    // Every scene load asks for this state, and the first one comes before the scene that lists the states.
    if (p_state == UIStates::OldUI && StateMachine().GetLayer(p_state) == std::nullopt) {
        StateMachine().RegisterState(UILayers::KestrixBase, p_state);
    }
    StateMachine().ChangeState(p_state);
}

// The id is stored first, so that it is in place when the state change brings up the popup.
void UIStateManager::ChangeStateToCallToActionPopup(std::string_view p_popupId) {
    CallToActionHandler::PopupIdToShow = p_popupId;
    ChangeState(UIStates::CallToActionPopUp);
}

void UIStateManager::DisableLayer(int p_layer) {
    StateMachine().DisableLayer(p_layer);
    OnAfterDisableLayer.Raise(p_layer);
}

void UIStateManager::DisableAllLayersExcept(int p_layer) {
    for (int layer = 0; layer < UILayers::Count; ++layer) {
        if (layer != p_layer) {
            StateMachine().DisableLayer(layer);
        }
    }
}

int UIStateManager::GetTopActiveLayer() {
    const std::span<const std::string> states = StateMachine().OrderedStates();
    // Scans downwards and stops at the first real state: with states on layers 1 and 5 it returns
    // 5. A blank entry and `EmptyStateName` both count as no state.
    for (int layer = UILayers::Count; layer >= 0; --layer) {
        if (!states[layer].empty() && states[layer] != Fenwold::UI::Base::EmptyStateName) {
            return layer;
        }
    }
    return UILayers::None;
}

std::string UIStateManager::GetTopActiveState() {
    const int layer = GetTopActiveLayer();
    return layer == UILayers::None ? std::string() : StateMachine().OrderedStates()[layer];
}

bool UIStateManager::IsStateActive(std::string_view p_state) {
    return std::ranges::any_of(StateMachine().OrderedStates(), [p_state](const std::string& p_current) {
        // Without the blank test, asking for an empty name would match a layer that has no state.
        return !p_current.empty() && engine::EqualsIgnoringCase(p_current, p_state);
    });
}

}  // namespace velmora
