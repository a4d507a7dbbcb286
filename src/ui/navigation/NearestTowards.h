#pragma once

#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "ui/navigation/NavActionSet.h"

namespace engine {
class Object;
}

namespace velmora {

/// Where an arrow points on the screen, with y up; nothing for the other buttons.
std::optional<engine::Vec2> WayOf(NavButton p_direction);

/// The middle of the object's box on the screen, or the origin when it has none.
engine::Vec2 MiddleOnScreen(const engine::Object& p_object);

/// How far off the way pressed a control may lie, in units aside for each unit ahead: 2 is about 63 degrees.
constexpr float kWideCone = 2.0f;
/// 45 degrees, for screens whose big tiles would otherwise lie "that way" of a small button beside them.
constexpr float kNarrowCone = 1.0f;

/// Of the middles `p_candidates`, the index of the nearest that lies `p_way` from `p_from` within the cone, or nothing
/// when none does. Standing aside counts twice as much as lying ahead, so that a control in line wins over a nearer one
/// off to the side.
std::optional<std::size_t> NearestTowards(engine::Vec2 p_from, engine::Vec2 p_way,
                                          std::span<const engine::Vec2> p_candidates, float p_cone = kWideCone);

}  // namespace velmora
