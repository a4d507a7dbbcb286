#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

/// The dialect of JSON that saves are kept in; see docs/saves.md.
namespace velmora::SaveJson {

using Value = nlohmann::ordered_json;

/// Compact and in ASCII, with keys in the order in which they were added. A number that is not finite becomes 0.0.
std::string Write(const Value& p_value);

/// Nothing for a text that is not JSON, or is nested deeper than any save. A number too large for a double, NaN or
/// Infinity reads as a value that `IsUnreadableNumber` knows, and that is of the wrong kind for every field.
std::optional<Value> Parse(std::string_view p_text);

bool IsUnreadableNumber(const Value& p_value);

}  // namespace velmora::SaveJson
