#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/canvas/Box.h"
#include "engine/canvas/Graphic.h"

namespace engine {

class Texture;

/// A picture, or without one a flat shape with smooth edges, which may be rounded, outlined and shadowed.
class Image : public Graphic {
public:
    /// `Simple` stretches the picture; `Contain` and `Cover` keep its proportions.
    enum class Mode { Simple, Contain, Cover, Sliced, Tiled };
    /// The side that a partly filled image grows from.
    enum class FillFrom { Left, Right, Bottom, Top };

    static void Describe(Schema<Image>& p_schema);

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    /// Any texture, a render target's too. An image with a mode other than `Simple` draws nothing without one.
    void SetTexture(std::shared_ptr<Texture> p_texture) { m_texture = std::move(p_texture); }
    Mode GetMode() const { return m_mode; }
    void SetMode(Mode p_mode) { m_mode = p_mode; }
    /// The part of the picture that is shown, as fractions from its bottom-left corner. Tiles scroll by its corner and
    /// scale by its size.
    const Rect& Uv() const { return m_uv; }
    void SetUv(const Rect& p_uv) { m_uv = p_uv; }
    /// From 0 to 1.
    float FillAmount() const { return m_fill; }
    void SetFillAmount(float p_fill) { m_fill = Clamp01(p_fill); }

    void Draw(Brush& p_brush) const override;

private:
    void DrawShape(Brush& p_brush) const;
    void DrawPicture(Brush& p_brush) const;
    Rect FilledPart(Vec2 p_size) const;
    void Shade(std::span<CanvasVertex> p_triangles, Vec2 p_size) const;

    std::shared_ptr<Texture> m_texture;
    Mode m_mode = Mode::Simple;
    Rect m_uv{0.0f, 0.0f, 1.0f, 1.0f};
    Insets m_border;  // of a sliced picture, in its own pixels
    float m_fill = 1.0f;
    FillFrom m_fillFrom = FillFrom::Left;

    std::optional<Color> m_gradient;  // the colour at the bottom, or at the right
    bool m_gradientSideways = false;
    float m_slant = 0.0f;  // units to the right for each unit up
    float m_radius = 0.0f;
    float m_outline = 0.0f;  // inside the box
    Color m_outlineColor = kBlack;
    Vec2 m_shadow{0.0f};
    Color m_shadowColor = kBlack;
};

}  // namespace engine
