#include "engine/canvas/Graphic.h"

#include <optional>

#include "engine/canvas/Brush.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

// How far a drawn line may stray from its points. Each corner costs triangles, and less than half a pixel never shows.
constexpr float kTolerancePixels = 0.4f;

/// The scale, and the point that goes to the middle, that make the points fill the room.
std::pair<float, Vec2> FitInto(std::span<const Vec2> p_points, Vec2 p_room) {
    Vec2 lowest = p_points.front();
    Vec2 highest = lowest;
    for (const Vec2& point : p_points) {
        lowest = glm::min(lowest, point);
        highest = glm::max(highest, point);
    }
    constexpr float kSmallestExtent = 1e-3f;
    const Vec2 scales = p_room / glm::max(highest - lowest, Vec2(kSmallestExtent));
    return {std::min(scales.x, scales.y), (lowest + highest) / 2.0f};
}

/// Drops the points that lie within the tolerance of the line between their neighbours.
std::vector<Vec2> Simplified(std::span<const Vec2> p_points, float p_tolerance) {
    std::vector<Vec2> kept{p_points.front()};
    std::size_t lastKept = 0;
    for (std::size_t index = 1; index + 1 < p_points.size(); ++index) {
        const Vec2 chord = p_points[index + 1] - kept.back();
        const auto strays = [&](Vec2 p_point) {
            const Vec2 offset = p_point - kept.back();
            const float along = Clamp01(glm::dot(offset, chord) / std::max(glm::dot(chord, chord), 1e-12f));
            return glm::distance(offset, chord * along) > p_tolerance;
        };
        if (std::ranges::any_of(p_points.subspan(lastKept + 1, index - lastKept), strays)) {
            kept.push_back(p_points[index]);
            lastKept = index;
        }
    }
    kept.push_back(p_points.back());
    return kept;
}

bool IsSharpBend(Vec2 p_from, Vec2 p_at, Vec2 p_to) {
    constexpr float kGentlestSharpBend = 0.75f;  // the cosine of its angle
    return glm::dot(Normalized(p_at - p_from), Normalized(p_to - p_at)) < kGentlestSharpBend;
}

/// The corners of a closed line that bends gently all round, without its last point, which is its first; none for
/// another line.
std::optional<std::span<const Vec2>> GentleLoop(std::span<const Vec2> p_points) {
    const std::size_t corners = p_points.size() - 1;
    if (corners < 3 || p_points.front() != p_points.back()) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < corners; ++index) {
        if (IsSharpBend(p_points[(index + corners - 1) % corners], p_points[index], p_points[(index + 1) % corners])) {
            return std::nullopt;
        }
    }
    return p_points.first(corners);
}

/// Gentle bends are mitred within one ribbon; sharp ones, and the two ends, are rounded with a disc.
void Stroke(Brush& p_brush, std::span<const Vec2> p_points, float p_width, const Color& p_color) {
    p_brush.AddDisc(p_points.front(), p_width / 2.0f, p_color);
    std::size_t start = 0;
    for (std::size_t index = 1; index < p_points.size(); ++index) {
        if (index + 1 == p_points.size() || IsSharpBend(p_points[index - 1], p_points[index], p_points[index + 1])) {
            p_brush.AddRibbon(p_points.subspan(start, index - start + 1), p_width, p_color);
            p_brush.AddDisc(p_points[index], p_width / 2.0f, p_color);
            start = index;
        }
    }
}

}  // namespace

void Graphic::Describe(Schema<Graphic>& p_schema) {
    p_schema.Field("color", &Graphic::m_color);
    p_schema.Field("blocks_pointer", &Graphic::m_blocksPointer);
    p_schema.Field("alpha", &Graphic::m_opacity);
    p_schema.Method("SetColor", &Graphic::SetColor);
    p_schema.Method("SetAlpha", &Graphic::SetAlpha);
}

void Polyline::Describe(Schema<Polyline>& p_schema) {
    p_schema.Base<Graphic>();
    p_schema.Field("points", &Polyline::m_points);
    p_schema.Field("width", &Polyline::m_width);
    p_schema.Field("outline", &Polyline::m_outline);
    p_schema.Field("outline_color", &Polyline::m_outlineColor);
    p_schema.Field("fit", &Polyline::m_fit);
}

void Polyline::Draw(Brush& p_brush) const {
    if (m_points.size() < 2) {
        return;
    }
    const float fullWidth = m_width + 2.0f * m_outline;
    const auto [scale, middle] = m_fit ? FitInto(m_points, p_brush.Size() - fullWidth) : std::pair(1.0f, Vec2(0.0f));
    std::vector<Vec2> points;
    points.reserve(m_points.size());
    for (const Vec2& point : m_points) {
        points.push_back((point - middle) * scale + p_brush.Size() / 2.0f);
    }
    points = Simplified(points, kTolerancePixels * p_brush.Pixel());
    // A closed line that bends gently all round is one loop, with no ends to round.
    if (const std::optional<std::span<const Vec2>> loop = GentleLoop(points)) {
        if (m_outline > 0.0f) {
            p_brush.AddLoop(*loop, fullWidth, m_outlineColor);
        }
        p_brush.AddLoop(*loop, m_width, GetColor());
        p_brush.Flush(&Brush::Stripes());
        return;
    }
    if (m_outline > 0.0f) {
        Stroke(p_brush, points, fullWidth, m_outlineColor);
    }
    Stroke(p_brush, points, m_width, GetColor());
    p_brush.Flush(nullptr);
}

}  // namespace engine
