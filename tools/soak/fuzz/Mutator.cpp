/*
 * Damages a text by one to eight changes, each made to what the last one left. `Mutate` sends
 * about one change in five to `ChangeBytes`, which ignores the syntax, and the rest to
 * `ChangeValue`, which aims at values, numbers and lines. Both let the `Any...` functions pick a
 * `Piece`, a place in the text as it is at that moment, so pieces must be picked again after each
 * change.
 */
#include "soak/fuzz/Mutator.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/Strings.h"

namespace velmora::soak {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kLongestInput = 256 << 10;
constexpr std::size_t kLongestPiece = 200;
// Even this many copies of the longest text in `kSyntax`, 5 bytes, make 100,000 bytes, which is
// below `kLongestInput`.
constexpr std::size_t kMostRepeats = 20'000;
constexpr int kMostChanges = 8;

// clang-format off
constexpr std::array kAwkwardNumbers{
    "0"sv, "-0"sv, "1"sv, "-1"sv, "2"sv, "7"sv, "20"sv, "99"sv, "100"sv, "99.99999"sv, "255"sv, "65536"sv,
    "2147483647"sv, "-2147483648"sv, "2147483648"sv, "4294967295"sv, "9223372036854775807"sv,
    "-9223372036854775808"sv, "18446744073709551615"sv, "0.5"sv, "1e-45"sv, "1e9"sv, "3e38"sv, "-3e38"sv, "1e308"sv,
    "1e999"sv, "Infinity.0"sv, "nan"sv};
constexpr std::array kAwkwardValues{
    "null"sv, "true"sv, "false"sv, "[]"sv, "{}"sv, "[null]"sv, "[[]]"sv, "[{}]"sv, R"("")"sv, R"("../../x")"sv,
    R"("\u0000")"sv, R"("\ud800")"sv, R"("{0}{1:F99}%s{")"sv, R"("file:///etc/passwd")"sv, "~"sv, "$ink"sv, "${"sv,
    "&a [*a]"sv};
// The `sv` endings matter: they keep the zero bytes, at which a plain C string would end.
constexpr std::array kSyntax{
    "\""sv, "\"\""sv, ","sv, ":"sv, "\n"sv, "\r"sv, "\\"sv, "\\n"sv, "["sv, "]"sv, "{"sv, "}"sv, "{\"a\":"sv, "- "sv,
    "\0"sv, "\xff\xfe"sv, "\xfe\xff"sv, "\xff\xfe\0\0"sv, "\xef\xbb\xbf"sv, "\xf0\x9f"sv, "<<: "sv};
// clang-format on

struct Piece {
    // At most the size of the text, since `std::string` throws for a start beyond it.
    std::size_t start = 0;
    // May reach past the end of the text, where `std::string` and `substr` stop by themselves.
    std::size_t length = 0;
};

// The end is excluded. An empty text or list gives 0 instead of a division by zero.
std::size_t Below(std::size_t p_end, engine::Random& p_random) {
    return p_end == 0 ? 0 : p_random.Next() % p_end;
}

template <class List>
std::string_view AnyOf(const List& p_list, engine::Random& p_random) {
    return p_list.at(Below(p_list.size(), p_random));
}

Piece AnyBytes(std::string_view p_text, engine::Random& p_random) {
    // The nested draws favour short pieces: lengths go from 1 to 200, but are about 50 on average.
    return {Below(p_text.size(), p_random), 1 + Below(1 + Below(kLongestPiece, p_random), p_random)};
}

Piece AnyLine(std::string_view p_text, engine::Random& p_random) {
    // Without an earlier line break `rfind` gives `npos`, and adding 1 wraps it to 0, the start of
    // the text.
    const std::size_t start = p_text.rfind('\n', Below(p_text.size(), p_random)) + 1;
    // The line break belongs to the piece, so removing a line leaves no blank one. A last line
    // without a break counts one byte too many, which is cut off.
    return {start, std::min(p_text.find('\n', start), p_text.size()) + 1 - start};
}

/// A number, a word, a quoted text, or all from a bracket to its partner, that follows a separator.
Piece AnyValue(std::string_view p_text, engine::Random& p_random) {
    // In {"a":[1,2],"b":3} the first colon gives start 5, and the commas inside the brackets are
    // passed over, so the piece is [1,2]. With no separator ahead, `npos` + 1 wraps to 0 and the
    // search starts at the front.
    const std::size_t separator = p_text.find_first_of(":,[", Below(p_text.size(), p_random));
    const std::size_t start = std::min(p_text.find_first_not_of(' ', separator + 1), p_text.size());
    std::size_t end = start;
    for (int depth = 0; end < p_text.size(); ++end) {
        const char next = p_text[end];
        if (depth == 0 && ",:]}\n"sv.find(next) != std::string_view::npos) {
            break;
        }
        depth += (next == '[' || next == '{') - (next == ']' || next == '}');
    }
    return {start, end - start};
}

Piece AnyNumber(std::string_view p_text, engine::Random& p_random) {
    // A minus sign is left out, so a negative number stays negative when its digits are replaced.
    // With no digit ahead the piece is empty and lies at the end, where a replacement is appended.
    const std::size_t digit = p_text.find_first_of("0123456789", AnyValue(p_text, p_random).start);
    const std::size_t start = std::min(digit, p_text.size());
    return {start, std::min(p_text.find_first_not_of("0123456789.", start), p_text.size()) - start};
}

std::string Cut(std::string_view p_text, Piece p_piece) {
    return std::string(p_text.substr(p_piece.start, p_piece.length));
}

std::string Repeated(std::string_view p_text, std::size_t p_times) {
    std::string repeated;
    for (; p_times > 0 && repeated.size() < kLongestInput; --p_times) {
        repeated += p_text;
    }
    return repeated;
}

void ChangeValue(std::string& p_text, std::string_view p_donor, engine::Random& p_random) {
    const auto replace = [&](Piece p_piece, std::string_view p_new) {
        p_text.replace(p_piece.start, p_piece.length, p_new);
    };
    // All three are drawn whichever case follows. Adding or dropping a draw changes the later
    // inputs of the same seed.
    const Piece number = AnyNumber(p_text, p_random);
    const Piece value = AnyValue(p_text, p_random);
    const Piece line = AnyLine(p_text, p_random);
    // Between nothing and double the old number: 80000 becomes something from 0 to 160000. What
    // does not parse counts as 1.
    const float near = engine::ParseFloat(Cut(p_text, number)).value_or(1.0f) * p_random.Range(0.0f, 2.0f);
    switch (p_random.Range(0, 8)) {
        case 0:
        case 1:
            return replace(number, AnyOf(kAwkwardNumbers, p_random));
        case 2:
            return replace(number, fmt::format("{:.0f}", near));
        case 3:
            return replace(value, AnyOf(kAwkwardValues, p_random));
        case 4:
            return replace(value, Cut(p_donor, AnyValue(p_donor, p_random)));
        case 5:
            // Repeats a value in a list: [1,2] can become [1,1,2].
            return replace({value.start, 0}, Cut(p_text, value) + ",");
        case 6:
            // Takes the character after the value along: [1,2] can become [2], but [1] loses its
            // closing bracket.
            return replace({value.start, value.length + 1}, "");
        default:
            return replace(line, p_random.Value() < 0.3f ? "" : Cut(p_donor, AnyLine(p_donor, p_random)));
    }
}

void ChangeBytes(std::string& p_text, std::string_view p_donor, engine::Random& p_random) {
    const Piece bytes = AnyBytes(p_text, p_random);
    switch (p_random.Range(0, 7)) {
        case 0:
            p_text.replace(bytes.start, 1, 1, static_cast<char>(p_random.Next()));
            break;
        case 1:
            p_text.erase(bytes.start, bytes.length);
            break;
        case 2:
            p_text.resize(bytes.start);
            break;
        case 3:
            p_text.insert(bytes.start, Cut(p_donor, AnyBytes(p_donor, p_random)));
            break;
        case 4:
            // Thousands of equal brackets in the place of a value test how deep a parser can nest.
            p_text.insert(AnyValue(p_text, p_random).start,
                          Repeated(AnyOf(kSyntax, p_random), Below(Below(kMostRepeats, p_random), p_random)));
            break;
        default:
            // One in ten goes to the very front, which a random place in a text of 1500 bytes
            // would hit once in 1500 times.
            p_text.insert(p_random.Value() < 0.1f ? 0 : bytes.start, AnyOf(kSyntax, p_random));
    }
}

}  // namespace

std::string Mutate(std::string p_text, std::string_view p_donor, engine::Random& p_random) {
    constexpr float kByteShare = 0.2f;
    int changes = 0;
    // At least one change is made and each further one has an even chance, which makes about two
    // on average.
    do {
        (p_random.Value() < kByteShare ? ChangeBytes : ChangeValue)(p_text, p_donor, p_random);
    } while (++changes < kMostChanges && p_random.Value() < 0.5f);
    p_text.resize(std::min(p_text.size(), kLongestInput));
    return p_text;
}

}  // namespace velmora::soak
