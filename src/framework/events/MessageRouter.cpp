/*
 * Holds the router's parts that need no message type: the one global signal, the one listener
 * record, and the labels and log lines made from type information.
 */
#include "framework/events/MessageRouter.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"

namespace Fenwold::Messaging {

Signal<const std::any&>& MessageRouter::GlobalSignal() {
    static Signal<const std::any&> signal;
    return signal;
}

Debugging::IDebugListenersStrategy& MessageRouter::Registry() {
    // Chosen on the first call and then kept for the whole run.
    static const auto strategy = Debugging::MakeDebugListenersStrategy();
    return *strategy;
}

Debugging::DebugListenerItem MessageRouter::Label(const std::type_info& p_message, std::string_view p_class,
                                                  std::string_view p_method) {
    return {detail::NameOfType(p_message), std::string(p_class), std::string(p_method)};
}

// Reached from the constructor of a pair's `ValueListeners`, hence once per pair.
void MessageRouter::LogNewPair(const std::type_info& p_message, const std::type_info& p_param) {
    engine::LogInfo("static {},{}", engine::QualifiedTypeName(p_message), engine::QualifiedTypeName(p_param));
}

}  // namespace Fenwold::Messaging
