#include "engine/canvas/Graphic.h"

#include "engine/canvas/Brush.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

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

void Stroke(Brush& p_brush, std::span<const Vec2> p_points, float p_width, const Color& p_color) {
    for (std::size_t index = 0; index < p_points.size(); ++index) {
        const bool isEnd = index == 0 || index + 1 == p_points.size();
        if (index > 0) {
            p_brush.AddLine(p_points[index - 1], p_points[index], p_width, p_color);
        }
        // The overlap of two lines already closes a gentle bend.
        const float gap = isEnd ? p_width
                                : glm::distance(Normalized(p_points[index] - p_points[index - 1]),
                                                Normalized(p_points[index + 1] - p_points[index])) *
                                      p_width / 2.0f;
        if (gap > p_brush.Pixel()) {
            p_brush.AddDisc(p_points[index], p_width / 2.0f, p_color);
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
    if (m_outline > 0.0f) {
        Stroke(p_brush, points, fullWidth, m_outlineColor);
    }
    Stroke(p_brush, points, m_width, GetColor());
    p_brush.Flush(nullptr);
}

}  // namespace engine
