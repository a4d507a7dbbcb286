#include "engine/canvas/Text.h"

#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Brush.h"
#include "engine/scene/Schema.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kRasterSizesPerDoubling = 4.0f;
constexpr float kLargestEmPixels = 640.0f;

/// One coat of a text: its shadow, its outline or its face, or its outline and shadow together.
struct Coat {
    Vec2 Offset;
    float GrowEms;
    std::optional<Color> Tint;  // none for each glyph's own
    Vec2 ShadowEms{0.0f};       // of a shadow in the same coat, from the coat
};

/// Glyphs are rasterised at the size they cover, rounded up to a few steps so that a zoom does not fill the atlas.
float RasterPixels(float p_emPixels) {
    const float step = std::ceil(std::log2(std::max(p_emPixels, 4.0f)) * kRasterSizesPerDoubling);
    return std::min(std::exp2(step / kRasterSizesPerDoubling), kLargestEmPixels);
}

void DrawCoat(Brush& p_brush, const TextLayout& p_layout, const Coat& p_coat, const Color& p_color, float p_slant) {
    const float emPixels = RasterPixels(p_layout.FontSize / p_brush.Pixel());
    const float unitsPerTexel = p_layout.FontSize / emPixels;
    const float leanAboutY = p_layout.CapHeight / 2.0f;
    // The sprite stands upright, and the slant leans the shadow within it as much as the glyph.
    const Vec2 shadowPixels = Vec2(p_coat.ShadowEms.x - p_coat.ShadowEms.y * p_slant, p_coat.ShadowEms.y) * emPixels;
    const Texture* page = nullptr;
    for (const PlacedGlyph& glyph : p_layout.Glyphs) {
        const AtlasGlyph& sprite =
            GlyphAtlas::Instance().Find(glyph.Face, glyph.Index, emPixels, p_coat.GrowEms * emPixels, shadowPixels);
        if (sprite.Page == nullptr) {
            continue;
        }
        if (sprite.Page != page) {
            p_brush.Flush(std::exchange(page, sprite.Page));
        }
        const Color own = glyph.Tint ? glyph.Tint->WithAlpha(glyph.Tint->a * p_color.a) : p_color;
        const std::size_t first = p_brush.Triangles().size();
        p_brush.AddQuad(sprite.Texels, sprite.Uv,
                        p_coat.Tint ? p_coat.Tint->WithAlpha(p_coat.Tint->a * p_color.a) : own);
        for (CanvasVertex& vertex : std::span(p_brush.Triangles()).subspan(first)) {
            vertex.Position *= unitsPerTexel;
            vertex.Position += glyph.Pen + p_coat.Offset + Vec2((vertex.Position.y - leanAboutY) * p_slant, 0.0f);
        }
    }
    p_brush.Flush(page);
}

}  // namespace

void Text::Describe(Schema<Text>& p_schema) {
    p_schema.Base<Graphic>();
    p_schema.Property("text", &Text::GetText, &Text::SetText);
    p_schema.Property("style", &Text::Style, &Text::SetStyle);
    p_schema.Field("size", &Text::m_size);
    p_schema.Field("align", &Text::m_align);
    p_schema.Field("wrap", &Text::m_wrap);
    p_schema.Field("shrink", &Text::m_shrink);
    p_schema.Method("SetText", &Text::SetText);
}

void Text::SetText(std::string_view p_text) {
    if (m_text != p_text) {
        m_text = p_text;
        Invalidate();
    }
}

std::string Text::ShownText() const {
    const std::string plain = StripMarkup(m_text);
    return m_style.Capitals ? ToUpper(plain) : plain;
}

void Text::SetStyle(const TextStyle& p_style) {
    m_style = p_style;
    Invalidate();
}

void Text::SetFont(std::shared_ptr<Font> p_font) {
    m_style.Typeface = std::move(p_font);
    Invalidate();
}

void Text::Invalidate() {
    m_drawn.IsFresh = false;
    m_measured.IsFresh = false;
}

const TextLayout& Text::LayOut(Vec2 p_boxSize) const {
    return LayOut(p_boxSize, m_drawn);
}

const TextLayout& Text::LayOut(Vec2 p_boxSize, Cache& p_cache) const {
    const TextLimits limits{FontSize(), p_boxSize, m_wrap, m_shrink, m_align.Middle().x};
    if (!p_cache.IsFresh || p_cache.Limits != limits || p_cache.FontRevision != Font::Revision()) {
        p_cache = {true, Font::Revision(), limits, TextLayout::Of(m_text, m_style, limits)};
    }
    return p_cache.Lines;
}

Vec2 Text::Measure(std::optional<float> p_width) const {
    return LayOut({p_width.value_or(0.0f), 0.0f}, m_measured).Size;
}

void Text::Draw(Brush& p_brush) const {
    if (m_text.empty() || GetColor().a <= 0.0f) {
        return;
    }
    const TextLayout& layout = LayOut(p_brush.Size());
    const Vec2 corner = (p_brush.Size() - layout.Size) * m_align.Middle();
    const auto draw = [&](const Coat& p_coat) { DrawCoat(p_brush, layout, p_coat, GetColor(), m_style.Slant); };
    const bool hasShadow = m_style.Shadow != Vec2(0.0f);
    const bool hasOutline = m_style.Outline > 0.0f;
    // Where the outline is translucent, it lets the shadow under it show through.
    const bool isOutlineOpaque = m_style.OutlineColor.a * GetColor().a * p_brush.Alpha() >= 1.0f;
    if (hasShadow && hasOutline && m_style.ShadowColor == m_style.OutlineColor && isOutlineOpaque) {
        // Of one colour, they are one coat, which blends each of its pixels once instead of twice.
        draw({corner, m_style.Outline, m_style.OutlineColor, m_style.Shadow});
    } else {
        if (hasShadow) {
            draw({corner + m_style.Shadow * layout.FontSize, m_style.Outline, m_style.ShadowColor});
        }
        if (hasOutline) {
            draw({corner, m_style.Outline, m_style.OutlineColor});
        }
    }
    draw({corner, 0.0f, std::nullopt});
}

void Text::Check(CheckReport& p_report) const {
    const std::string missing = (GetFont() ? GetFont() : Font::Default())->MissingCharacters(ShownText());
    if (!missing.empty()) {
        p_report.Add(Where(), fmt::format("the font has no glyph for \"{}\"", missing));
    }
}

}  // namespace engine
