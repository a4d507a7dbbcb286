#pragma once

#include <algorithm>
#include <typeindex>
#include <vector>

#include "engine/base/Callback.h"

namespace Fenwold::Utilities {

/// A light signal: lasting listeners, then those for one dispatch, each listed at most once. A dispatch calls the list
/// as it stood when its turn came, and an exception from a listener reaches the caller.
template <class... Args>
class FenwoldSignal {
public:
    using Listener = engine::Callback<Args...>;

    void AddListener(Listener p_callback) { AddUnique(m_listener, std::move(p_callback)); }
    void AddOnce(Listener p_callback) { AddUnique(m_onceListener, std::move(p_callback)); }
    /// A listener added with `AddOnce` stays.
    void RemoveListener(const Listener& p_callback) { std::erase(m_listener, p_callback); }

    void Dispatch(Args... p_arguments) {
        CallEach(m_listener, p_arguments...);
        CallEach(m_onceListener, p_arguments...);
        m_onceListener.clear();
    }

    static std::vector<std::type_index> GetTypes() { return {typeid(Args)...}; }

private:
    static void AddUnique(std::vector<Listener>& p_listeners, Listener p_callback) {
        if (std::ranges::find(p_listeners, p_callback) == p_listeners.end()) {
            p_listeners.push_back(std::move(p_callback));
        }
    }

    static void CallEach(const std::vector<Listener> p_snapshot, Args... p_arguments) {
        for (const Listener& listener : p_snapshot) {
            listener(p_arguments...);
        }
    }

    std::vector<Listener> m_listener;
    std::vector<Listener> m_onceListener;
};

}  // namespace Fenwold::Utilities
