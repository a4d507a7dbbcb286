#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

/// Reading JSON that the player's folder holds, which anyone may have written.
namespace engine::SafeJson {

using Value = nlohmann::ordered_json;

/// Nothing for a text that is not JSON, or is nested deeper than any save. A number too large for a double, NaN or
/// Infinity reads as a value that `IsUnreadableNumber` knows, and that is of the wrong kind for every field, so that
/// only its own value is lost.
std::optional<Value> Parse(std::string_view p_text);

/// As `Parse`, but a value nested deeper than any save is left out, and the rest kept. Discarded for a text that is
/// not JSON.
Value ParseDroppingDeepValues(std::string_view p_text);

bool IsUnreadableNumber(const Value& p_value);
/// Whether it is such a value or holds one at any depth.
bool HoldsUnreadableNumber(const Value& p_value);

}  // namespace engine::SafeJson
