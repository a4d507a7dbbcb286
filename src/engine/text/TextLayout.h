#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Font;
template <class T>
class Schema;

/// Ties the characters on either side of it to one line, for words that have no spaces around them, as in Chinese and
/// Japanese. It is never drawn.
constexpr char32_t kWordJoiner = U'\u2060';

/// How text looks, apart from its colour. Lengths other than the size are in ems, so a style serves every size.
struct TextStyle {
    std::shared_ptr<Font> Typeface;  ///< Null for the default font.
    float Size = 32.0f;
    float LineHeight = 1.2f;
    float Tracking = 0.0f;
    float Slant = 0.0f;  ///< Units to the right for each unit up.
    bool Capitals = false;
    bool EvenDigits = false;  ///< Every digit takes the same width, so that a running number stands still.
    float Outline = 0.0f;
    Color OutlineColor = kBlack;
    Vec2 Shadow{0.0f};
    Color ShadowColor = kBlack;

    static void Describe(Schema<TextStyle>& p_schema);
};

/// The room that a text is given.
struct TextLimits {
    float FontSize = 32.0f;
    Vec2 Room{0.0f};  ///< A side that is not positive sets no limit.
    bool Wrap = false;
    bool Shrink = false;
    float AlignX = 0.0f;  ///< Of each line against the widest: 0 left, 1 right.

    bool operator==(const TextLimits&) const = default;
};

struct PlacedGlyph {
    std::uint16_t Face = 0;
    std::uint16_t Index = 0;
    Vec2 Pen{0.0f};  ///< On the baseline, from the block's bottom-left corner.
    std::optional<Color> Tint;
};

/// A shaped and wrapped block of text. It reaches from the last baseline to the top of the first line's capitals.
struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    Vec2 Size{0.0f};
    float FontSize = 0.0f;  ///< After shrinking.
    float CapHeight = 0.0f;
    int LineCount = 0;
    bool Overflows = false;

    static TextLayout Of(std::string_view p_markup, const TextStyle& p_style, const TextLimits& p_limits);
};

/// The text without its tags.
std::string StripMarkup(std::string_view p_markup);

}  // namespace engine
