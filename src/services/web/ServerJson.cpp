/*
 * Parses a server's JSON text and limits its nesting; malformed text and excess depth both reach
 * the caller as an exception.
 */
#include "services/web/ServerJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int kDeepestNesting = 64;

bool IsWithinDepth(const nlohmann::json& p_value, int p_depth) {
    const auto fits = [p_depth](const nlohmann::json& p_child) { return IsWithinDepth(p_child, p_depth - 1); };
    // With a limit of 64, 64 arrays inside one another pass; a 65th is met at depth 0 and refused,
    // even when empty.
    return !p_value.is_structured() || (p_depth > 0 && std::all_of(p_value.begin(), p_value.end(), fits));
}

}  // namespace

nlohmann::json ParseServerJson(std::string_view p_text) {
    nlohmann::json value = nlohmann::json::parse(p_text);
    if (!IsWithinDepth(value, kDeepestNesting)) {
        throw std::runtime_error("the JSON is nested too deeply");
    }
    return value;
}

}  // namespace velmora
