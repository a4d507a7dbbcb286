#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

/// A list of listeners, called in the order in which they were added. A listener is dropped when its owner dies.
///
/// Anything may happen during a dispatch: a listener added then waits for the next one, a listener removed then is
/// not called, and the event itself may be destroyed. An exception from a listener ends the dispatch.
template <class... Args>
class Event {
public:
    Event() = default;
    /// Listeners stay with the event that they subscribed to: a copy starts without any.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// Adding a listener twice calls it twice.
    void Add(Callback<Args...> p_listener) {
        if (!m_state) {
            m_state = std::make_shared<State>();
        }
        m_state->DropDead();
        m_state->listeners.push_back(std::move(p_listener));
    }

    /// `Add(this, &Hud::OnLap)`, or `Add(this, [this] { ... })`.
    template <class Owner, class Function>
    void Add(Owner* p_owner, Function p_function) {
        Add(Callback<Args...>(p_owner, std::move(p_function)));
    }

    /// Removes the last listener that is equal to this one, if there is one.
    void Remove(const Callback<Args...>& p_listener) {
        if (m_state) {
            const auto found = std::find(m_state->listeners.rbegin(), m_state->listeners.rend(), p_listener);
            if (found != m_state->listeners.rend()) {
                *found = nullptr;
            }
        }
    }

    template <class Owner, class Method>
    void Remove(Owner* p_owner, Method p_method) {
        Remove(Callback<Args...>(p_owner, p_method));
    }

    void RemoveAll(const Tracked& p_owner) {
        for (std::size_t index = 0; index < Slots(); ++index) {
            if (m_state->listeners[index].BelongsTo(p_owner)) {
                m_state->listeners[index] = nullptr;
            }
        }
    }

    void Clear() {
        for (std::size_t index = 0; index < Slots(); ++index) {
            m_state->listeners[index] = nullptr;
        }
    }

    bool HasListeners() const {
        return m_state && std::any_of(m_state->listeners.begin(), m_state->listeners.end(),
                                      [](const auto& p_listener) { return static_cast<bool>(p_listener); });
    }

    void Raise(Args... p_args) const {
        if (!m_state) {
            return;
        }
        const Dispatch dispatch(m_state);
        const std::size_t count = dispatch.state->listeners.size();
        for (std::size_t index = 0; index < count; ++index) {
            dispatch.state->listeners[index](p_args...);
        }
    }

private:
    struct State {
        std::vector<Callback<Args...>> listeners;
        int dispatchDepth = 0;

        void DropDead() {
            if (dispatchDepth == 0) {
                std::erase_if(listeners, [](const auto& p_listener) { return !p_listener; });
            }
        }
    };

    struct Dispatch {
        explicit Dispatch(std::shared_ptr<State> p_state) : state(std::move(p_state)) { ++state->dispatchDepth; }
        ~Dispatch() { --state->dispatchDepth; }

        std::shared_ptr<State> state;
    };

    std::size_t Slots() const { return m_state ? m_state->listeners.size() : 0; }

    std::shared_ptr<State> m_state;
};

}  // namespace engine
