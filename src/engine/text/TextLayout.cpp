/*
 * Turns marked-up UTF-8 into glyphs with positions, ready to draw. The markup is parsed into
 * characters with a tint and a join flag each, and these are shaped once, in ems. Lines are then
 * broken and measured at falling font sizes until the block fits or may shrink no further, all
 * from the same shaping. Last, each visible glyph is placed with y up from the block's bottom-left
 * corner. A glyph's Cluster is the link back to its character, so the character arrays must stay
 * equally long.
 */
#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// The size may fall to about half of what was asked, in steps of 3 percent.
constexpr float kSmallestShrink = 0.5f;
constexpr float kShrinkStep = 0.97f;
// A block may exceed its room by this much and still count as fitting, so rounding alone does not
// make it shrink.
constexpr float kToleranceUnits = 0.5f;
constexpr float kNoLimit = std::numeric_limits<float>::max();
constexpr std::string_view kColorTag = "<color=#";
constexpr std::u32string_view kNeverStartALine =
    U"、。，．・：；？！ー…）」』】〉》”’ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.:;!?)%";
constexpr std::u32string_view kNeverEndALine = U"（「『【〈《“‘(";

/// Characters, each with the colour that a tag gave it and whether a word joiner ties it to the one before.
struct RichText {
    std::u32string Characters;
    std::vector<std::optional<Color>> Tints;
    std::vector<bool> Joined;
    // Set by a joiner until the next character takes it. It outlives one Append, so a tag between
    // the joiner and that character does not undo the tie.
    bool JoinsNext = false;

    /// Word joiners are left out: they only tie their neighbours together.
    void Append(std::u32string_view p_run, std::optional<Color> p_tint) {
        for (const char32_t character : p_run) {
            if (character == kWordJoiner) {
                // A joiner before the first character has nothing to tie and is dropped.
                JoinsNext = !Characters.empty();
                continue;
            }
            Characters += character;
            Tints.push_back(p_tint);
            Joined.push_back(std::exchange(JoinsNext, false));
        }
    }
};

struct Line {
    std::size_t First = 0;
    std::size_t End = 0;  // glyphs; trailing spaces are left out
    float WidthEms = 0.0f;
};

std::optional<Color> ColorOfTag(std::string_view p_tag) {
    if (!p_tag.starts_with(kColorTag)) {
        return std::nullopt;
    }
    // The last character is the closing bracket, so "<color=#FF0000>" leaves "FF0000".
    const std::string_view digits = p_tag.substr(kColorTag.size(), p_tag.size() - kColorTag.size() - 1);
    if ((digits.size() != 6 && digits.size() != 8) ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        return std::nullopt;
    }
    return Node::Scalar("#" + std::string(digits)).AsColor();
}

RichText ParseMarkup(std::string_view p_markup, bool p_capitals) {
    RichText text;
    std::optional<Color> tint;
    while (!p_markup.empty()) {
        // Without a closing bracket, find gives npos, and npos + 1 wraps to 0: the tag is empty
        // and the "<" is kept as text.
        const std::string_view tag = p_markup.front() == '<' ? p_markup.substr(0, p_markup.find('>') + 1) : "";
        if (const std::optional<Color> color = ColorOfTag(tag); color || tag == "</color>") {
            // A closing tag has no color, so this clears the tint. Colors do not nest: after an
            // inner tag closes, the outer color is not restored.
            tint = color;
            p_markup.remove_prefix(tag.size());
        } else if (tag == "<b>" || tag == "</b>" || tag == "<i>" || tag == "</i>") {
            p_markup.remove_prefix(tag.size());
        } else {
            // The search starts at 1 so that a run beginning with "<" takes at least that
            // character; otherwise the loop would never end. An unknown tag thus shows as plain
            // text.
            const std::string_view run = p_markup.substr(0, p_markup.find('<', 1));
            text.Append(p_capitals ? DecodeUtf8(ToUpper(run)) : DecodeUtf8(run), tint);
            p_markup.remove_prefix(run.size());
        }
    }
    return text;
}

bool IsDigit(char32_t p_character) {
    return p_character >= U'0' && p_character <= U'9';
}

bool IsBlank(char32_t p_character) {
    return p_character == U' ' || p_character == U'\n' || p_character == U'\r' || p_character == U'\u3000';
}

/// Chinese and Japanese, which have no spaces. Korean breaks at its spaces.
bool IsIdeographic(char32_t p_character) {
    // The first range also holds kana and CJK punctuation, the second the full-width forms. Hangul
    // syllables lie outside both.
    return (p_character >= 0x3000 && p_character <= 0x9FFF) || (p_character >= 0xFF00 && p_character <= 0xFFEF);
}

/// What a Japanese phrase is made of: a word in kanji or katakana, then the kana that bend it and its particles.
enum class Script { Other, Punctuation, Hiragana, Katakana, Kanji };

// The repetition mark 々 sits among the punctuation but counts as kanji, since it stands for one.
// Full-width digits and letters fall through to Other.
Script ScriptOf(char32_t p_character) {
    if ((p_character >= 0x3000 && p_character <= 0x303F && p_character != U'々') ||
        (p_character >= 0xFF01 && p_character <= 0xFF0F) || (p_character >= 0xFF1A && p_character <= 0xFF20)) {
        return Script::Punctuation;
    }
    if (p_character >= 0x3040 && p_character <= 0x309F) {
        return Script::Hiragana;
    }
    if ((p_character >= 0x30A0 && p_character <= 0x30FF) || (p_character >= 0xFF66 && p_character <= 0xFF9F)) {
        return Script::Katakana;
    }
    if (p_character == U'々' || (p_character >= 0x3400 && p_character <= 0x9FFF)) {
        return Script::Kanji;
    }
    return Script::Other;
}

/// Japanese is the text that has kana. It breaks between phrases, as Chinese, whose words only a dictionary would
/// know, cannot: a word joiner keeps a Chinese word whole.
bool IsJapanese(std::u32string_view p_text) {
    return std::ranges::any_of(p_text, [](char32_t p_character) {
        const Script script = ScriptOf(p_character);
        return script == Script::Hiragana || script == Script::Katakana;
    });
}

/// A phrase starts after punctuation, or where a word in kanji or katakana follows something else than itself.
bool StartsAPhrase(char32_t p_before, char32_t p_after) {
    const Script before = ScriptOf(p_before);
    const Script after = ScriptOf(p_after);
    if (before == Script::Punctuation) {
        return true;
    }
    // 私は学校へ行く splits into 私は, 学校へ and 行く: kana after kanji stays with it, and kanji after kana
    // starts anew. After Other there is no start, so Latin letters keep the kanji that follows
    // them.
    return (after == Script::Kanji || after == Script::Katakana) && before != after && before != Script::Other;
}

bool MayBreakBetween(char32_t p_before, char32_t p_after, bool p_inPhrases) {
    // These bans come first and overrule every permission below. No break comes before a blank, so
    // blanks stay at the end of the line they follow, where BreakLines leaves them out.
    if (IsBlank(p_after) || kNeverStartALine.find(p_after) != kNeverStartALine.npos ||
        kNeverEndALine.find(p_before) != kNeverEndALine.npos) {
        return false;
    }
    if (IsBlank(p_before) || p_before == U'-') {
        return true;
    }
    if (IsDigit(p_before) && IsIdeographic(p_after)) {
        return false;  // a number keeps its counter: 5名, 4場
    }
    if (p_inPhrases && (IsIdeographic(p_before) || IsIdeographic(p_after))) {
        return StartsAPhrase(p_before, p_after);
    }
    // Without phrases, as in Chinese, a break is allowed beside any ideograph. Between two other
    // letters there is none, which keeps Latin and Korean words whole.
    return IsIdeographic(p_before) || IsIdeographic(p_after);
}

std::vector<ShapedGlyph> Shape(std::u32string_view p_text, const Font& p_font, const TextStyle& p_style) {
    FontLibrary& library = FontLibrary::Instance();
    std::vector<ShapedGlyph> glyphs;
    for (std::size_t first = 0, end = 0; first < p_text.size(); first = end) {
        const FaceId face = p_font.FaceFor(p_text[first]);
        // Grows the run while the face stays the same. The first character always matches itself,
        // so every run has at least one.
        while (end < p_text.size() && p_font.FaceFor(p_text[end]) == face) {
            ++end;
        }
        // The whole text is passed with a range, so that clusters count from the start of the text
        // and not of the run.
        library.Shape(face, p_text, first, end - first, glyphs);
    }
    for (ShapedGlyph& glyph : glyphs) {
        if (p_style.EvenDigits && IsDigit(p_text.at(glyph.Cluster))) {
            const float width = library.DigitWidth(glyph.Face);
            // Centres the digit in the wider cell: an advance of 0.4 in a width of 0.6 moves it
            // 0.1 to the right.
            glyph.Offset.x += (width - glyph.Advance) / 2.0f;
            glyph.Advance = width;
        }
        // Added after the digits are evened out, or setting their advance would discard it. The
        // last glyph of a line gets it too, so it counts in the line's width.
        glyph.Advance += p_style.Tracking;
    }
    return glyphs;
}

/// A word that is wider than the limit is never split; the text shrinks instead.
std::vector<Line> BreakLines(const RichText& p_text, std::span<const ShapedGlyph> p_glyphs, float p_limitEms) {
    const auto characterOf = [&](std::size_t p_glyph) { return p_text.Characters.at(p_glyphs[p_glyph].Cluster); };
    const bool inPhrases = IsJapanese(p_text.Characters);
    // Looks at the glyph before, so it must not be asked about a line's first glyph.
    const auto mayBreakBefore = [&](std::size_t p_glyph) {
        return !p_text.Joined.at(p_glyphs[p_glyph].Cluster) &&
               MayBreakBetween(characterOf(p_glyph - 1), characterOf(p_glyph), inPhrases);
    };
    std::vector<Line> lines;
    for (std::size_t next = 0; next < p_glyphs.size();) {
        Line line{next, next, 0.0f};
        // The line as it stood at the last allowed break, and the glyph that the next line would
        // start with.
        std::optional<std::pair<Line, std::size_t>> lastBreak;
        for (float pen = 0.0f; next < p_glyphs.size();) {
            const char32_t character = characterOf(next);
            if (next > line.First && mayBreakBefore(next)) {
                lastBreak = {line, next};
            }
            pen += p_glyphs[next++].Advance;
            // The newline is used up but lies outside the line. A newline alone gives an empty
            // line, while one at the very end adds none.
            if (character == U'\n') {
                break;
            }
            // A blank moves the pen but not the line's end or width; these catch up once a visible
            // glyph follows. Trailing blanks therefore never cause a break.
            if (IsBlank(character)) {
                continue;
            }
            // With a limit of 5 and advances of 1, "aaa bbb" passes the limit at the second b. The
            // line goes back to "aaa", width 3, and the next starts at the first b. With no break
            // to return to, the line runs on past the limit.
            if (pen > p_limitEms && lastBreak) {
                std::tie(line, next) = *lastBreak;
                break;
            }
            line.End = next;
            line.WidthEms = pen;
        }
        lines.push_back(line);
    }
    return lines;
}

Vec2 BlockEms(std::span<const Line> p_lines, float p_capHeight, float p_lineHeight) {
    if (p_lines.empty()) {
        return Vec2(0.0f);
    }
    // The first line adds only its capitals' height. With capitals of 0.7 and a line height of
    // 1.2, three lines make 0.7 + 2.4 = 3.1 ems.
    return {std::ranges::max(p_lines, {}, &Line::WidthEms).WidthEms,
            p_capHeight + static_cast<float>(p_lines.size() - 1) * p_lineHeight};
}

}  // namespace

// Ties each field to its name in the schema. A field added to TextStyle needs a line here to be
// known there.
void TextStyle::Describe(Schema<TextStyle>& p_schema) {
    p_schema.Field("font", &TextStyle::Typeface);
    p_schema.Field("size", &TextStyle::Size);
    p_schema.Field("line_height", &TextStyle::LineHeight);
    p_schema.Field("tracking", &TextStyle::Tracking);
    p_schema.Field("slant", &TextStyle::Slant);
    p_schema.Field("capitals", &TextStyle::Capitals);
    p_schema.Field("even_digits", &TextStyle::EvenDigits);
    p_schema.Field("outline", &TextStyle::Outline);
    p_schema.Field("outline_color", &TextStyle::OutlineColor);
    p_schema.Field("shadow", &TextStyle::Shadow);
    p_schema.Field("shadow_color", &TextStyle::ShadowColor);
}

TextLayout TextLayout::Of(std::string_view p_markup, const TextStyle& p_style, const TextLimits& p_limits) {
    const std::shared_ptr<Font> font = p_style.Typeface ? p_style.Typeface : Font::Default();
    const RichText text = ParseMarkup(p_markup, p_style.Capitals);
    const std::vector<ShapedGlyph> glyphs = Shape(text.Characters, *font, p_style);
    // The main face sets the height for the whole block, even where other faces supply the glyphs.
    const float capEms = FontLibrary::Instance().CapHeight(font->MainFace());
    const auto limitOf = [](float p_side) { return p_side > 0.0f ? p_side + kToleranceUnits : kNoLimit; };
    const Vec2 room{limitOf(p_limits.Room.x), limitOf(p_limits.Room.y)};

    TextLayout layout;
    std::vector<Line> lines;
    // The starting size comes from the limits; the style's own Size is not read here.
    for (layout.FontSize = std::max(p_limits.FontSize, 1.0f);; layout.FontSize *= kShrinkStep) {
        // The same room holds more ems at a smaller size, so the lines are broken again on each
        // pass.
        lines = BreakLines(text, glyphs, p_limits.Wrap ? room.x / layout.FontSize : kNoLimit);
        layout.Size = BlockEms(lines, capEms, p_style.LineHeight) * layout.FontSize;
        layout.Overflows = layout.Size.x > room.x || layout.Size.y > room.y;
        // Tested before the step is taken, so the last size can land just below the bound: from
        // 32, the 23rd step gives about 15.9.
        const bool mayShrink = p_limits.Shrink && layout.FontSize > std::max(p_limits.FontSize * kSmallestShrink, 1.0f);
        if (!layout.Overflows || !mayShrink) {
            break;
        }
    }
    layout.CapHeight = capEms * layout.FontSize;
    layout.LineCount = static_cast<int>(lines.size());

    // The first baseline lies one capital height below the top; stepping down by the line height
    // brings the last one to 0.
    float baseline = layout.Size.y - layout.CapHeight;
    for (const Line& line : lines) {
        // A line of 120 in a block of 200 starts at 40 when AlignX is 0.5.
        Vec2 pen{(layout.Size.x - line.WidthEms * layout.FontSize) * p_limits.AlignX, baseline};
        for (const ShapedGlyph& glyph : std::span(glyphs).subspan(line.First, line.End - line.First)) {
            // Blanks inside a line place no glyph but still move the pen below.
            if (!IsBlank(text.Characters.at(glyph.Cluster))) {
                layout.Glyphs.push_back(
                    {glyph.Face, glyph.Index, pen + glyph.Offset * layout.FontSize, text.Tints.at(glyph.Cluster)});
            }
            pen.x += glyph.Advance * layout.FontSize;
        }
        baseline -= p_style.LineHeight * layout.FontSize;
    }
    return layout;
}

std::string StripMarkup(std::string_view p_markup) {
    // Word joiners vanish along with the tags, as Append does not keep them.
    return EncodeUtf8(ParseMarkup(p_markup, false).Characters);
}

}  // namespace engine
