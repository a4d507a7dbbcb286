#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Handle.h"

namespace engine {
class EventTrigger;
class Object;
}  // namespace engine

namespace velmora {

/// Fires a screen's event triggers by name: those whose object has "_call" in its name, as they were when it was made.
class CallManager {
public:
    CallManager() = default;
    /// Of two triggers with one name, the first counts.
    explicit CallManager(const engine::Object& p_root);

    /// Fires the trigger's click and then its submit. An unknown name does nothing.
    void Call(std::string_view p_name) const;
    bool Has(std::string_view p_name) const { return m_calls.contains(p_name); }

private:
    std::map<std::string, engine::Handle<engine::EventTrigger>, std::less<>> m_calls;
};

}  // namespace velmora
