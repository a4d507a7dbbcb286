#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TextLayoutTest = EngineTest;

TextLayout Wrapped(std::string_view p_text, float p_width) {
    return TextLayout::Of(p_text, {}, {.FontSize = 50.0f, .Room = {p_width, 0.0f}, .Wrap = true});
}

TEST_F(TextLayoutTest, LinesBreakWhereTheLanguageAllows) {
    // An ideograph is 42 units wide at this size.
    const std::tuple<const char*, float, int> cases[] = {
        {"one two three", 1000, 1}, {"one two three", 130, 3}, {"one\n\ntwo", 1000, 3},   {"Beschleunigung", 100, 1},
        {"一二三四五六", 130, 2},   {"一二三。四五", 130, 3},  {"가나다라마 바", 130, 2}, {"", 100, 0}};
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(Wrapped(text, width).LineCount, lines) << text;
    }
}

TEST_F(TextLayoutTest, TextShrinksToFitButOnlySoFar) {
    TextLimits limits{.FontSize = 60.0f, .Room = {300.0f, 80.0f}, .Shrink = true};
    const TextLayout fitted = TextLayout::Of("Beschleunigung", {}, limits);
    EXPECT_FALSE(fitted.Overflows);
    EXPECT_NEAR(fitted.Size.x, 295.0f, 6.0f);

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
    EXPECT_EQ(StripMarkup("1 < 2 <color=#xyz> <b>3</b> <"), "1 < 2 <color=#xyz> 3 <");
}

TEST_F(TextLayoutTest, EachLanguageGetsItsOwnFormOfASharedCharacter) {
    const std::shared_ptr<Font> font = Font::Default();
    Font::SetLanguage("jp");
    const FaceId japanese = font->FaceFor(U'直');
    Font::SetLanguage("cs");
    EXPECT_NE(font->FaceFor(U'直'), japanese);
    EXPECT_EQ(font->FaceFor(U'é'), font->MainFace());
    EXPECT_EQ(font->MissingCharacters("Água 한글 ก\nก"), "ก");
}

}  // namespace
}  // namespace engine
