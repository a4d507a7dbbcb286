/*
 * Collects the matching triggers below a root once, inactive ones included, and later fires them
 * by their exact, full name.
 */
#include "core/util/CallManager.h"

#include "engine/base/Strings.h"
#include "engine/canvas/UiEvents.h"

namespace velmora {

CallManager::CallManager(const engine::Object& p_root) {
    for (const auto& trigger : p_root.GetAllInChildren<engine::EventTrigger>(engine::Search::IncludeInactive)) {
        if (engine::Contains(trigger->Name(), "_call")) {
            m_calls.emplace(trigger->Name(), trigger);
        }
    }
}

void CallManager::Call(std::string_view p_name) const {
    const auto found = m_calls.find(p_name);
    if (found == m_calls.end()) {
        return;
    }
    // The handle is copied and tested before each event, since what the click sets off may remove
    // the trigger before the submit.
    const engine::Handle<engine::EventTrigger> trigger = found->second;
    for (const engine::UiEvent event : {engine::UiEvent::PointerClick, engine::UiEvent::Submit}) {
        if (trigger) {
            trigger->Fire(event);
        }
    }
}

}  // namespace velmora
