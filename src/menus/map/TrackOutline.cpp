/*
 * Turns a race's minimap points into a flat outline centred on the origin and hands it to the line
 * renderer. The points are turned, measured and scaled by one factor, then mirrored if the race
 * is. The finish mark is placed from the finished points before they are moved into the line.
 */
#include "menus/map/TrackOutline.h"

#include "engine/canvas/Box.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Schema.h"
#include "progression/items/GameItems.h"

namespace velmora {

namespace {

const engine::Vec2 kOutlineSize{300.0f, 190.0f};
// A turned outline narrower or lower than this counts as flat, which keeps Fit from dividing by a
// side near zero.
constexpr float kFlat = 1e-4f;

}  // namespace

void TrackOutline::Describe(engine::Schema<TrackOutline>& p_schema) {
    p_schema.Field("line", &TrackOutline::Line).Required();
    p_schema.Field("finish_mark", &TrackOutline::FinishMark);
}

TrackOutline::Limits TrackOutline::GetMinimapLimits(std::span<const engine::Vec3> p_points,
                                                    const engine::Quat& p_rotation) {
    if (p_points.empty()) {
        return {};
    }
    // Both corners start at the first turned point, not at zero, so the origin does not stretch
    // the box: x from 5 to 8 gives a width of 3, not 8.
    const engine::Vec2 first(p_rotation * p_points.front());
    Limits limits{first, first};
    for (const engine::Vec3& point : p_points) {
        const engine::Vec2 turned(p_rotation * point);
        limits = {glm::min(limits.BottomLeft, turned), glm::max(limits.TopRight, turned)};
    }
    return limits;
}

float TrackOutline::GetMinimapLength(std::span<const engine::Vec3> p_points) {
    float length = 0.0f;
    for (std::size_t index = 0; index < p_points.size(); ++index) {
        // The modulo leads from the last point back to the first and so closes the loop. A single
        // point is measured against itself and adds 0.
        length += glm::distance(p_points[index], p_points[(index + 1) % p_points.size()]);
    }
    return length;
}

std::vector<engine::Vec2> TrackOutline::Fit(std::span<const engine::Vec3> p_points, float p_degrees) {
    const engine::Quat rotation = engine::AngleAxis(p_degrees, engine::kForward);
    const auto [bottomLeft, topRight] = GetMinimapLimits(p_points, rotation);
    const engine::Vec2 size = topRight - bottomLeft;
    if (size.x < kFlat || size.y < kFlat) {
        return {};
    }
    // The smaller ratio keeps the proportions inside the box: a 600 by 190 outline gets min(0.5,
    // 1) = 0.5 and becomes 300 by 95.
    const float scale = std::min(kOutlineSize.x / size.x, kOutlineSize.y / size.y);
    const engine::Vec2 middle = (bottomLeft + topRight) / 2.0f;
    std::vector<engine::Vec2> points;
    for (const engine::Vec3& point : p_points) {
        points.push_back((engine::Vec2(rotation * point) - middle) * scale);
    }
    return points;
}

void TrackOutline::SetupTrackRenderer(const Race& p_race) const {
    std::vector<engine::Vec2> points = Fit(p_race.MinimapPoints, static_cast<float>(p_race.MinimapRotation));
    // The outline is already centred on the origin, so negating x flips it without moving its box.
    if (p_race.IsRaceMirrored) {
        for (engine::Vec2& point : points) {
            point.x = -point.x;
        }
    }
    if (FinishMark) {
        FinishMark->GetObject().SetActive(!points.empty());
    }
    if (FinishMark && !points.empty()) {
        const float share = engine::Clamp01(static_cast<float>(p_race.FinishLinePercentage));
        // The share is taken over point indices, not over distance: with 101 points, 0.25 gives
        // index 25. The clamp keeps the index within the list.
        FinishMark->SetAt(points.at(engine::RoundToInt(share * static_cast<float>(points.size() - 1))));
    }
    Line->SetPoints(std::move(points));
}

}  // namespace velmora
