/*
 * Turns raw bytes into UTF-8 text once, at construction, then cuts records off the front of that
 * text. The parsing helpers share one string view, and each shortens it by what it consumes, so
 * what is left of the view is all the state the parser has. ReadLine builds that view from the
 * stored position and saves the new position afterwards, while SplitCSVFields works straight on
 * the view of its caller.
 */
#include "framework/serialization/CSVReader.h"

#include <algorithm>
#include <array>

#include "engine/base/Strings.h"

namespace Fenwold::Serialization {
namespace {

using namespace std::string_view_literals;

constexpr char kQuote = '"';
constexpr char32_t kReplacementCharacter = 0xfffd;

struct EncodingForm {
    Encoding encoding;
    std::string_view mark;
    std::size_t unitSize;
    bool isBigEndian;
};

/// The longer marks come first, since one begins with a shorter one.
constexpr std::array<EncodingForm, 5> kForms{{
    {Encoding::Utf32Little, "\xff\xfe\0\0"sv, 4, false},
    {Encoding::Utf32Big, "\0\0\xfe\xff"sv, 4, true},
    {Encoding::Utf8, "\xef\xbb\xbf", 1, false},
    {Encoding::Utf16Little, "\xff\xfe", 2, false},
    {Encoding::Utf16Big, "\xfe\xff", 2, true},
}};

bool IsHighSurrogate(char32_t p_unit) {
    return (p_unit & ~0x3ffu) == 0xd800;
}

bool IsLowSurrogate(char32_t p_unit) {
    return (p_unit & ~0x3ffu) == 0xdc00;
}

// Bytes at the end that do not fill a whole unit are dropped.
std::string DecodeWide(std::string_view p_bytes, const EncodingForm& p_form) {
    std::u32string characters;
    for (; p_bytes.size() >= p_form.unitSize; p_bytes.remove_prefix(p_form.unitSize)) {
        char32_t unit = 0;
        for (std::size_t index = 0; index < p_form.unitSize; ++index) {
            // Bytes are folded in from the most significant down, so a little-endian unit is read
            // backwards: 41 00 is taken as 00, then 41, and gives 0x41.
            unit = unit << 8 |
                   static_cast<unsigned char>(p_bytes[p_form.isBigEndian ? index : p_form.unitSize - 1 - index]);
        }
        if (IsLowSurrogate(unit) && !characters.empty() && IsHighSurrogate(characters.back())) {
            // The pair D83D DE00 becomes 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
            characters.back() = 0x10000 + ((characters.back() & 0x3ffu) << 10 | (unit & 0x3ffu));
        } else {
            characters += unit;
        }
    }
    // This waits for the end of the loop, since a high surrogate is known to be alone only once
    // the unit after it has been read.
    std::ranges::replace_if(
        characters,
        [](char32_t p_each) { return IsHighSurrogate(p_each) || IsLowSurrogate(p_each) || p_each > 0x10ffff; },
        kReplacementCharacter);
    return engine::EncodeUtf8(characters);
}

std::string Decode(std::string_view p_bytes, Encoding p_unmarked) {
    auto form =
        std::ranges::find_if(kForms, [&](const EncodingForm& p_form) { return p_bytes.starts_with(p_form.mark); });
    if (form == kForms.end()) {
        // The search cannot fail, because kForms has an entry for each Encoding.
        form = std::ranges::find(kForms, p_unmarked, &EncodingForm::encoding);
    } else {
        p_bytes.remove_prefix(form->mark.size());
    }
    return form->unitSize == 1 ? std::string(p_bytes) : DecodeWide(p_bytes, *form);
}

/// Removes the text up to this place, or all of it, and answers it.
std::string_view Take(std::string_view& p_text, std::size_t p_end) {
    const std::string_view taken = p_text.substr(0, p_end);
    p_text.remove_prefix(taken.size());
    return taken;
}

// Taking 0 characters gives an empty view, so the answer tells whether the character was there and
// has been removed.
bool Skip(std::string_view& p_text, char p_character) {
    return !Take(p_text, p_text.starts_with(p_character) ? 1 : 0).empty();
}

/// What follows a closing quote joins the field, and an unclosed one runs to the end of the text.
std::string TakeField(std::string_view& p_text, char p_separator) {
    std::string field;
    for (bool isQuoted = Skip(p_text, kQuote); isQuoted;) {
        field += Take(p_text, p_text.find(kQuote));
        // One quote closes the field, and a second right behind it reopens it and stands for a
        // literal quote: "a""b" reads as a"b.
        isQuoted = Skip(p_text, kQuote) && Skip(p_text, kQuote);
        field.append(isQuoted ? 1 : 0, kQuote);
    }
    const std::array ends{p_separator, '\r', '\n'};
    // The separator or line break stays in the text, where SplitCSVFields looks for it.
    return field += Take(p_text, p_text.find_first_of(ends.data(), 0, ends.size()));
}

}  // namespace

CSVReader::CSVReader(std::string_view p_bytes, char p_separator, Encoding p_encoding)
    : m_text(Decode(p_bytes, p_encoding)), m_separator(p_separator) {}

std::optional<CSVReader::Record> CSVReader::ReadLine() {
    if (!CanRead()) {
        return std::nullopt;
    }
    std::string_view rest = std::string_view(m_text).substr(m_position);
    Record record = SplitCSVFields(rest, m_separator);
    // The view always ends where m_text ends, so its remaining length gives the position.
    m_position = m_text.size() - rest.size();
    return record;
}

CSVReader::Record CSVReader::SplitCSVFields(std::string_view& p_text, char p_separator, bool p_trim) {
    Record record;
    // A separator promises one more field, even at the end of the text: "a," gives "a" and an
    // empty field.
    do {
        const std::string field = TakeField(p_text, p_separator);
        record.emplace_back(p_trim ? engine::Trim(field) : field);
    } while (Skip(p_text, p_separator));
    Take(p_text, p_text.find_first_not_of("\r\n"));
    return record;
}

std::string CSVReader::Escape(std::string_view p_text) {
    return kQuote + engine::ReplaceAll(p_text, "\"", "\"\"") + kQuote;
}

}  // namespace Fenwold::Serialization
