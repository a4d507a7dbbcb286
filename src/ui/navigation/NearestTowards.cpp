/*
 * Turns an arrow into a step of one unit on the screen and picks, among given points, the one that
 * lies best that way. The answer is an index into the caller's span, so it holds only for that
 * list in that order.
 */
#include "ui/navigation/NearestTowards.h"

#include <limits>

#include "engine/canvas/Box.h"
#include "engine/scene/Object.h"

namespace velmora {
namespace {

/// Standing aside counts this many times as much as lying ahead.
constexpr float kAsideWeight = 2.0f;

}  // namespace

std::optional<engine::Vec2> WayOf(NavButton p_direction) {
    switch (p_direction) {
        case NavButton::Left:
            return engine::Vec2{-1.0f, 0.0f};
        case NavButton::Right:
            return engine::Vec2{1.0f, 0.0f};
        case NavButton::Up:
            return engine::Vec2{0.0f, 1.0f};
        case NavButton::Down:
            return engine::Vec2{0.0f, -1.0f};
        default:
            return std::nullopt;
    }
}

engine::Vec2 MiddleOnScreen(const engine::Object& p_object) {
    const engine::Handle<engine::Box> box = p_object.Get<engine::Box>();
    return box ? box->ScreenArea().Center() : engine::Vec2{0.0f};
}

std::optional<std::size_t> NearestTowards(engine::Vec2 p_from, engine::Vec2 p_way,
                                          std::span<const engine::Vec2> p_candidates, float p_cone) {
    std::optional<std::size_t> nearest;
    float nearestScore = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < p_candidates.size(); ++index) {
        const engine::Vec2 offset = p_candidates[index] - p_from;
        const float ahead = glm::dot(offset, p_way);
        // The way is one unit long, so the dot product is the distance ahead and this cross
        // product the distance aside. Pressing right, an offset of (3, 1) scores 3 + 2 * 1 = 5 and
        // loses to (4, 0), which scores 4.
        const float aside = std::abs(offset.x * p_way.y - offset.y * p_way.x);
        const float score = ahead + kAsideWeight * aside;
        // A point level with the start or behind it is out, and of equal scores the first stays.
        if (ahead > 0.0f && aside <= p_cone * ahead && score < nearestScore) {
            nearest = index;
            nearestScore = score;
        }
    }
    return nearest;
}

}  // namespace velmora
