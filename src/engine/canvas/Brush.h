#pragma once

#include <span>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"

namespace engine {

/// What a graphic draws with: it collects triangles in the graphic's own space and hands them to the painter.
class Brush {
public:
    explicit Brush(Painter& p_painter) : m_painter(p_painter) {}

    /// Lets the graphic draw itself, unless it is faded out or off the screen.
    void Draw(const ShownGraphic& p_graphic);

    const Footprint& Place() const { return m_graphic.Place; }
    Vec2 Size() const { return m_graphic.Place.Size; }
    /// The width of one screen pixel in the graphic's units.
    float Pixel() const { return 1.0f / m_graphic.Place.PixelsPerUnit(); }
    /// What every tint's alpha is multiplied by: the graphic's own, and that of the groups above it.
    float Alpha() const { return m_graphic.Alpha; }

    /// Lets what the graphic flushes from now on reach beyond the masks above it.
    void IgnoreMasks() { m_painter.SetScissor(std::nullopt); }

    /// `p_uv` counts from the picture's bottom-left corner.
    void AddQuad(const Rect& p_area, const Rect& p_uv, const Color& p_tint);
    /// A convex polygon, anticlockwise. Its edges fade over one pixel, since software drawing has no multisampling.
    void AddPolygon(std::span<const Vec2> p_corners, const Color& p_color);
    void AddDisc(Vec2 p_center, float p_radius, const Color& p_color);
    /// A line through two or more points that bends only gently, with square ends.
    void AddRibbon(std::span<const Vec2> p_points, float p_width, const Color& p_color);

    /// Rows of stripes that fade in over a pixel, stay solid for a width of their own and fade out over a pixel. A band
    /// of one quad a side that shows one of them looks as three bands of plain colour do, for a third of the triangles.
    static const Texture& Stripes();
    /// A band along the inside of a convex polygon. Flush it, and what was added with it, with `Stripes()`.
    void AddBorder(std::span<const Vec2> p_corners, float p_width, const Color& p_color);
    /// A closed line through three or more corners that bends only gently at each of them. Flush it, and what was added
    /// with it, with `Stripes()`.
    void AddLoop(std::span<const Vec2> p_corners, float p_width, const Color& p_color);
    /// A convex polygon without faded edges, for under an opaque border that covers them.
    void AddCoveredPolygon(std::span<const Vec2> p_corners, const Color& p_color);

    /// What has been added since the last flush.
    std::vector<CanvasVertex>& Triangles() { return m_triangles; }
    /// Paints the triangles with a texture, or in plain colour.
    void Flush(const Texture* p_texture);

private:
    enum class Ends { Joined, Open };

    struct Ring {
        float Inset;
        Color Tint;
        Vec2 Uv{0.0f};
    };

    void FindMiters(std::span<const Vec2> p_corners);
    void AddBand(std::span<const Vec2> p_corners, const Ring& p_outer, const Ring& p_inner, Ends p_ends = Ends::Joined);
    /// A line along the corners and the miters found for them.
    void AddLine(std::span<const Vec2> p_corners, float p_width, const Color& p_color, Ends p_ends);
    /// Three bands from an inset along the miters: a fade in over a pixel, a solid width, and a fade out over a pixel.
    void AddFadedBand(std::span<const Vec2> p_corners, float p_outer, float p_solidWidth, const Color& p_color,
                      Vec2 p_uv, Ends p_ends);
    /// The triangles inside a convex polygon, its corners moved in along the miters found for them by `p_inset`, or
    /// left where they are at 0, where no miters need be found.
    void AddFill(std::span<const Vec2> p_corners, float p_inset, const Color& p_color);
    /// A band from an inset that shows the stripe of that solid width, or three plain bands where no stripe has it.
    void AddStripe(std::span<const Vec2> p_corners, float p_outer, float p_solidWidth, const Color& p_color);
    bool CanJoinGlyphBatch() const;

    Painter& m_painter;
    ShownGraphic m_graphic;
    const Texture* m_lastTexture = nullptr;
    std::vector<CanvasVertex> m_triangles;
    std::vector<Vec2> m_miters;            // for each corner, the step that moves both of its edges one unit inwards
    std::vector<std::uint32_t> m_polygon;  // the corners of a polygon's triangles
    std::vector<Vertex2D> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace engine
