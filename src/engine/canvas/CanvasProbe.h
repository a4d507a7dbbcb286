#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Answers what a player sees on the canvases, and what a pointer would hit. It needs no drawing context.
/// Points are pixels from the screen's bottom-left corner.
class CanvasProbe {
public:
    /// The texts that are on the screen and not faded out, from the back to the front, as they read.
    static std::vector<std::string> VisibleTexts();
    /// Whether one of them contains this, in any case.
    static bool ShowsText(std::string_view p_text);
    /// The visible texts that do not fit their boxes even when shrunk, each with its object's path.
    static std::vector<std::string> OverflowingTexts();

    /// The object of the front-most graphic that stops a pointer here.
    static Handle<Object> HitAt(Vec2 p_point);

    /// Where to click, or why that cannot be done.
    struct Aim {
        std::optional<Vec2> Point;
        std::string Problem;
    };
    /// Aims at a visible text (in any case), or else at the active object at the end of a path.
    static Aim AimAt(std::string_view p_textOrPath);
};

}  // namespace engine
