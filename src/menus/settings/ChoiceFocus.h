#pragma once

#include "engine/canvas/Controls.h"
#include "ui/navigation/UINavContext.h"

namespace velmora {

/// Switches on the toggle of a stored choice, and gives it the focus of the screen that it is on.
inline void ShowChoice(engine::Toggle& p_toggle) {
    p_toggle.SetOnWithoutNotifying(true);
    if (const engine::Handle<engine::ToggleGroup> group = p_toggle.GetGroup()) {
        group->NotifyToggleOn(p_toggle);
    }
    if (const engine::Handle<UINavContext> context = p_toggle.GetObject().GetInParents<UINavContext>()) {
        context->SetInitialControl(p_toggle.Get<UINavControl>());
        context->SetActiveControl(p_toggle.Get<UINavControl>());
    }
}

}  // namespace velmora
