/*
 * Writes JSON values as compact ASCII text with a fixed form for reals and escapes, and carries a
 * record's unknown members from a load to the next save. Write walks the value recursively: Append
 * picks the form by kind, and AppendContainer calls it back for each member. Parsing is left to
 * engine::SafeJson, which also decides which unknown members hold an unreadable number and are
 * dropped.
 */
#include "progression/storage/SaveJson.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/platform/SafeJson.h"

namespace velmora::SaveJson {

namespace {

// A real is written without an exponent from the first of these up to the second.
constexpr double kSmallestPlainReal = 1e-4;
constexpr double kLargestPlainReal = 1e15;

/// Printable ASCII but for the quote and the backslash, which every escape leaves as it is.
bool NeedsNoEscape(const std::string& p_text) {
    return std::ranges::all_of(
        p_text, [](char p_char) { return p_char >= ' ' && p_char < '\x7f' && p_char != '"' && p_char != '\\'; });
}

/// The library's own escapes would do, but for the case of their digits.
void AppendText(std::string& p_out, const std::string& p_text) {
    // Nearly every key and text of a save: a profile holds thousands.
    if (NeedsNoEscape(p_text)) {
        p_out += '"';
        p_out += p_text;
        p_out += '"';
        return;
    }
    // Invalid UTF-8 becomes the replacement character here instead of throwing. The dump brings
    // its own surrounding quotes.
    const std::string escaped = Value(p_text).dump(-1, ' ', true, Value::error_handler_t::replace);
    constexpr std::size_t kHexDigits = 4;
    for (std::size_t index = 0; index < escaped.size(); ++index) {
        p_out += escaped[index];
        if (escaped[index] != '\\') {
            continue;
        }
        p_out += escaped[++index];
        if (escaped[index] == 'u') {
            p_out += engine::ToUpper(escaped.substr(index + 1, kHexDigits));
            index += kHexDigits;
        }
    }
}

/// The shortest text that reads back as the same number: "5.0", "41.25", "1E-05".
void AppendReal(std::string& p_out, double p_real) {
    const double real = std::isfinite(p_real) ? p_real : 0.0;
    const double size = std::abs(real);
    // Zero is named apart because it lies below the smallest plain size. 0.0001 is still plain,
    // while 1e15 is already written as 1E+15.
    const bool isPlain = size == 0.0 || (size >= kSmallestPlainReal && size < kLargestPlainReal);
    std::array<char, 48> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), real,
                              isPlain ? std::chars_format::fixed : std::chars_format::scientific)
                    .ptr;
    const std::string text = engine::ToUpper(std::string(buffer.data(), end));
    p_out += text;
    // A whole number such as 5 comes out without a point, and would read back as an integer. The E
    // is looked for because 1E+15 is already a real.
    if (text.find_first_of(".E") == std::string::npos) {
        p_out += ".0";
    }
}

void Append(std::string& p_out, const Value& p_value);

void AppendContainer(std::string& p_out, const Value& p_container) {
    p_out += p_container.is_object() ? '{' : '[';
    for (auto member = p_container.begin(); member != p_container.end(); ++member) {
        if (member != p_container.begin()) {
            p_out += ',';
        }
        if (p_container.is_object()) {
            AppendText(p_out, member.key());
            p_out += ':';
        }
        Append(p_out, *member);
    }
    p_out += p_container.is_object() ? '}' : ']';
}

void Append(std::string& p_out, const Value& p_value) {
    if (p_value.is_structured()) {
        AppendContainer(p_out, p_value);
    } else if (p_value.is_string()) {
        AppendText(p_out, p_value.get_ref<const std::string&>());
    } else if (p_value.is_number_float()) {
        AppendReal(p_out, p_value.get<double>());
    } else {
        // Integers, booleans and null, whose library form needs no change.
        p_out += p_value.dump();
    }
}

}  // namespace

std::string Write(const Value& p_value) {
    std::string text;
    Append(text, p_value);
    return text;
}

bool IsUnreadableNumber(const Value& p_value) {
    return engine::SafeJson::IsUnreadableNumber(p_value);
}

std::optional<Value> Parse(std::string_view p_text) {
    return engine::SafeJson::Parse(p_text);
}

UnknownFields UnknownMembers(const Value& p_record, std::span<const std::string_view> p_knownKeys) {
    Value unknown = Value::object();
    for (const auto& [key, value] : p_record.items()) {
        if (std::ranges::find(p_knownKeys, key) == p_knownKeys.end() &&
            !engine::SafeJson::HoldsUnreadableNumber(value)) {
            unknown[key] = value;
        }
    }
    return UnknownFields(std::move(unknown));
}

void AppendUnknown(Value& p_record, const UnknownFields& p_unknown) {
    if (const Value* members = p_unknown.Get()) {
        for (const auto& [key, value] : members->items()) {
            // A key that the record already holds wins, so a carried value can't overwrite a
            // current one. The others go to the end in their stored order.
            if (!p_record.contains(key)) {
                p_record[key] = value;
            }
        }
    }
}

}  // namespace velmora::SaveJson
