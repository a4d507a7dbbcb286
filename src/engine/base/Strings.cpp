/*
 * Fills text patterns, converts between UTF-8 and code points, and cuts, joins and parses strings.
 * Format walks the pattern and hands each place in braces to AppendPlace, which picks the
 * argument; Append then writes it as plain decimal text, and AppendStyled rounds, pads and groups
 * that text as ParseStyle asks. Format relies on ParseInt and Contains from the same code, so a
 * change to what those accept also changes which patterns work. Case mapping decodes to code
 * points, maps them one by one and encodes again.
 */
#include "engine/base/Strings.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';
constexpr int kMostDigits = 40;

// The result is empty for blank text, for trailing characters and for a number out of the type's
// range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view p_text) {
    p_text = Trim(p_text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // so fails, where dropping it would have let it pass as -5.
    if (p_text.starts_with('+') && !p_text.starts_with("+-")) {
        p_text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(p_text.data(), p_text.data() + p_text.size(), value);
    if (error != std::errc() || end != p_text.data() + p_text.size()) {
        return std::nullopt;
    }
    return value;
}

// The common form of both kinds of style: "0.0#" becomes 1 whole digit, at least 1 decimal and at
// most 2.
struct NumberStyle {
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

// The style must not be empty, as its first character is read unchecked; Append sees to that. A
// letter without a usable count gets two decimals, or one whole digit for D.
NumberStyle ParseStyle(std::string_view p_style) {
    const std::optional<int> count = ParseInt(p_style.substr(1));
    const int digits = std::clamp(count.value_or(2), 0, kMostDigits);
    switch (p_style[0]) {
        case 'D':
        case 'd':
            return {count ? digits : 1};
        case 'F':
        case 'f':
            return {1, digits, digits};
        case 'N':
        case 'n':
            return {1, digits, digits, true};
        default:
            break;
    }
    // A picture such as "#,##0.00": zeros before the point are the least whole digits, zeros after
    // it the least decimals, and the length after it the most decimals. This one gives 1, 2, 2 and
    // grouping.
    const std::string_view whole = p_style.substr(0, p_style.find('.'));
    const std::string_view decimals = p_style.substr(std::min(whole.size() + 1, p_style.size()));
    return {static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(std::ranges::count(decimals, '0')),
            static_cast<int>(decimals.size()), Contains(whole, ",")};
}

// Adds one to a string of decimal digits. A carry out of the front makes it longer, "999" to
// "1000", and an empty string becomes "1", which is how 0.6 rounds to 1 without decimals.
void AddOne(std::string& p_digits) {
    for (auto digit = p_digits.rbegin(); digit != p_digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    p_digits.insert(0, 1, '1');
}

/// Rounds the shortest decimal form rather than the binary value, so that 2.675 is the half that it looks like.
void AppendStyled(std::string& p_out, std::string_view p_plain, const NumberStyle& p_style) {
    const bool negative = p_plain.starts_with('-');
    p_plain.remove_prefix(negative ? 1 : 0);
    const std::string_view whole = p_plain.substr(0, p_plain.find('.'));
    const std::string_view decimals = p_plain.substr(std::min(whole.size() + 1, p_plain.size()));

    // From here on the digits carry no point; decimalCount says how many of them belong after it.
    // 9.995 with two decimals is "999", rounds up to "1000", and is written as 10.00.
    auto decimalCount = static_cast<std::size_t>(p_style.mostDecimals);
    // A lone zero is dropped so that the style alone decides on leading zeros: 0.5 under "#.#"
    // comes out as ".5".
    std::string digits(whole == "0" ? std::string_view() : whole);
    const std::size_t wanted = digits.size() + decimalCount;
    digits.append(decimals.substr(0, decimalCount)).resize(wanted, '0');
    if (decimals.size() > decimalCount && decimals[decimalCount] >= '5') {
        AddOne(digits);
    }
    // Optional zeros go only after rounding, which can create new ones. decimalCount shrinks with
    // them, so the point keeps its place.
    for (; std::cmp_greater(decimalCount, p_style.leastDecimals) && digits.back() == '0'; --decimalCount) {
        digits.pop_back();
    }
    while (std::cmp_less(digits.size() - decimalCount, p_style.wholeDigits)) {
        digits.insert(0, 1, '0');
    }

    // Tested on the rounded digits, so -0.001 with two decimals reads 0.00 and not -0.00.
    if (negative && digits.find_first_not_of('0') != std::string::npos) {
        p_out += '-';
    }
    const std::size_t wholeCount = digits.size() - decimalCount;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        if (index == wholeCount) {
            // Commas are counted back from the point: with seven whole digits they fall before
            // indexes 1 and 4, as in 1,234,567.
            p_out += '.';
        } else if (p_style.grouped && index > 0 && index < wholeCount && (wholeCount - index) % 3 == 0) {
            p_out += ',';
        }
        p_out += digits[index];
    }
}

template <class Value>
void Append(std::string& p_out, Value p_value, [[maybe_unused]] std::string_view p_style) {
    if constexpr (std::is_arithmetic_v<Value>) {
        std::array<char, 400> buffer;  // holds any double in full
        char* end = nullptr;
        if constexpr (std::is_integral_v<Value>) {
            end = std::to_chars(buffer.begin(), buffer.end(), p_value).ptr;
        } else {
            end = std::to_chars(buffer.begin(), buffer.end(), p_value, std::chars_format::fixed).ptr;
        }
        const std::string_view plain(buffer.data(), end);
        // Infinity and not-a-number print as words, which AppendStyled would take for digits.
        if (p_style.empty() || !std::isfinite(static_cast<double>(p_value))) {
            p_out += plain;
        } else {
            AppendStyled(p_out, plain, ParseStyle(p_style));
        }
    } else {
        p_out += p_value;
    }
}

/// Answers false when the text between the braces does not name an argument.
bool AppendPlace(std::string& p_out, std::string_view p_place, std::initializer_list<FormatArgument> p_arguments) {
    const std::size_t colon = p_place.find(':');
    const std::optional<int> index = ParseInt(p_place.substr(0, colon));
    // Refused before anything is written, since Format then copies the brace itself into the same
    // output.
    if (!index || *index < 0 || std::cmp_greater_equal(*index, p_arguments.size())) {
        return false;
    }
    const std::string_view style = colon == std::string_view::npos ? std::string_view() : p_place.substr(colon + 1);
    std::visit([&](auto p_value) { Append(p_out, p_value, style); }, p_arguments.begin()[*index].value);
    return true;
}

// Maps one code point to one code point, so a change that lengthens the text has to be made
// beforehand, as ToUpper does.
std::string MapCharacters(std::string_view p_text, utf8proc_int32_t (*p_map)(utf8proc_int32_t)) {
    std::u32string characters = DecodeUtf8(p_text);
    for (char32_t& character : characters) {
        character = static_cast<char32_t>(p_map(static_cast<utf8proc_int32_t>(character)));
    }
    return EncodeUtf8(characters);
}

}  // namespace

std::string Format(std::string_view p_pattern, std::initializer_list<FormatArgument> p_arguments) {
    std::string out;
    for (std::size_t at = 0; at < p_pattern.size(); ++at) {
        const std::string_view rest = p_pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Writes the second brace of the pair; the loop's own step then moves past it.
            out += p_pattern[++at];
            continue;
        }
        const std::size_t close = rest[0] == '{' ? rest.find('}') : std::string_view::npos;
        if (close != std::string_view::npos && AppendPlace(out, rest.substr(1, close - 1), p_arguments)) {
            // Stops on the closing brace, and the loop steps over it. When a place is refused,
            // only its opening brace is copied and the rest is read as ordinary pattern text.
            at += close;
        } else {
            out += rest[0];
        }
    }
    return out;
}

std::string ToUpper(std::string_view p_text) {
    // Few fonts have the capital sharp s.
    return MapCharacters(ReplaceAll(p_text, "ß", "SS"), utf8proc_toupper);
}

std::string ToLower(std::string_view p_text) {
    return MapCharacters(p_text, utf8proc_tolower);
}

// Identical text is answered without decoding. Only lower case is compared, so "ß" and "SS" differ
// here although ToUpper makes them the same.
bool EqualsIgnoringCase(std::string_view p_a, std::string_view p_b) {
    return p_a == p_b || ToLower(p_a) == ToLower(p_b);
}

std::u32string DecodeUtf8(std::string_view p_text) {
    std::u32string characters;
    while (!p_text.empty()) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(p_text.data()),
                                                         static_cast<utf8proc_ssize_t>(p_text.size()), &character);
        characters += length > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
        // A failed read skips a single byte, so the loop always moves on and picks up the next
        // good character; two stray bytes give two replacement characters.
        p_text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view p_text) {
    std::string text;
    for (const char32_t character : p_text) {
        std::array<utf8proc_uint8_t, 4> bytes;
        const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        // The length is 0 for a value beyond the Unicode range, which therefore adds nothing.
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

bool Contains(std::string_view p_text, std::string_view p_part) {
    return p_text.find(p_part) != std::string_view::npos;
}

// The result points into the caller's text and lives no longer than it. For blank text the first
// cut takes everything, and npos + 1 wraps to 0 in the second.
std::string_view Trim(std::string_view p_text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    p_text.remove_prefix(std::min(p_text.find_first_not_of(kSpace), p_text.size()));
    return p_text.substr(0, p_text.find_last_not_of(kSpace) + 1);
}

// There is one more piece than there are separators: "a,,b" gives "a", "" and "b", and empty text
// gives one empty piece.
std::vector<std::string> Split(std::string_view p_text, char p_separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = 0; (end = p_text.find(p_separator)) != std::string_view::npos;) {
        pieces.emplace_back(p_text.substr(0, end));
        p_text.remove_prefix(end + 1);
    }
    pieces.emplace_back(p_text);
    return pieces;
}

std::string Join(const std::vector<std::string>& p_pieces, std::string_view p_separator) {
    std::string text;
    for (const std::string& piece : p_pieces) {
        // The first piece is known by its address, so the loop has to go by reference and not by
        // copy.
        text.append(&piece == p_pieces.data() ? std::string_view() : p_separator).append(piece);
    }
    return text;
}

std::string ReplaceAll(std::string_view p_text, std::string_view p_old, std::string_view p_new) {
    std::string text;
    // An empty p_old would be found at 0 forever, so it replaces nothing. What was put in is not
    // searched again: "aaa" with "aa" to "b" gives "ba".
    for (std::size_t at = 0; !p_old.empty() && (at = p_text.find(p_old)) != std::string_view::npos;) {
        text.append(p_text.substr(0, at)).append(p_new);
        p_text.remove_prefix(at + p_old.size());
    }
    return text.append(p_text);
}

std::optional<int> ParseInt(std::string_view p_text) {
    return ParseNumber<int>(p_text);
}

std::optional<long long> ParseInt64(std::string_view p_text) {
    return ParseNumber<long long>(p_text);
}

std::optional<float> ParseFloat(std::string_view p_text) {
    return ParseNumber<float>(p_text);
}

std::optional<double> ParseDouble(std::string_view p_text) {
    return ParseNumber<double>(p_text);
}

}  // namespace engine
