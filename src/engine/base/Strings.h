#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One value for `Format`.
struct FormatArgument {
    template <std::integral Integer>
    FormatArgument(Integer p_value) : value(static_cast<long long>(p_value)) {}
    FormatArgument(float p_value) : value(p_value) {}
    FormatArgument(double p_value) : value(p_value) {}
    FormatArgument(std::string_view p_value) : value(p_value) {}
    FormatArgument(const std::string& p_value) : value(std::string_view(p_value)) {}
    FormatArgument(const char* p_value) : value(std::string_view(p_value)) {}

    std::variant<long long, float, double, std::string_view> value;
};

/// Fills a pattern that comes from content or a translation: "{0}", "{1:00}", "{0:0.0#}", "{0:F2}", "{0:D3}",
/// "{0:N0}", with "{{" and "}}" for braces. Halves round away from zero, and no locale applies. A place that has no
/// argument is left as it stands. A result of up to 15 bytes allocates nothing.
std::string Format(std::string_view p_pattern, std::initializer_list<FormatArgument> p_arguments);

template <class... Args>
std::string Format(std::string_view p_pattern, const Args&... p_arguments) {
    return Format(p_pattern, {FormatArgument(p_arguments)...});
}

/// These know Unicode; text is UTF-8 everywhere.
std::string ToUpper(std::string_view p_text);
std::string ToLower(std::string_view p_text);
bool EqualsIgnoringCase(std::string_view p_a, std::string_view p_b);
/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view p_text);
std::string EncodeUtf8(std::u32string_view p_text);

bool Contains(std::string_view p_text, std::string_view p_part);
std::string_view Trim(std::string_view p_text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view p_text, char p_separator);
std::string Join(const std::vector<std::string>& p_pieces, std::string_view p_separator);
std::string ReplaceAll(std::string_view p_text, std::string_view p_old, std::string_view p_new);

/// The whole text must be the number, apart from white space around it.
std::optional<int> ParseInt(std::string_view p_text);
std::optional<long long> ParseInt64(std::string_view p_text);
std::optional<float> ParseFloat(std::string_view p_text);
std::optional<double> ParseDouble(std::string_view p_text);

}  // namespace engine
