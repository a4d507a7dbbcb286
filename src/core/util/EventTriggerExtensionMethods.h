/*
 * Adds, removes and clears several callbacks or event types of a trigger in one call. The
 * trigger's handle is tested in each round, so a missing one turns the whole call into a no-op.
 */
#pragma once

#include <initializer_list>

#include "engine/canvas/UiEvents.h"

/// A missing trigger is nothing to do.
namespace velmora::EventTriggerExtensionMethods {

using Trigger = engine::Handle<engine::EventTrigger>;
using Callbacks = std::initializer_list<engine::Callback<>>;

/// Empty callbacks are skipped.
inline void AddTrigger(Trigger p_trigger, engine::UiEvent p_type, Callbacks p_onTrigger) {
    for (const engine::Callback<>& callback : p_onTrigger) {
        if (p_trigger && callback) {
            p_trigger->On(p_type).Add(callback);
        }
    }
}

inline void RemoveTrigger(Trigger p_trigger, engine::UiEvent p_type, Callbacks p_onTrigger) {
    for (const engine::Callback<>& callback : p_onTrigger) {
        // Empty callbacks need no test here, because AddTrigger never adds one.
        if (p_trigger) {
            p_trigger->On(p_type).Remove(callback);
        }
    }
}

inline void ClearTriggers(Trigger p_trigger, std::initializer_list<engine::UiEvent> p_types) {
    for (const engine::UiEvent type : p_types) {
        if (p_trigger) {
            p_trigger->Clear(type);
        }
    }
}

}  // namespace velmora::EventTriggerExtensionMethods
