/*
 * Collects shapes as triangles in a graphic's own units and hands them to the painter in screen
 * pixels. Draw comes first, because it stores the graphic from which size, pixel width and alpha
 * are read. The Add methods append to one shared list, and those that move corners inwards or
 * outwards use the miters left by the latest FindMiters, which must have been given the same
 * corners. Flush lets mesh modifiers alter the list, converts it, paints it and empties it.
 */
#include "engine/canvas/Brush.h"

#include <array>
#include <numeric>

#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kFaintestAlpha = 1.0f / 255.0f;
constexpr float kSmallestPixelsPerUnit = 1e-3f;
constexpr float kOverhangUnits = 200.0f;  // how far slants, shadows and text may reach out of a box
constexpr float kSmallShapeSquarePixels = 12000.0f;
constexpr float kShortestMiterSquared = 0.1f;
constexpr std::size_t kDiscCorners = 12;
// A stripe's solid width is a quarter of a pixel from the next one's, and its fades cover at least two texels.
constexpr int kStripeTexels = 64;
constexpr int kStripeStepsPerPixel = 4;
constexpr int kStripeWidths = 128;
constexpr int kSolidRow = kStripeWidths;  // all solid, for plain bands drawn with the stripes

/// The texture coordinates, from the bottom left, of the middle of a row of `Stripes()`.
float StripeRowV(int p_row) {
    // Row 0 gives about 0.996, near the top, and the solid row 128 about 0.004, at the very
    // bottom.
    return 1.0f - (static_cast<float>(p_row) + 0.5f) / (kStripeWidths + 1);
}

Pixels PaintStripes() {
    Pixels pixels = Pixels::Blank(kStripeTexels, kStripeWidths + 1, PixelFormat::Alpha);
    for (int row = 0; row <= kStripeWidths; ++row) {
        // Row 8 stands for 8 / 4 = 2 solid pixels, so its 64 texels span 4 pixels: alpha climbs
        // over the first, stays at 1 for two and falls over the last. Row 0 is just the two fades,
        // meeting in a peak.
        const float across = static_cast<float>(row) / kStripeStepsPerPixel + 2.0f;  // pixels, with both fades
        for (int texel = 0; texel < kStripeTexels; ++texel) {
            // The first and the last texels lie on the stripe's edges, which are clear.
            const float pixel = static_cast<float>(texel) / (kStripeTexels - 1) * across;
            const float alpha = row == kSolidRow ? 1.0f : std::min(Clamp01(pixel), Clamp01(across - pixel));
            pixels.Bytes[static_cast<std::size_t>(row * kStripeTexels + texel)] =
                static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return pixels;
}

// Along an anticlockwise outline this points inwards: the edge from (0, 0) to (1, 0) gives (0, 1).
Vec2 LeftNormal(Vec2 p_from, Vec2 p_to) {
    const Vec2 along = Normalized(p_to - p_from);
    return {-along.y, along.x};
}

bool MayBeSeen(const ShownGraphic& p_graphic) {
    const float scale = p_graphic.Place.PixelsPerUnit();
    // The limit on scale also bounds Pixel(), its reciprocal, which would otherwise grow without
    // end as a graphic shrinks to nothing.
    if (p_graphic.Alpha < kFaintestAlpha || scale < kSmallestPixelsPerUnit) {
        return false;
    }
    const float reach = kOverhangUnits * scale;
    const Rect area = p_graphic.Place.ScreenArea();
    const Rect seen =
        Intersection({area.x - reach, area.y - reach, area.width + 2 * reach, area.height + 2 * reach}, p_graphic.Clip);
    return seen.width > 0.0f && seen.height > 0.0f;
}

}  // namespace

void Brush::Draw(const ShownGraphic& p_graphic) {
    if (MayBeSeen(p_graphic)) {
        m_graphic = p_graphic;
        // Comparing sizes is enough, since the clip starts as the whole screen in Canvas::Visit
        // and masks can only narrow it. The scissor is set for each graphic drawn, which also
        // undoes an earlier IgnoreMasks.
        const bool isCut = p_graphic.Clip.Size() != m_painter.Size();
        m_painter.SetScissor(isCut ? std::optional(p_graphic.Clip) : std::nullopt);
        p_graphic.Source->Draw(*this);
    }
}

void Brush::AddQuad(const Rect& p_area, const Rect& p_uv, const Color& p_tint) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
        m_triangles.push_back({p_area.Min() + corner * p_area.Size(), p_uv.Min() + corner * p_uv.Size(), p_tint});
    }
}

void Brush::FindMiters(std::span<const Vec2> p_corners) {
    const std::size_t count = p_corners.size();
    m_miters.clear();
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 corner = p_corners[index];
        // The average of the two edges' unit normals, divided by its squared length, moves both
        // edges by one unit. At a square's corner, normals (1, 0) and (0, 1) average to (0.5,
        // 0.5), and dividing by 0.5 gives (1, 1). Neighbours wrap round, as in a closed outline.
        const Vec2 between = (LeftNormal(p_corners[(index + count - 1) % count], corner) +
                              LeftNormal(corner, p_corners[(index + 1) % count])) /
                             2.0f;
        // The floor keeps a miter below about 3.2 units, so that a very sharp corner doesn't shoot
        // far out.
        m_miters.push_back(between / std::max(glm::dot(between, between), kShortestMiterSquared));
    }
}

void Brush::AddBand(std::span<const Vec2> p_corners, const Ring& p_outer, const Ring& p_inner, Ends p_ends) {
    const auto vertex = [&](std::size_t p_index, const Ring& p_ring) {
        return CanvasVertex{p_corners[p_index] + m_miters[p_index] * p_ring.Inset, p_ring.Uv, p_ring.Tint};
    };
    const std::size_t sides = p_corners.size() - (p_ends == Ends::Open ? 1 : 0);
    for (std::size_t index = 0; index < sides; ++index) {
        const std::size_t next = (index + 1) % p_corners.size();
        m_triangles.insert(m_triangles.end(), {vertex(index, p_outer), vertex(index, p_inner), vertex(next, p_inner),
                                               vertex(next, p_inner), vertex(next, p_outer), vertex(index, p_outer)});
    }
}

void Brush::AddPolygon(std::span<const Vec2> p_corners, const Color& p_color) {
    if (p_corners.size() < 3 || p_color.a < kFaintestAlpha) {
        return;
    }
    FindMiters(p_corners);
    const float halfPixel = Pixel() / 2.0f;
    AddFill(p_corners, halfPixel, p_color);
    // The fade straddles the true outline, half a pixel to each side, and the fill stops where the
    // fade reaches full colour, so the two don't overlap.
    AddBand(p_corners, {-halfPixel, p_color.WithAlpha(0.0f)}, {halfPixel, p_color});
}

void Brush::AddDisc(Vec2 p_center, float p_radius, const Color& p_color) {
    std::array<Vec2, kDiscCorners> corners;
    for (std::size_t index = 0; index < kDiscCorners; ++index) {
        const float angle = 2.0f * kPi * static_cast<float>(index) / kDiscCorners;
        corners[index] = p_center + Vec2(std::cos(angle), std::sin(angle)) * p_radius;
    }
    AddPolygon(corners, p_color);
}

void Brush::AddRibbon(std::span<const Vec2> p_points, float p_width, const Color& p_color) {
    FindMiters(p_points);
    // FindMiters treats the points as a closed loop, which would skew both ends towards each
    // other. Plain edge normals make them square. At least two points are needed here.
    m_miters.front() = LeftNormal(p_points[0], p_points[1]);
    m_miters.back() = LeftNormal(p_points[p_points.size() - 2], p_points.back());
    AddLine(p_points, p_width, p_color, Ends::Open);
}

void Brush::AddLine(std::span<const Vec2> p_corners, float p_width, const Color& p_color, Ends p_ends) {
    // With a pixel of 1 and a width of 5, half the solid part is 2, so the band runs from -3 to 3
    // with a one-pixel fade on either side. Below one pixel the solid part is 0 and the two fades
    // remain, so a thinner line looks no thinner.
    const float solid = std::max(p_width - Pixel(), 0.0f) / 2.0f;
    AddFadedBand(p_corners, -solid - Pixel(), 2.0f * solid, p_color, Vec2(0.0f), p_ends);
}

void Brush::AddFadedBand(std::span<const Vec2> p_corners, float p_outer, float p_solidWidth, const Color& p_color,
                         Vec2 p_uv, Ends p_ends) {
    const float solidEnd = p_outer + Pixel() + p_solidWidth;
    const Color clear = p_color.WithAlpha(0.0f);
    // All four rings share one texture coordinate, so the fades come from the tints alone.
    const std::array<Ring, 4> rings{{{p_outer, clear, p_uv},
                                     {p_outer + Pixel(), p_color, p_uv},
                                     {solidEnd, p_color, p_uv},
                                     {solidEnd + Pixel(), clear, p_uv}}};
    for (std::size_t ring = 1; ring < rings.size(); ++ring) {
        AddBand(p_corners, rings[ring - 1], rings[ring], p_ends);
    }
}

void Brush::AddFill(std::span<const Vec2> p_corners, float p_inset, const Color& p_color) {
    m_polygon.clear();
    AddConvexTriangles(static_cast<std::uint32_t>(p_corners.size()), 0, m_polygon);
    for (const std::uint32_t corner : m_polygon) {
        const Vec2 inset = p_inset == 0.0f ? Vec2(0.0f) : m_miters[corner] * p_inset;
        // The empty coordinate is the bottom-left corner of a texture, which in Stripes() belongs
        // to the solid row. That lets a fill share a flush with a border.
        m_triangles.push_back({p_corners[corner] + inset, {}, p_color});
    }
}

const Texture& Brush::Stripes() {
    // Never freed: it is tracked, and the table of lifetimes may be gone first at exit.
    static const std::shared_ptr<Texture>& stripes =
        *new std::shared_ptr<Texture>(Texture::Generated(kStripeTexels, kStripeWidths + 1, PaintStripes));
    return *stripes;
}

void Brush::AddStripe(std::span<const Vec2> p_corners, float p_outer, float p_solidWidth, const Color& p_color) {
    const float solidEnd = p_outer + Pixel() + p_solidWidth;
    // A solid width of 2.3 pixels gives 9.2 and takes row 9, painted for 2.25. The band keeps its
    // exact width and the picture stretches to suit. From about 31.9 pixels the result reaches
    // 128, where no stripe is left, and three plain bands take over.
    const int row = RoundToInt(p_solidWidth / Pixel() * kStripeStepsPerPixel);
    if (row < kStripeWidths) {
        const float v = StripeRowV(row);
        const float edgeU = 0.5f / kStripeTexels;  // the middle of an edge texel
        AddBand(p_corners, {p_outer, p_color, {edgeU, v}}, {solidEnd + Pixel(), p_color, {1.0f - edgeU, v}});
        return;
    }
    AddFadedBand(p_corners, p_outer, p_solidWidth, p_color, Vec2(0.5f, StripeRowV(kSolidRow)), Ends::Joined);
}

void Brush::AddBorder(std::span<const Vec2> p_corners, float p_width, const Color& p_color) {
    if (p_corners.size() < 3 || p_color.a < kFaintestAlpha) {
        return;
    }
    FindMiters(p_corners);
    // For a width of 3 pixels the band runs from -0.5 to 3.5, with its fades centred on 0 and 3.
    // The outer fade thus matches the one AddPolygon gives the same corners.
    AddStripe(p_corners, -Pixel() / 2.0f, std::max(p_width - Pixel(), 0.0f), p_color);
}

void Brush::AddLoop(std::span<const Vec2> p_corners, float p_width, const Color& p_color) {
    FindMiters(p_corners);
    const float solid = std::max(p_width - Pixel(), 0.0f);
    AddStripe(p_corners, -solid / 2.0f - Pixel(), solid, p_color);
}

void Brush::AddCoveredPolygon(std::span<const Vec2> p_corners, const Color& p_color) {
    AddFill(p_corners, 0.0f, p_color);
}

/// A small shape between texts borrows the atlas's white corner, which saves two draw calls. A large one is cheaper
/// without a texture.
bool Brush::CanJoinGlyphBatch() const {
    const Rect area = m_graphic.Place.ScreenArea();
    return GlyphAtlas::Instance().Owns(m_lastTexture) && area.width * area.height < kSmallShapeSquarePixels;
}

void Brush::Flush(const Texture* p_texture) {
    if (m_triangles.empty()) {
        return;
    }
    // Modifiers run in component order and before the conversion below, so they work in the
    // graphic's units with coordinates counted from the bottom.
    for (const std::unique_ptr<Component>& component : m_graphic.Source->GetObject().Components()) {
        if (const auto* modifier = dynamic_cast<const MeshModifier*>(component.get());
            modifier != nullptr && component->IsEnabled()) {
            modifier->ModifyMesh(m_triangles, Size());
        }
    }

    const bool borrowsWhite = p_texture == nullptr && CanJoinGlyphBatch();
    m_vertices.clear();
    for (const CanvasVertex& vertex : m_triangles) {
        const Vec2 uvFromTop = borrowsWhite ? GlyphAtlas::WhiteUvFromTop() : Vec2(vertex.Uv.x, 1.0f - vertex.Uv.y);
        m_vertices.push_back(
            {Place().ToScreen(vertex.Position), uvFromTop, vertex.Tint.WithAlpha(vertex.Tint.a * m_graphic.Alpha)});
    }
    m_indices.resize(m_vertices.size());
    std::iota(m_indices.begin(), m_indices.end(), 0u);

    // Borrowing leaves the atlas as the last texture, so the next small plain shape can join the
    // batch too.
    m_lastTexture = borrowsWhite ? m_lastTexture : p_texture;
    m_painter.SetTexture(m_lastTexture);
    m_painter.AddTriangles(m_vertices, m_indices);
    m_triangles.clear();
}

}  // namespace engine
