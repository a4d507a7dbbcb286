#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/TypeInfo.h"
#include "framework/debugging/DebugListeners.h"

namespace Fenwold::UI::Base {

/// What a state change may carry to the views that it shows. Two contexts are equal only if they are the same one.
using UIContext = std::map<std::string, std::string>;
using ContextRef = std::shared_ptr<const UIContext>;

/// The previous state of a layer that had none, and the next state of one that is cleared.
inline constexpr std::string_view EmptyStateName = "NONE";

struct StateChange {
    std::string Previous;
    std::string Next;
    int Layer = 0;
    ContextRef Context;
};

/// An event of the state machine, whose listeners a development build records for inspection.
class StateChangeEvent {
public:
    StateChangeEvent(std::string_view p_type, Debugging::IDebugListenersStrategy& p_record)
        : m_type(p_type), m_record(p_record) {}

    /// `p_method` only labels the listener in the record.
    template <class Owner, class Function>
    void Add(Owner* p_owner, Function p_function, std::string_view p_method = {}) {
        m_event.Add(p_owner, std::move(p_function));
        m_record.AddListener(Label(typeid(Owner), p_method));
    }

    template <class Owner>
    void RemoveAll(const Owner& p_owner, std::string_view p_method = {}) {
        m_event.RemoveAll(p_owner);
        m_record.RemoveListener(Label(typeid(Owner), p_method));
    }

    /// The same listeners, to be added and removed without a record.
    engine::Event<const StateChange&>& Unrecorded() { return m_event; }
    void Raise(const StateChange& p_change) const { m_event.Raise(p_change); }

private:
    Debugging::DebugListenerItem Label(const std::type_info& p_owner, std::string_view p_method) const {
        return {std::string(m_type), std::string(engine::ShortTypeName(p_owner)), std::string(p_method)};
    }

    std::string_view m_type;
    Debugging::IDebugListenersStrategy& m_record;
    engine::Event<const StateChange&> m_event;
};

}  // namespace Fenwold::UI::Base
