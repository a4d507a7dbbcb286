#include "engine/platform/SafeJson.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine::SafeJson {

namespace {

constexpr int kDeepestNesting = 32;

/// What other writers of JSON put for numbers that are not finite, and JSON itself has no word for.
constexpr std::array<std::string_view, 3> kNonFiniteWords = {"NaN", "Infinity", "-Infinity"};

// It stands in for a number that can't be read: no save holds a text that starts with this control character.
const std::string kUnreadableNumber = "\x01unreadable number";

/// The length of the string, number or other character that the text starts with.
std::size_t TokenLength(std::string_view p_text) {
    if (p_text.front() == '"') {
        std::size_t length = 1;
        while (length < p_text.size() && p_text[length] != '"') {
            length += p_text[length] == '\\' ? 2 : 1;
        }
        return length + 1;
    }
    for (const std::string_view word : kNonFiniteWords) {
        if (p_text.starts_with(word)) {
            return word.size();
        }
    }
    const bool isNumber = (p_text.front() >= '0' && p_text.front() <= '9') || p_text.front() == '-';
    return isNumber ? std::min(p_text.find_first_not_of("0123456789.eE+-", 1), p_text.size()) : 1;
}

bool IsUnreadable(std::string_view p_token) {
    if (std::ranges::find(kNonFiniteWords, p_token) != kNonFiniteWords.end()) {
        return true;
    }
    double ignored = 0.0;
    const bool isNumber = p_token.front() == '-' || (p_token.front() >= '0' && p_token.front() <= '9');
    return isNumber && std::from_chars(p_token.data(), p_token.data() + p_token.size(), ignored).ec ==
                           std::errc::result_out_of_range;
}

/// The library would refuse the whole text for one number that is huge or not finite, and overflow the stack on deep
/// nesting. Such a number becomes a text that the reader knows, so that only its own field keeps its default.
std::optional<std::string> MakeSafeToParse(std::string_view p_text, bool p_refuseDeepNesting) {
    std::string safe;
    int depth = 0;
    while (!p_text.empty()) {
        const std::string_view token = p_text.substr(0, TokenLength(p_text));
        p_text.remove_prefix(token.size());
        depth += (token == "{" || token == "[") - (token == "}" || token == "]");
        if (p_refuseDeepNesting && depth > kDeepestNesting) {
            return std::nullopt;
        }
        safe += IsUnreadable(token) ? Value(kUnreadableNumber).dump() : token;
    }
    return safe;
}

}  // namespace

bool IsUnreadableNumber(const Value& p_value) {
    return p_value.is_string() && p_value.get_ref<const std::string&>() == kUnreadableNumber;
}

bool HoldsUnreadableNumber(const Value& p_value) {
    if (!p_value.is_structured()) {
        return IsUnreadableNumber(p_value);
    }
    for (const Value& member : p_value) {
        if (HoldsUnreadableNumber(member)) {
            return true;
        }
    }
    return false;
}

std::optional<Value> Parse(std::string_view p_text) {
    const std::optional<std::string> safe = MakeSafeToParse(p_text, true);
    if (!safe) {
        return std::nullopt;
    }
    Value value = Value::parse(*safe, nullptr, false);
    return value.is_discarded() ? std::nullopt : std::optional(std::move(value));
}

Value ParseDroppingDeepValues(std::string_view p_text) {
    const auto isShallow = [](int p_depth, Value::parse_event_t p_event, const Value&) {
        return p_depth < kDeepestNesting ||
               (p_event != Value::parse_event_t::object_start && p_event != Value::parse_event_t::array_start);
    };
    Value value = Value::parse(*MakeSafeToParse(p_text, false), isShallow, false);
    for (auto member = value.begin(); value.is_object() && member != value.end();) {
        member = member->is_discarded() ? value.erase(member) : std::next(member);
    }
    return value;
}

}  // namespace engine::SafeJson
