/*
 * Draws an image as triangles, either from a texture or, without one, as a rounded and possibly
 * slanted rectangle. `Draw` stops when the filled part is empty and otherwise picks `DrawPicture`
 * or `DrawShape`. Pictures are split into patches that are cut to the filled part, while shapes
 * are built from contours. Both put the shadow first, then add white triangles that `Shade`
 * colours, and hand the batch over with `Flush`.
 */
#include "engine/canvas/Image.h"

#include <array>

#include "engine/canvas/Brush.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr int kMostCornerSteps = 24;
constexpr float kSamePointUnits = 0.01f;
constexpr float kSmallestTileUnits = 4.0f;
constexpr float kCoveringOutlinePixels = 2.0f;

/// A piece of a picture and where it goes.
struct Patch {
    Rect Area;
    Rect Uv;
};

/// A rounded rectangle, anticlockwise, leaning about the height `p_leanAboutY`.
std::vector<Vec2> Contour(const Rect& p_area, float p_radius, float p_slant, float p_leanAboutY, float p_pixel) {
    // Callers subtract an inset from the radius, which can take it below zero; the upper limit
    // keeps opposite corners from overlapping.
    const float radius = Clamp(p_radius, 0.0f, std::min(p_area.width, p_area.height) / 2.0f);
    // Steps grow with the root of the radius in pixels: 16 pixels give 6 steps to a corner, and
    // from 256 pixels on the limit of 24 holds.
    const int steps = std::min(CeilToInt(std::sqrt(radius / p_pixel) * 1.5f), kMostCornerSteps);
    const Vec2 low = p_area.Min() + radius;
    const Vec2 high = p_area.Max() - radius;
    // Top right, top left, bottom left, bottom right: the order in which the quarter turns below
    // sweep, starting from the right.
    const std::array centers{high, Vec2(low.x, high.y), low, Vec2(high.x, low.y)};

    std::vector<Vec2> points;
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int step = 0; step <= steps; ++step) {
            const float turns = static_cast<float>(quarter) + InverseLerp(0, steps, step);
            Vec2 point = centers.at(quarter) + Vec2(std::cos(turns * kPi / 2), std::sin(turns * kPi / 2)) * radius;
            // A shear: points move sideways in proportion to their height above the leaning line,
            // and heights stay the same.
            point.x += (point.y - p_leanAboutY) * p_slant;
            const auto isHere = [&](Vec2 p_other) { return glm::distance(point, p_other) < kSamePointUnits; };
            // Arcs meet in one point when the radius takes up a whole side. Comparing with the
            // first point also keeps the end from repeating the start.
            if (points.empty() || !(isHere(points.back()) || isHere(points.front()))) {
                points.push_back(point);
            }
        }
    }
    return points;
}

Patch CutTo(const Patch& p_patch, const Rect& p_limit) {
    const Rect area = Intersection(p_patch.Area, p_limit);
    // Leaves before the division below, since a slice with no border has an area without width or
    // height.
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return {area, p_patch.Uv};
    }
    const Vec2 uvPerUnit = p_patch.Uv.Size() / p_patch.Area.Size();
    // The picture is cut in proportion, not squeezed: a patch 100 wide showing 0 to 1, cut to its
    // first 25 units, shows 0 to 0.25.
    const Vec2 corner = p_patch.Uv.Min() + (area.Min() - p_patch.Area.Min()) * uvPerUnit;
    return {area, {corner.x, corner.y, area.width * uvPerUnit.x, area.height * uvPerUnit.y}};
}

Rect Centered(Vec2 p_size, Vec2 p_room) {
    // Negative when the size exceeds the room, as with `Cover`; `CutTo` later trims what sticks
    // out.
    const Vec2 corner = (p_room - p_size) / 2.0f;
    return {corner.x, corner.y, p_size.x, p_size.y};
}

std::vector<Patch> Slices(Vec2 p_size, Vec2 p_pictureSize, const Insets& p_border) {
    // Borders that do not fit shrink together.
    const Vec2 squeeze = glm::min(p_size / glm::max(p_border.Total(), Vec2(1.0f)), Vec2(1.0f));
    const Vec2 low{p_border.Left, p_border.Bottom};
    const Vec2 high{p_border.Right, p_border.Top};
    // With borders of 30 and 30 in a width of 40, the squeeze is 2/3: both become 20 wide and the
    // middle column vanishes.
    const std::array at{Vec2(0.0f), low * squeeze, p_size - high * squeeze, p_size};
    // Not squeezed, so a shrunken border still shows its whole strip of the picture.
    const std::array uv{Vec2(0.0f), low / p_pictureSize, 1.0f - high / p_pictureSize, Vec2(1.0f)};

    std::vector<Patch> patches;
    // Column by column from the bottom-left, the order that `MeshModifier` promises.
    for (std::size_t column = 0; column < 3; ++column) {
        for (std::size_t row = 0; row < 3; ++row) {
            const auto cell = [&](const std::array<Vec2, 4>& p_lines) {
                return Rect{p_lines[column].x, p_lines[row].y, p_lines[column + 1].x - p_lines[column].x,
                            p_lines[row + 1].y - p_lines[row].y};
            };
            patches.push_back({cell(at), cell(uv)});
        }
    }
    return patches;
}

std::vector<Patch> Tiles(Vec2 p_size, Vec2 p_pictureSize, Vec2 p_scroll) {
    // The lower limit keeps a tiny picture from producing a flood of tiles.
    const Vec2 tile = glm::max(p_pictureSize, Vec2(kSmallestTileUnits));
    // Starts at or before the edge, for negative scrolls too. With a width of 100, tiles of 40 and
    // a scroll of 0.25, it starts at -10 and needs 3 tiles.
    const Vec2 start = -glm::fract(p_scroll) * tile;
    const glm::ivec2 counts = glm::ceil((p_size - start) / tile);
    std::vector<Patch> patches;
    for (int column = 0; column < counts.x; ++column) {
        for (int row = 0; row < counts.y; ++row) {
            const Vec2 corner = start + Vec2(column, row) * tile;
            patches.push_back({{corner.x, corner.y, tile.x, tile.y}, {0.0f, 0.0f, 1.0f, 1.0f}});
        }
    }
    return patches;
}

/// The size at which the picture appears, in units.
Vec2 ShownSize(Image::Mode p_mode, Vec2 p_pictureSize, Vec2 p_room) {
    // A 200x100 picture in a 100x100 room has ratios 0.5 and 1: `Contain` shows it at 100x50,
    // `Cover` at 200x100.
    const Vec2 ratios = p_room / p_pictureSize;
    switch (p_mode) {
        case Image::Mode::Simple:
            return p_room;
        case Image::Mode::Contain:
            return p_pictureSize * std::min(ratios.x, ratios.y);
        case Image::Mode::Cover:
            return p_pictureSize * std::max(ratios.x, ratios.y);
        default:
            return p_pictureSize;
    }
}

}  // namespace

void Image::Describe(Schema<Image>& p_schema) {
    p_schema.Base<Graphic>();
    p_schema.Field("image", &Image::m_texture);
    p_schema.Field("mode", &Image::m_mode);
    p_schema.Field("uv", &Image::m_uv);
    p_schema.Field("border", &Image::m_border);
    p_schema.Property("fill", &Image::FillAmount, &Image::SetFillAmount);
    p_schema.Field("fill_from", &Image::m_fillFrom);
    p_schema.Field("gradient", &Image::m_gradient);
    p_schema.Field("gradient_sideways", &Image::m_gradientSideways);
    p_schema.Field("slant", &Image::m_slant);
    p_schema.Field("radius", &Image::m_radius);
    p_schema.Field("outline", &Image::m_outline);
    p_schema.Field("outline_color", &Image::m_outlineColor);
    p_schema.Field("shadow", &Image::m_shadow);
    p_schema.Field("shadow_color", &Image::m_shadowColor);
    p_schema.Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::Draw(Brush& p_brush) const {
    const Rect part = FilledPart(p_brush.Size());
    // An empty fill hides the outline and the shadow as well.
    if (part.width <= 0.0f || part.height <= 0.0f) {
        return;
    }
    if (m_texture) {
        DrawPicture(p_brush);
    } else if (m_mode == Mode::Simple) {
        DrawShape(p_brush);
    }
}

Rect Image::FilledPart(Vec2 p_size) const {
    // Only one axis of this is used. A quarter fill from the right of a 200x50 box starts at x 150
    // and is 50 wide.
    const Vec2 filled = p_size * m_fill;
    switch (m_fillFrom) {
        case FillFrom::Right:
            return {p_size.x - filled.x, 0.0f, filled.x, p_size.y};
        case FillFrom::Bottom:
            return {0.0f, 0.0f, p_size.x, filled.y};
        case FillFrom::Top:
            return {0.0f, p_size.y - filled.y, p_size.x, filled.y};
        default:
            return {0.0f, 0.0f, filled.x, p_size.y};
    }
}

/// Colours white triangles, keeping the alpha of their faded edges.
void Image::Shade(std::span<CanvasVertex> p_triangles, Vec2 p_size) const {
    for (CanvasVertex& vertex : p_triangles) {
        // Measured over the whole box, so a partly filled bar shows part of the gradient instead
        // of a compressed one. Upright gradients begin with the graphic's colour at the top.
        const Vec2 share = vertex.Position / p_size;
        const float towardsEnd = m_gradientSideways ? share.x : 1.0f - share.y;
        vertex.Tint = vertex.Tint * (m_gradient ? Lerp(GetColor(), *m_gradient, towardsEnd) : GetColor());
    }
}

void Image::DrawShape(Brush& p_brush) const {
    const Rect part = FilledPart(p_brush.Size());
    const float middleY = p_brush.Size().y / 2.0f;
    const auto contour = [&](Vec2 p_offset, float p_inset) {
        const Rect moved{part.x + p_offset.x, part.y + p_offset.y, part.width, part.height};
        // Insetting lowers the radius by the same amount, which keeps the corners concentric. The
        // leaning line moves with the offset, so the shadow slants exactly as the shape does.
        return Contour(Insets{p_inset, p_inset, p_inset, p_inset}.Shrink(moved), m_radius - p_inset, m_slant,
                       middleY + p_offset.y, p_brush.Pixel());
    };

    if (m_shadow != Vec2(0.0f)) {
        p_brush.AddPolygon(contour(m_shadow, 0.0f), m_shadowColor);
    }
    // The fill reaches halfway under the outline, so an opaque one at least two pixels wide hides its edge.
    const bool isEdgeCovered =
        m_outline >= kCoveringOutlinePixels * p_brush.Pixel() && m_outlineColor.a * p_brush.Alpha() >= 1.0f;
    if (GetColor().a > 0.0f || m_gradient) {
        // Remembers where the fill begins, so that `Shade` leaves the shadow's colour alone.
        const std::size_t first = p_brush.Triangles().size();
        // Without faded edges an upright rectangle can be drawn unblended, and two of them meet without a seam.
        if (m_radius <= 0.0f && m_slant == 0.0f && p_brush.Place().AxisX.y == 0.0f) {
            p_brush.AddQuad(part, {}, kWhite);
        } else if (isEdgeCovered) {
            p_brush.AddCoveredPolygon(contour({}, m_outline / 2.0f), kWhite);
        } else {
            p_brush.AddPolygon(contour({}, m_outline / 2.0f), kWhite);
        }
        Shade(std::span(p_brush.Triangles()).subspan(first), p_brush.Size());
    }
    if (m_outline > 0.0f) {
        // The shadow and the fill must go out first, because the border is drawn with a different
        // texture.
        p_brush.Flush(nullptr);
        p_brush.AddBorder(contour({}, 0.0f), m_outline, m_outlineColor);
        p_brush.Flush(&Brush::Stripes());
    }
    p_brush.Flush(nullptr);
}

void Image::DrawPicture(Brush& p_brush) const {
    const Vec2 size = p_brush.Size();
    // A region with a negative size still has a positive extent.
    const Vec2 uvSize = glm::abs(m_uv.Size());
    // An empty region also has to stop here because `uvSize` is a divisor further down.
    if ((GetColor().a <= 0.0f && !m_gradient) || uvSize.x * uvSize.y <= 0.0f) {
        return;
    }
    const Vec2 shownSize = ShownSize(m_mode, m_texture->Size() * uvSize, size);
    // One centred patch serves the simple, contain and cover modes.
    std::vector<Patch> patches{{Centered(shownSize, size), m_uv}};
    if (m_mode == Mode::Sliced) {
        patches = Slices(size, m_texture->Size(), m_border);
    } else if (m_mode == Mode::Tiled) {
        patches = Tiles(size, shownSize, m_uv.Min());
    }

    const auto addPatches = [&](Vec2 p_offset, const Color& p_tint) {
        const std::size_t first = p_brush.Triangles().size();
        for (const Patch& patch : patches) {
            const Patch cut = CutTo(patch, FilledPart(size));
            // A patch outside the filled part is still added, as a quad of no size, so a sliced
            // picture keeps its nine quads for modifiers.
            p_brush.AddQuad(cut.Area, cut.Uv, p_tint);
        }
        // Taken only after the quads are in, since adding may move the triangles. For the same
        // reason the result must be used before anything more is added.
        const std::span added = std::span(p_brush.Triangles()).subspan(first);
        for (CanvasVertex& vertex : added) {
            // The lean is computed from the height before the offset is applied, so shadow and
            // picture slant alike.
            vertex.Position += p_offset + Vec2((vertex.Position.y - size.y / 2.0f) * m_slant, 0.0f);
        }
        return added;
    };
    if (m_shadow != Vec2(0.0f)) {
        addPatches(m_shadow, m_shadowColor);
    }
    Shade(addPatches({}, kWhite), size);

    // The size of the full texture as shown, even if only a region is visible: half its width
    // shown 100 units wide means 200. A tile already shows the full texture.
    const Vec2 wholePicture = m_mode == Mode::Tiled ? shownSize : shownSize / uvSize;
    p_brush.Flush(&m_texture->AtSize(wholePicture / p_brush.Pixel()));
}

}  // namespace engine
