#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "ui/screens/UIStates.h"

namespace velmora {

/// The game's door to the UI state machine.
class UIStateManager {
public:
    static void ChangeState(std::string_view p_state);
    static void ChangeStateToCallToActionPopup(std::string_view p_popupId);

    static void DisableLayer(int p_layer);
    static void HidePopup() { DisableLayer(UILayers::Popup); }
    /// These two leave the debug layer alone, and raise no `OnAfterDisableLayer`.
    static void DisableAllLayers() { DisableAllLayersExcept(UILayers::None); }
    static void DisableAllLayersExcept(int p_layer);

    /// The highest layer that has a state, the debug layer aside; `UILayers::None` when there is none.
    static int GetTopActiveLayer();
    /// Empty when no layer has a state.
    static std::string GetTopActiveState();
    /// On any layer, in any case.
    static bool IsStateActive(std::string_view p_state);

    static inline engine::Event<int> OnAfterDisableLayer;
};

}  // namespace velmora
