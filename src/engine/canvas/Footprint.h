#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

class Object;

/// Where an object of a canvas ends up on the screen. Its local space starts at its bottom-left corner.
struct Footprint {
    Vec2 Size{0.0f};
    Vec2 Origin{0.0f};  ///< Pixels from the screen's bottom-left corner.
    Vec2 AxisX{1.0f, 0.0f};
    Vec2 AxisY{0.0f, 1.0f};

    /// A whole canvas: never smaller than 1920x1080 units, and wider or taller to match the screen.
    static Footprint OfScreen(Vec2 p_screenPixels);
    static Footprint Of(const Object& p_object);

    Footprint Child(const Object& p_child) const;

    Vec2 ToScreen(Vec2 p_local) const { return Origin + AxisX * p_local.x + AxisY * p_local.y; }
    /// None while the object is scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 p_screen) const;
    Rect Area() const { return {0.0f, 0.0f, Size.x, Size.y}; }
    /// The upright rectangle around it, in pixels.
    Rect ScreenArea() const;
    float PixelsPerUnit() const { return std::max(glm::length(AxisX), glm::length(AxisY)); }
};

Vec2 ScreenPixels();

/// Without width or height when the two do not meet.
Rect Intersection(const Rect& p_first, const Rect& p_second);

}  // namespace engine
