/*
 * Does the reporting for the signal templates, which pass in type information and ready-made
 * texts, and writes it through `DebugMessenger`.
 */
#include "framework/events/Signal.h"

#include "engine/scene/TypeInfo.h"
#include "framework/debugging/DebugMessenger.h"

namespace Fenwold::Messaging::detail {

using Debugging::DebugMessenger;

void WarnOfAddDuringDispatch() {
    DebugMessenger::LogWarning(
        "[AddUnique] Trying to add a listener while calling back to handlers! This can have unintended "
        "consequences...");
}

void ReportListenerError(const std::type_info* p_target, const std::vector<std::string>& p_arguments,
                         const std::exception& p_error) {
    // Only a single argument brings the prefix: one `int` of 3 gives "[Signal] " and "(3)", while
    // no arguments give neither prefix nor brackets.
    const std::string prefix = p_arguments.size() == 1 ? "[Signal] " : "";
    // Null for a listener added as a bare callback, without an owner.
    const std::string target = p_target ? NameOfType(*p_target) : "function";
    const std::string arguments = p_arguments.empty() ? "" : "(" + engine::Join(p_arguments, ", ") + ")";
    DebugMessenger::LogErrorFormat("{0}Error calling {1}.listener{2}: {3}",
                                   {prefix, target, arguments, p_error.what()});
}

std::string NameOfType(const std::type_info& p_type) {
    return DebugMessenger::GetTypeName(p_type);
}

}  // namespace Fenwold::Messaging::detail
