#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Box;
class Polyline;
}  // namespace engine

namespace velmora {

struct Race;

/// A track's road from above, with a mark at its finish line.
struct TrackOutline {
    struct Limits {
        engine::Vec2 BottomLeft{0.0f};
        engine::Vec2 TopRight{0.0f};
    };

    static void Describe(engine::Schema<TrackOutline>& p_schema);

    /// The box around the points once they are turned about z.
    static Limits GetMinimapLimits(std::span<const engine::Vec3> p_points, const engine::Quat& p_rotation);
    /// Of the closed line through the points.
    static float GetMinimapLength(std::span<const engine::Vec3> p_points);
    /// The points turned about z and scaled to fill 300 by 190 units about the origin. None for a flat outline.
    static std::vector<engine::Vec2> Fit(std::span<const engine::Vec3> p_points, float p_degrees);

    void SetupTrackRenderer(const Race& p_race) const;

    engine::Handle<engine::Polyline> Line;
    /// Optional; anchored to the middle of the line's box.
    engine::Handle<engine::Box> FinishMark;
};

}  // namespace velmora
