/*
 * Lays out short strings and checks line counts, line contents, fitted sizes, tints and chosen
 * faces. Most cases go through Wrapped, which fixes the font size at 50 and leaves the width as
 * the variable. Lines turns the resulting glyphs back into text per line, and ExpectLines compares
 * that with a table. The expected breaks depend on the default font's real glyph widths, so a
 * change of font or size means working out the widths again.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "engine/text/Font.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TextLayoutTest = EngineTest;

TextLayout Wrapped(std::string_view p_text, float p_width) {
    return TextLayout::Of(p_text, {}, {.FontSize = 50.0f, .Room = {p_width, 0.0f}, .Wrap = true});
}

// Width 130 holds three ideographs (3 × 42 = 126). In the case with the full stop, that mark may
// not begin a line, so 三 moves down with it: 一二, 三。四, 五. A blank line counts as a line, an
// unbreakable word stays on one line even when too wide, and empty text has none.
TEST_F(TextLayoutTest, LinesBreakWhereTheLanguageAllows) {
    // An ideograph is 42 units wide at this size.
    const std::tuple<const char*, float, int> cases[] = {
        {"one two three", 1000, 1}, {"one two three", 130, 3}, {"one\n\ntwo", 1000, 3},   {"Beschleunigung", 100, 1},
        {"一二三四五六", 130, 2},   {"一二三。四五", 130, 3},  {"가나다라마 바", 130, 2}, {"", 100, 0}};
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(Wrapped(text, width).LineCount, lines) << text;
    }
}

/// The drawn characters of each line, from the top.
std::vector<std::u32string> Lines(std::string_view p_text, float p_width) {
    // Glyphs are matched to characters purely by position, so the text must yield one glyph per
    // stripped character, in reading order. An extra glyph makes at() throw.
    const std::u32string characters = DecodeUtf8(StripMarkup(p_text));
    std::vector<std::u32string> lines;
    std::optional<float> baseline;
    std::size_t next = 0;
    for (const PlacedGlyph& glyph : Wrapped(p_text, p_width).Glyphs) {
        // The empty optional differs from any number, so the first glyph opens the first line.
        if (glyph.Pen.y != baseline) {
            lines.emplace_back();
            baseline = glyph.Pen.y;
        }
        lines.back() += characters.at(next++);
    }
    return lines;
}

using LineCases = std::vector<std::tuple<const char*, float, std::vector<std::u32string>>>;

void ExpectLines(const LineCases& p_cases) {
    for (const auto& [text, width, lines] : p_cases) {
        EXPECT_EQ(Lines(text, width), lines) << text;
    }
}

// With a joiner between 三 and 四, the break after three characters is forbidden, so 三 moves down
// and the lines become 一二, 三四五, 六. Markup on either side of the joiner must not change that.
TEST_F(TextLayoutTest, AWordJoinerKeepsAWordOnOneLineAndIsNeverDrawn) {
    // Three ideographs fit in 130 units; the joiner is U+2060.
    ExpectLines({
        {"一二三四五六", 130, {U"一二三", U"四五六"}},
        {"一二三\u2060四五六", 130, {U"一二", U"三四五", U"六"}},
        {"一二\u2060三\u2060四五六", 130, {U"一", U"二三四", U"五六"}},
        {"一二三<color=#ff0000>\u2060四</color>五六", 130, {U"一二", U"三四五", U"六"}},
        {"一二三\u2060<b>四</b>五六", 130, {U"一二", U"三四五", U"六"}},
        {"\u2060一二三\u2060", 130, {U"一二三"}},
        {"一\u2060二\u2060三\u2060四", 130, {U"一二三四"}},  // a word wider than the line is kept whole
        {"跑进5名", 130, {U"跑进", U"5名"}},                 // a number keeps its counter
    });
    EXPECT_EQ(StripMarkup("火\u2060山"), "火山");
    EXPECT_EQ(Font::Default()->MissingCharacters("火\u2060山"), "");
}

// A line may end early to keep a phrase whole, and a phrase of seven or more characters overruns
// the width instead of being split.
TEST_F(TextLayoutTest, JapaneseBreaksBetweenPhrases) {
    // Six characters fit in 260 units.
    ExpectLines({
        {"海に浮かぶ火山。", 130, {U"海に", U"浮かぶ", U"火山。"}},
        {"スタンドは彼の名を歌っていた。", 260, {U"スタンドは", U"彼の名を", U"歌っていた。"}},
        {"ワールドツアー最後のカップ", 260, {U"ワールドツアー", U"最後のカップ"}},
        {"評価していただけますか？", 260, {U"評価していただけますか？"}},
        {"3位以内で、優勝で獲得。", 260, {U"3位以内で、", U"優勝で獲得。"}},
    });
}

TEST_F(TextLayoutTest, TextShrinksToFitButOnlySoFar) {
    TextLimits limits{.FontSize = 60.0f, .Room = {300.0f, 80.0f}, .Shrink = true};
    const TextLayout fitted = TextLayout::Of("Beschleunigung", {}, limits);
    EXPECT_FALSE(fitted.Overflows);
    EXPECT_NEAR(fitted.Size.x, 295.0f, 6.0f);

    // Only the width changes, and shrinking stops near 30, half the requested 60, with the
    // overflow reported.
    limits.Room.x = 50.0f;
    const TextLayout squeezed = TextLayout::Of("Beschleunigung", {}, limits);
    EXPECT_TRUE(squeezed.Overflows);
    EXPECT_NEAR(squeezed.FontSize, 30.0f, 1.0f);
}

TEST_F(TextLayoutTest, EvenDigitsKeepARunningNumberStill) {
    TextStyle style;
    style.EvenDigits = true;
    EXPECT_FLOAT_EQ(TextLayout::Of("111", style, {}).Size.x, TextLayout::Of("408", style, {}).Size.x);
}

TEST_F(TextLayoutTest, KnownTagsColourAndUnknownOnesAreText) {
    const TextLayout layout = Wrapped("a<color=#ff0000>b</color>c", 1000);
    ASSERT_EQ(layout.Glyphs.size(), 3u);
    EXPECT_EQ(layout.Glyphs[1].Tint, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(layout.Glyphs[2].Tint);
    // A colour that does not parse and a lone bracket stay as text, while the valid bold tags
    // vanish.
    EXPECT_EQ(StripMarkup("1 < 2 <color=#xyz> <b>3</b> <"), "1 < 2 <color=#xyz> 3 <");
}

TEST_F(TextLayoutTest, EachLanguageGetsItsOwnFormOfASharedCharacter) {
    const std::shared_ptr<Font> font = Font::Default();
    Font::SetLanguage("jp");
    // The face is recorded before the language changes, because the same font object answers
    // differently afterwards.
    const FaceId japanese = font->FaceFor(U'直');
    Font::SetLanguage("cs");
    EXPECT_NE(font->FaceFor(U'直'), japanese);
    EXPECT_EQ(font->FaceFor(U'é'), font->MainFace());
    // The repeated Thai letter is listed once, and the newline is not counted as missing.
    EXPECT_EQ(font->MissingCharacters("Água 한글 ก\nก"), "ก");
}

}  // namespace
}  // namespace engine
