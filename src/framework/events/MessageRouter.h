#pragma once

#include <any>
#include <string_view>
#include <type_traits>

#include "framework/collections/Dictionaries.h"
#include "framework/debugging/DebugListeners.h"
#include "framework/events/Signal.h"

namespace Fenwold::Messaging {

/// The process-wide message bus. A message's type is the one named at the call. Main thread only.
///
///     MessageRouter::AddListener<Goal>({this, &Banner::OnGoal});                    every Goal
///     MessageRouter::AddListener<std::string>("pause", {this, &Banner::OnPause});   one value
///     MessageRouter::RaiseMessage(Goal{3});
class MessageRouter {
public:
    struct ResetMessage {};

    template <class... Values>
    using Handler = engine::Callback<const Values&...>;

    /// The two names only label the listener in `GetCurrentListeners`.
    template <class Message>
    static void AddListener(Handler<Message> p_handler, std::string_view p_class = {}, std::string_view p_method = {}) {
        TypeListeners<Message>().AddListener(std::move(p_handler));
        Registry().AddListener(Label(typeid(Message), p_class, p_method));
    }

    template <class Message>
    static void RemoveListener(const Handler<Message>& p_handler, std::string_view p_class = {},
                               std::string_view p_method = {}) {
        TypeListeners<Message>().RemoveListener(p_handler);
        Registry().RemoveListener(Label(typeid(Message), p_class, p_method));
    }

    /// Also empties the record of listeners, for every type.
    template <class Message>
    static void RemoveAllListeners() {
        TypeListeners<Message>().RemoveAllListeners();
        Registry().Clear();
    }

    /// Listens to one value: raised alone or, with a `Param` type, raised with a parameter of exactly that type.
    template <class Message, class... Param>
    static void AddListener(const Message& p_message, std::type_identity_t<Handler<Message, Param...>> p_handler) {
        auto& handlers = ValueListeners<Message, Param...>::Get().handlers.Get(p_message);
        if (std::ranges::find(handlers, p_handler) == handlers.end()) {
            handlers.push_back(std::move(p_handler));
        }
    }

    template <class Message, class... Param>
    static void RemoveListener(const Message& p_message,
                               const std::type_identity_t<Handler<Message, Param...>>& p_handler) {
        ValueListeners<Message, Param...>::Get().handlers.RemoveFromList(p_message, p_handler);
    }

    template <class Message, class... Param>
    static void RemoveAllListeners(const Message& p_message) {
        ValueListeners<Message, Param...>::Get().handlers.Get(p_message).clear();
    }

    /// Calls the type's listeners, then the value's, then the global ones.
    template <class Message>
    static void RaiseMessage(const Message& p_message) {
        TypeListeners<Message>().Dispatch(p_message);
        ValueSignal<Message>().Dispatch(p_message);
        GlobalSignal().Dispatch(std::any(p_message));
    }

    /// Only the listeners of this value with this type of parameter hear it.
    template <class Message, class Param>
    static void RaiseMessage(const Message& p_message, const Param& p_param) {
        ValueListeners<Message, Param>::Get();
        ValueSignal<Message, Param>().Dispatch(p_message, p_param);
    }

    static void AddGlobalListener(Handler<std::any> p_handler) { GlobalSignal().AddListener(std::move(p_handler)); }
    static void RemoveGlobalListener(const Handler<std::any>& p_handler) { GlobalSignal().RemoveListener(p_handler); }
    static void RemoveAllGlobalListeners() { GlobalSignal().RemoveAllListeners(); }

    /// Drops the type and one-value listeners. Global listeners, those with a parameter and the reset's own stay.
    static void Reset() { RaiseMessage(ResetMessage{}); }

    /// Null outside a development build.
    static const std::vector<Debugging::DebugListenerItem>* GetCurrentListeners() { return Registry().GetItems(); }

private:
    /// The listeners of single values. They are one listener of the value signal, so one that throws ends the walk.
    template <class Message, class... Param>
    struct ValueListeners : engine::Tracked {
        static ValueListeners& Get() {
            static ValueListeners listeners;
            return listeners;
        }

        ValueListeners() {
            if constexpr (sizeof...(Param) == 0) {
                AddListener<ResetMessage>({this, &ValueListeners::HandleReset}, "ValueListeners", "HandleReset");
            } else {
                LogNewPair(typeid(Message), typeid(Param)...);
            }
            ValueSignal<Message, Param...>().AddListener(this, &ValueListeners::OnSignalDispatched);
        }

        void HandleReset(const ResetMessage&) { handlers.clear(); }

        void OnSignalDispatched(const Message& p_message, const Param&... p_param) {
            // Looked up afresh for each call: a handler may change the list, or reset the bus.
            for (std::size_t index = 0; index < handlers.Get(p_message).size(); ++index) {
                const auto handler = handlers.Get(p_message)[index];
                handler(p_message, p_param...);
            }
        }

        DataStructures::ListDictionary<Message, Handler<Message, Param...>> handlers;
    };

    template <class Message>
    static Signal<const Message&>& TypeListeners() {
        static Signal<const Message&> signal;
        if constexpr (!std::is_same_v<Message, ResetMessage>) {
            static bool isResettable = false;
            if (!std::exchange(isResettable, true)) {
                AddListener<ResetMessage>([](const ResetMessage&) { signal.RemoveAllListeners(); }, "TypeListeners",
                                          "HandleReset");
            }
        }
        return signal;
    }

    template <class... Values>
    static Signal<const Values&...>& ValueSignal() {
        static Signal<const Values&...> signal;
        return signal;
    }

    static Signal<const std::any&>& GlobalSignal();
    static Debugging::IDebugListenersStrategy& Registry();
    static Debugging::DebugListenerItem Label(const std::type_info& p_message, std::string_view p_class,
                                              std::string_view p_method);
    static void LogNewPair(const std::type_info& p_message, const std::type_info& p_param);
};

}  // namespace Fenwold::Messaging
