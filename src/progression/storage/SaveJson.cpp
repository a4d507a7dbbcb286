#include "progression/storage/SaveJson.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/Strings.h"

namespace velmora::SaveJson {

namespace {

constexpr int kDeepestNesting = 32;
// A real is written without an exponent from the first of these up to the second.
constexpr double kSmallestPlainReal = 1e-4;
constexpr double kLargestPlainReal = 1e15;

/// The library's own escapes would do, but for the case of their digits.
void AppendText(std::string& p_out, const std::string& p_text) {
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
    const bool isPlain = size == 0.0 || (size >= kSmallestPlainReal && size < kLargestPlainReal);
    std::array<char, 48> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), real,
                              isPlain ? std::chars_format::fixed : std::chars_format::scientific)
                    .ptr;
    const std::string text = engine::ToUpper(std::string(buffer.data(), end));
    p_out += text;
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
        p_out += p_value.dump();
    }
}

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
std::optional<std::string> MakeSafeToParse(std::string_view p_text) {
    std::string safe;
    int depth = 0;
    while (!p_text.empty()) {
        const std::string_view token = p_text.substr(0, TokenLength(p_text));
        p_text.remove_prefix(token.size());
        depth += (token == "{" || token == "[") - (token == "}" || token == "]");
        if (depth > kDeepestNesting) {
            return std::nullopt;
        }
        safe += IsUnreadable(token) ? Value(kUnreadableNumber).dump() : token;
    }
    return safe;
}

}  // namespace

std::string Write(const Value& p_value) {
    std::string text;
    Append(text, p_value);
    return text;
}

bool IsUnreadableNumber(const Value& p_value) {
    return p_value.is_string() && p_value.get_ref<const std::string&>() == kUnreadableNumber;
}

std::optional<Value> Parse(std::string_view p_text) {
    const std::optional<std::string> safe = MakeSafeToParse(p_text);
    if (!safe) {
        return std::nullopt;
    }
    Value value = Value::parse(*safe, nullptr, false);
    return value.is_discarded() ? std::nullopt : std::optional(std::move(value));
}

}  // namespace velmora::SaveJson
