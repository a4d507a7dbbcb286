#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "progression/items/UnknownFields.h"

/// The dialect of JSON that saves are kept in; see docs/saves.md.
namespace velmora::SaveJson {

using Value = nlohmann::ordered_json;

/// Compact and in ASCII, with keys in the order in which they were added. A number that is not finite becomes 0.0.
std::string Write(const Value& p_value);

/// Nothing for a text that is not JSON, or is nested deeper than any save. A number too large for a double, NaN or
/// Infinity reads as a value that `IsUnreadableNumber` knows, and that is of the wrong kind for every field.
std::optional<Value> Parse(std::string_view p_text);

bool IsUnreadableNumber(const Value& p_value);

/// The members of a record that none of its known keys names, which a newer version of the game wrote. One that holds a
/// number that JSON can't, which no version writes, is left out.
UnknownFields UnknownMembers(const Value& p_record, std::span<const std::string_view> p_knownKeys);
/// Writes them back after the record's known members, whose order stays as it always was.
void AppendUnknown(Value& p_record, const UnknownFields& p_unknown);

}  // namespace velmora::SaveJson
