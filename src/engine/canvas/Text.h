#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/Box.h"
#include "engine/canvas/Graphic.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Words in a box. They are shaped when they are drawn or measured, so setting them is only a copy.
/// "<color=#rrggbb>...</color>" colours a stretch; "<b>" and "<i>" are accepted and change nothing.
class Text : public Graphic, public Measurable {
public:
    static void Describe(Schema<Text>& p_schema);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view p_text);
    /// As it is read on the screen: without tags, and in capitals if the style says so.
    std::string ShownText() const;

    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& p_style);
    const std::shared_ptr<Font>& GetFont() const { return m_style.Typeface; }
    void SetFont(std::shared_ptr<Font> p_font);
    float FontSize() const { return m_size > 0.0f ? m_size : m_style.Size; }

    /// The lines as they are set in a box of this size. A side that is not positive sets no limit.
    const TextLayout& LayOut(Vec2 p_boxSize) const;
    Vec2 Measure(std::optional<float> p_width) const override;
    void Draw(Brush& p_brush) const override;
    void Check(CheckReport& p_report) const override;

private:
    struct Cache {
        bool IsFresh = false;
        int FontRevision = 0;
        TextLimits Limits;
        TextLayout Lines;
    };

    const TextLayout& LayOut(Vec2 p_boxSize, Cache& p_cache) const;
    void Invalidate();

    std::string m_text;
    TextStyle m_style;
    float m_size = 0.0f;  // in place of the style's
    Anchors m_align;
    bool m_wrap = false;
    bool m_shrink = true;
    mutable Cache m_drawn;
    mutable Cache m_measured;
};

}  // namespace engine
