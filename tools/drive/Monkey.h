#pragma once

#include <functional>

#include "engine/base/Random.h"

namespace engine {
class Application;
}

namespace velmora::drive {

/// The pixel at these fractions of the screen, counted from its top left corner as in a screenshot.
engine::Vec2 ScreenPoint(engine::Vec2 p_fractions);
/// Presses or releases at a pixel: with a finger on a phone, and with the mouse elsewhere.
void SetPointer(engine::Vec2 p_pixel, bool p_down);
/// Tilts the device to the right by this share of gravity.
void SetTilt(float p_sideways);

/// Does one thing that a careless player might do on this device, and lets some steps pass.
void MakeRandomInput(engine::Random& p_random, engine::Application& p_application,
                     const std::function<void(int)>& p_step);

}  // namespace velmora::drive
