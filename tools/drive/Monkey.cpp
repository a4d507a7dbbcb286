/*
 * Feeds one random action at a time into InputFeed, as a key, gamepad, pointer, tilt or focus
 * change. MakeRandomInput draws a number to choose the kind of action, and the helpers draw the
 * details from the same generator, so an equal seed repeats the choices as long as the game
 * answers alike. Time passes only through the step callback, which lets the game see a press
 * before its release. ScreenPoint, SetPointer and SetTilt are shared with callers that want exact
 * input.
 */
#include "drive/Monkey.h"

#include <array>

#include "engine/canvas/CanvasProbe.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace velmora::drive {
namespace {

using engine::InputFeed;
using engine::Key;
using engine::Random;
using engine::Vec2;
using Step = std::function<void(int)>;

// Range leaves out its upper end for whole numbers, as the indexing below relies on, so a pause
// lasts 1 to 11 steps.
constexpr int kLongestPause = 12;  // steps

/// The remote's keys come first. Confirming is listed often, so that the monkey gets deep into the game.
constexpr std::array kKeys{Key::Return, Key::Return, Key::Return, Key::Left,  Key::Right,
                           Key::Up,     Key::Down,   Key::Escape, Key::Space, Key::Pause,
                           Key::O,      Key::I,      Key::P,      Key::F,     Key::LeftShift};
// Covers the three Returns, the four arrows and Escape. Reordering kKeys changes which keys a
// device without a keyboard gets.
constexpr int kRemoteKeyCount = 8;

bool IsOn(engine::Device p_device) {
    return engine::Platform::GetDevice() == p_device;
}

Vec2 AnyPoint(Random& p_random) {
    return ScreenPoint({p_random.Value(), p_random.Value()});
}

/// Mostly a tap; now and then it stays down until it is picked again.
void Press(Random& p_random, const Step& p_step, const std::function<void(bool)>& p_set) {
    p_set(true);
    p_step(p_random.Range(1, 4));
    p_set(p_random.Value() < 0.03f);
}

void UseKey(Random& p_random, const Step& p_step) {
    // Return comes up 3 times in 15 on a PC and 3 times in 8 elsewhere.
    const int choices = IsOn(engine::Device::Pc) ? static_cast<int>(kKeys.size()) : kRemoteKeyCount;
    const Key key = kKeys.at(static_cast<std::size_t>(p_random.Range(0, choices)));
    Press(p_random, p_step, [key](bool p_down) { InputFeed::SetKey(key, p_down); });
}

void UseGamepad(Random& p_random, const Step& p_step) {
    // One draw settles everything: up to 0.1 the pad is unplugged, above 0.7 South is pressed, and
    // above 0.9 an axis moves instead.
    const float choice = p_random.Value();
    InputFeed::SetGamepadConnected(choice > 0.1f);
    if (choice > 0.9f) {
        const auto axis = static_cast<engine::PadAxis>(p_random.Range(0, static_cast<int>(engine::PadAxis::Count)));
        InputFeed::SetPadAxis(axis, p_random.Range(-1.0f, 1.0f));
        p_step(p_random.Range(1, kLongestPause));
        InputFeed::SetPadAxis(axis, 0.0f);
        return;
    }
    const int any = p_random.Range(0, static_cast<int>(engine::PadButton::StickUp));
    const auto button = choice > 0.7f ? engine::PadButton::South : static_cast<engine::PadButton>(any);
    Press(p_random, p_step, [button](bool p_down) { InputFeed::SetPadButton(button, p_down); });
}

/// Half of the presses aim at a text, since most of a screen is not a button.
void UsePointer(Random& p_random, const Step& p_step) {
    Vec2 point = AnyPoint(p_random);
    if (const std::vector<std::string> texts = engine::CanvasProbe::VisibleTexts();
        !texts.empty() && p_random.Value() < 0.5f) {
        const std::string& text = texts.at(static_cast<std::size_t>(p_random.Range(0, static_cast<int>(texts.size()))));
        // A text that yields no point to aim at leaves the random point in place.
        point = engine::CanvasProbe::AimAt(text).Point.value_or(point);
    }
    SetPointer(point, true);
    p_step(p_random.Range(1, 4));
    if (p_random.Value() < 0.2f) {
        point = AnyPoint(p_random);
        SetPointer(point, true);
        p_step(p_random.Range(1, 4));
    }
    SetPointer(point, false);
}

}  // namespace

Vec2 ScreenPoint(Vec2 p_fractions) {
    // Pixels count from the bottom, so y is flipped: {0.25, 0.25} on a 1000 by 800 screen gives
    // (250, 600).
    return Vec2(p_fractions.x, 1.0f - p_fractions.y) * Vec2(engine::Screen::Width(), engine::Screen::Height());
}

void SetPointer(Vec2 p_pixel, bool p_down) {
    if (IsOn(engine::Device::Phone)) {
        InputFeed::SetTouch(0, p_down ? engine::TouchPhase::Began : engine::TouchPhase::Ended, p_pixel);
    } else {
        InputFeed::MoveMouse(p_pixel);
        InputFeed::SetMouseButton(p_down);
    }
}

void SetTilt(float p_sideways) {
    // Keeps the vector at length one: 0.6 sideways leaves -0.8 downwards. The max keeps rounding
    // from handing sqrt a negative number.
    InputFeed::SetAcceleration({p_sideways, -std::sqrt(std::max(0.0f, 1.0f - p_sideways * p_sideways)), 0.0f});
}

void MakeRandomInput(Random& p_random, engine::Application& p_application, const Step& p_step) {
    const float choice = p_random.Value();
    // The pointer's band starts at 0.2, so keys get the last 5% on a phone, 50% on a PC and 80%
    // elsewhere.
    const float pointerShare = IsOn(engine::Device::Phone) ? 0.75f : (IsOn(engine::Device::Pc) ? 0.3f : 0.0f);
    if (choice < 0.004f) {
        p_application.SetFocused(false);
        p_step(p_random.Range(1, kLongestPause));
        p_application.SetFocused(true);
    } else if (choice < 0.02f) {
        SetTilt(p_random.Range(-1.0f, 1.0f));
    } else if (choice < 0.2f) {
        UseGamepad(p_random, p_step);
    } else if (choice < 0.2f + pointerShare) {
        UsePointer(p_random, p_step);
    } else {
        UseKey(p_random, p_step);
    }
    p_step(p_random.Range(1, kLongestPause));
}

}  // namespace velmora::drive
