/*
 * Hands named events from senders to listeners through one shared map from name to event. The
 * parameters are a view of the sender's own array, so a listener that needs a value later has to
 * copy it.
 */
#pragma once

#include <any>
#include <map>
#include <span>
#include <string>

#include "engine/base/Event.h"
#include "framework/util/Singleton.h"

namespace Fenwold::UI::Base {

/// Named events between the parts of a screen that know nothing of each other.
class UIEventSystem : public Pattern::Singleton::Singleton<UIEventSystem> {
public:
    using Parameters = std::span<const std::any>;
    using UIEventListener = engine::Callback<const std::string&, Parameters>;

    /// Null unless the first parameter is of that type.
    template <class Value>
    static const Value* First(Parameters p_parameters) {
        // The pointer form of any_cast gives null for another type where the reference form would
        // throw. The match is exact: an int sent is not found as a bool.
        return p_parameters.empty() ? nullptr : std::any_cast<Value>(&p_parameters.front());
    }

    void AddEventListener(const std::string& p_eventType, UIEventListener p_listener) {
        m_eventMap[p_eventType].Add(std::move(p_listener));
    }

    void RemoveEventListener(const std::string& p_eventType, const UIEventListener& p_listener) {
        m_eventMap[p_eventType].Remove(p_listener);
    }

    void DispatchEvent(const std::string& p_eventType, Parameters p_parameters) const {
        // Looking up with find keeps a name without listeners from adding an entry. An empty name
        // is never raised, even if something subscribed to it.
        if (const auto found = m_eventMap.find(p_eventType); found != m_eventMap.end() && !p_eventType.empty()) {
            found->second.Raise(p_eventType, p_parameters);
        }
    }

private:
    friend Singleton;
    UIEventSystem() = default;

    std::map<std::string, engine::Event<const std::string&, Parameters>> m_eventMap;
};

}  // namespace Fenwold::UI::Base
