#pragma once

#include <span>

#include "engine/base/Math.h"

namespace engine {

// clang-format off
/// Keys by their place on the keyboard. A TV remote sends the arrows, `Return`, `Escape` and `Menu`.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Return, Escape, Space, Backspace, Tab, Pause, Menu, PageUp, PageDown,
    LeftBracket, RightBracket,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};

/// The triggers and the left stick's four directions count as buttons once they pass half of their travel.
enum class PadButton {
    South, East, West, North, Select, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, LeftTrigger, RightTrigger, StickUp, StickDown, StickLeft, StickRight,
    Count
};
// clang-format on

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// `Horizontal` takes the arrows, A and D, the d-pad and the left stick. `Vertical` takes the arrows, W and S only:
/// a stick pulled back in a corner must not lift the throttle.
enum class Axis { Horizontal, Vertical, Count };

enum class InputDevice { None, Keyboard, Gamepad, Mouse, Touch };

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// Screen positions are pixels from the bottom left corner.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};
};

/// The devices as this step sees them. Every press and release is seen by exactly one step, however short it was.
class Input {
public:
    static bool IsHeld(Key p_key);
    static bool WasPressed(Key p_key);
    static bool WasReleased(Key p_key);

    /// All connected gamepads act as one.
    static bool IsGamepadConnected();
    static bool IsHeld(PadButton p_button);
    static bool WasPressed(PadButton p_button);
    static bool WasReleased(PadButton p_button);
    /// Sticks from -1 to 1 with up positive, triggers from 0 to 1; 0 inside the dead zone.
    static float GetPadAxis(PadAxis p_axis);

    /// Whether any key, gamepad button or mouse button went down, or a touch began.
    static bool WasAnythingPressed();
    /// What was last pressed or touched, this step included.
    static InputDevice LastUsedDevice();

    /// While this is on, no key or gamepad button counts as having gone down. What is held still reads as held.
    static void IgnorePresses(bool p_ignore);

    static float GetAxisRaw(Axis p_axis);
    /// Rises and falls at 3 a second, and snaps through 0 on a reversal.
    static float GetAxis(Axis p_axis);

    /// On a phone the mouse is one finger, and these report nothing.
    static Vec2 MousePosition();
    static bool DidMouseMove();
    static bool IsMouseHeld();
    static bool WasMousePressed();
    static Vec2 MouseWheel();

    static std::span<const Touch> Touches();
    /// In g, along the screen's axes: x grows as the device is tilted to the right.
    static Vec3 Acceleration();
};

/// The other side of `Input`: what the platform layer, the drive tool and tests report. It counts from the next step.
class InputFeed {
public:
    static void SetKey(Key p_key, bool p_down);
    static void SetGamepadConnected(bool p_connected);
    static void SetPadButton(PadButton p_button, bool p_down);
    static void SetPadAxis(PadAxis p_axis, float p_value);
    static void MoveMouse(Vec2 p_position);
    static void SetMouseButton(bool p_down);
    static void TurnWheel(Vec2 p_clicks);
    /// `Began`, `Moved` or `Ended`.
    static void SetTouch(int p_finger, TouchPhase p_phase, Vec2 p_position);
    static void SetAcceleration(Vec3 p_acceleration);
    /// Lets go of everything, as when the window loses the focus.
    static void ReleaseAll();

    /// For the main loop.
    static void BeginStep();
};

}  // namespace engine
