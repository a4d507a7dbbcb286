#pragma once

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Enum.h"

namespace Fenwold::Messaging {

namespace detail {

void WarnOfAddDuringDispatch();
void ReportListenerError(const std::type_info* p_target, const std::vector<std::string>& p_arguments,
                         const std::exception& p_error);
std::string NameOfType(const std::type_info& p_type);

/// An argument as an error report shows it.
template <class Value>
std::string ToText(const Value& p_value) {
    if constexpr (std::is_convertible_v<Value, std::string_view>) {
        return std::string(p_value);
    } else if constexpr (std::is_arithmetic_v<Value>) {
        return std::to_string(p_value);
    } else {
        return NameOfType(typeid(Value));
    }
}

}  // namespace detail

/// The listener lists of a signal. Unlike an `engine::Event` it holds a listener at most once, can hold one for the
/// next dispatch only, and calls a listener that is added during a dispatch in that same dispatch.
template <class Action>
class BaseSignal {
public:
    virtual ~BaseSignal() = default;

    void AddListener(Action p_callback) { AddUnique(Listeners, {std::move(p_callback)}); }
    void AddOnce(Action p_callback) { AddUnique(OnceListeners, {std::move(p_callback)}); }

    /// These forms let an error report name the listener's class.
    template <class Owner, class Function>
    void AddListener(Owner* p_owner, Function p_function) {
        AddUnique(Listeners, {Action(p_owner, std::move(p_function)), &typeid(*p_owner)});
    }
    template <class Owner, class Function>
    void AddOnce(Owner* p_owner, Function p_function) {
        AddUnique(OnceListeners, {Action(p_owner, std::move(p_function)), &typeid(*p_owner)});
    }

    /// During a dispatch the listener is silenced at once, and leaves the list when the outermost dispatch ends.
    void RemoveListener(const Action& p_callback) {
        if (!IsRaisingMessage()) {
            Erase(p_callback);
        } else if (ShouldCallListener(p_callback)) {
            m_pendingRemovals.push_back(p_callback);
        }
    }
    template <class Owner, class Method>
    void RemoveListener(Owner* p_owner, Method p_method) {
        RemoveListener(Action(p_owner, p_method));
    }

    /// Leaves the once-listeners in place.
    void RemoveAllListeners() {
        for (const Listener& listener : std::vector(Listeners)) {
            RemoveListener(listener.callback);
        }
    }

    virtual std::vector<const std::type_info*> GetTypes() const = 0;

protected:
    struct Listener {
        Action callback;
        const std::type_info* target = nullptr;
    };

    bool ShouldCallListener(const Action& p_callback) const {
        return std::ranges::find(m_pendingRemovals, p_callback) == m_pendingRemovals.end();
    }

    void BeforeDispatch() { ++m_raiseMessageCount; }

    void AfterDispatch() {
        OnceListeners.clear();
        if (--m_raiseMessageCount > 0) {
            return;
        }
        for (const Action& callback : m_pendingRemovals) {
            Erase(callback);
        }
        m_pendingRemovals.clear();
        std::erase_if(Listeners, [](const Listener& p_listener) { return !p_listener.callback; });
    }

    std::vector<Listener> Listeners;
    std::vector<Listener> OnceListeners;

private:
    bool IsRaisingMessage() const { return m_raiseMessageCount > 0; }

    void AddUnique(std::vector<Listener>& p_listeners, Listener p_listener) {
        if (IsRaisingMessage()) {
            detail::WarnOfAddDuringDispatch();
        }
        if (std::ranges::find(p_listeners, p_listener.callback, &Listener::callback) == p_listeners.end()) {
            p_listeners.push_back(std::move(p_listener));
        }
    }

    void Erase(const Action& p_callback) {
        std::erase_if(Listeners, [&](const Listener& p_listener) { return p_listener.callback == p_callback; });
    }

    std::vector<Action> m_pendingRemovals;
    int m_raiseMessageCount = 0;
};

/// A typed list of listeners. One that throws is reported, and the dispatch goes on with the next.
template <class... Args>
class Signal : public BaseSignal<engine::Callback<Args...>> {
public:
    void Dispatch(const Args&... p_arguments) {
        this->BeforeDispatch();
        Call(this->Listeners, p_arguments...);
        Call(this->OnceListeners, p_arguments...);
        this->AfterDispatch();
    }

    std::vector<const std::type_info*> GetTypes() const override { return {&typeid(Args)...}; }

private:
    void Call(const auto& p_listeners, const Args&... p_arguments) {
        // By index and by copy: a listener may make the list grow.
        for (std::size_t index = 0; index < p_listeners.size(); ++index) {
            const auto listener = p_listeners[index];  // NOLINT(performance-unnecessary-copy-initialization)
            try {
                if (this->ShouldCallListener(listener.callback)) {
                    listener.callback(p_arguments...);
                }
            } catch (const std::exception& error) {
                detail::ReportListenerError(listener.target, {detail::ToText(p_arguments)...}, error);
            }
        }
    }
};

}  // namespace Fenwold::Messaging
