/*
 * Collects what the devices report between steps and turns it into one steady picture for each
 * step. InputFeed writes reports into the shared state, its BeginStep moves them into what Input
 * reads, and Input's methods then only look. Keys, buttons and touches are queued so that short
 * taps survive, while gamepad axes and acceleration are overwritten at once. Nothing locks the
 * state, so feeding and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kPressPoint = 0.5f;
constexpr float kAxisSpeed = 3.0f;  // full travels a second

/// Shows one change a step, so that a tap between two steps is seen as a press and then a release.
class Switch {
public:
    // Repeats of the same state are dropped, so only real changes are queued. Flipping the held
    // state once for each waiting change must end at the reported state.
    void Report(bool p_down) {
        constexpr int kMostWaitingChanges = 6;
        if (std::exchange(m_reported, p_down) != p_down) {
            // At the limit a change takes one away instead of being ignored: 6 becomes 5, which is
            // as odd as 7 would have been. The switch therefore still settles on the last reported
            // state, where a dropped change would leave a key stuck.
            m_waitingChanges += m_waitingChanges < kMostWaitingChanges ? 1 : -1;
        }
    }

    void BeginStep() {
        m_changed = m_waitingChanges > 0;
        if (m_changed) {
            --m_waitingChanges;
            m_held = !m_held;
        }
    }

    bool IsHeld() const { return m_held; }
    bool WasPressed() const { return m_changed && m_held; }
    bool WasReleased() const { return m_changed && !m_held; }

private:
    int m_waitingChanges = 0;
    bool m_reported = false;
    bool m_held = false;
    bool m_changed = false;
};

template <class Enum, class Value>
struct Table : std::array<Value, static_cast<std::size_t>(Enum::Count)> {
    // The range check matters for Count, which is a valid enum value but lies one past the last
    // entry.
    Value& operator[](Enum p_key) { return this->at(static_cast<std::size_t>(p_key)); }
};

struct InputState {
    Table<Key, Switch> keys{};
    Table<PadButton, Switch> buttons{};
    Table<PadAxis, float> padAxes{};
    Table<Axis, float> smoothedAxes{};
    bool gamepadConnected = false;

    Switch mouseButton;
    // Both positions start equal, so no movement shows before the first report.
    Vec2 mouse{-1.0f};
    Vec2 reportedMouse{-1.0f};
    bool mouseMoved = false;
    Vec2 wheel{0.0f};
    Vec2 reportedWheel{0.0f};

    std::vector<Touch> touches;
    std::vector<Touch> reportedTouches;
    Vec3 acceleration{0.0f};

    bool ignoresPresses = false;
    bool anythingPressed = false;
    InputDevice lastUsed = InputDevice::None;
};

InputState g_input;

float Direction(bool p_negative, bool p_positive) {
    return (p_positive ? 1.0f : 0.0f) - (p_negative ? 1.0f : 0.0f);
}

/// Answers false when the finger has changed in this step already, and the report must wait for the next.
bool ApplyTouch(const Touch& p_report) {
    const auto touch = std::ranges::find(g_input.touches, p_report.finger, &Touch::finger);
    if (touch == g_input.touches.end()) {
        // A move or an end for a finger that is not down is used up without effect.
        if (p_report.phase == TouchPhase::Began) {
            g_input.touches.push_back(p_report);
        }
        return true;
    }
    // A finger that begins and ends between two steps shows Began in the first and Ended in the
    // second. Without the wait, Ended would overwrite Began and the touch would never be seen to
    // start.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
        return false;
    }
    // Several moves in one step add up: from 10 to 14 and then to 20 gives a delta of 10.
    touch->delta += p_report.position - std::exchange(touch->position, p_report.position);
    // A finger already down that reports Began again counts as moved.
    touch->phase = p_report.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

void StepTouches() {
    // Ended touches go before new reports are applied, so each is seen for one step and its finger
    // id is free for a new touch.
    std::erase_if(g_input.touches, [](const Touch& p_touch) { return p_touch.phase == TouchPhase::Ended; });
    for (Touch& touch : g_input.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0.0f);
    }
    // Reports that were applied leave the queue; those that must wait stay in their order for the
    // next step.
    std::erase_if(g_input.reportedTouches, ApplyTouch);
}

void NotePresses() {
    // The last pressed entry wins, so a key and a touch in the same step make the keyboard the
    // last used device. Ignored presses still count here, as the filter is applied on reading.
    const std::array<std::pair<InputDevice, bool>, 4> presses{{
        {InputDevice::Touch, std::ranges::count(g_input.touches, TouchPhase::Began, &Touch::phase) > 0},
        {InputDevice::Mouse, g_input.mouseButton.WasPressed()},
        {InputDevice::Gamepad, std::ranges::any_of(g_input.buttons, &Switch::WasPressed)},
        {InputDevice::Keyboard, std::ranges::any_of(g_input.keys, &Switch::WasPressed)},
    }};
    g_input.anythingPressed = false;
    for (const auto& [device, pressed] : presses) {
        if (pressed) {
            g_input.anythingPressed = true;
            g_input.lastUsed = device;
        }
    }
}

void SmoothAxis(Axis p_axis) {
    const float raw = Input::GetAxisRaw(p_axis);
    float& smoothed = g_input.smoothedAxes[p_axis];
    // A reversal starts from 0: at 0.8 with a raw value of -1, the axis continues from 0 towards
    // -1 and gets there in a third of a second.
    smoothed = MoveTowards(raw * smoothed < 0.0f ? 0.0f : smoothed, raw, kAxisSpeed * kStepSeconds);
}

// The buttons go through their queues and show a release in a later step, but the axes read 0
// immediately.
void ReleaseGamepad() {
    for (Switch& button : g_input.buttons) {
        button.Report(false);
    }
    g_input.padAxes.fill(0.0f);
}

}  // namespace

bool Input::IsHeld(Key p_key) {
    return g_input.keys[p_key].IsHeld();
}

bool Input::WasPressed(Key p_key) {
    return g_input.keys[p_key].WasPressed() && !g_input.ignoresPresses;
}

bool Input::WasReleased(Key p_key) {
    return g_input.keys[p_key].WasReleased();
}

bool Input::IsGamepadConnected() {
    return g_input.gamepadConnected;
}

bool Input::IsHeld(PadButton p_button) {
    return g_input.buttons[p_button].IsHeld();
}

bool Input::WasPressed(PadButton p_button) {
    return g_input.buttons[p_button].WasPressed() && !g_input.ignoresPresses;
}

bool Input::WasReleased(PadButton p_button) {
    return g_input.buttons[p_button].WasReleased();
}

float Input::GetPadAxis(PadAxis p_axis) {
    const float value = g_input.padAxes[p_axis];
    // Rescales what lies beyond the dead zone, so that the value grows from 0 at its edge rather
    // than jumping to 0.2: a reading of -0.6 becomes -0.5.
    return Sign(value) * InverseLerp(kDeadZone, 1.0f, std::abs(value));
}

bool Input::WasAnythingPressed() {
    // The filter covers the mouse and touches here, although WasMousePressed and Touches do not
    // apply it.
    return g_input.anythingPressed && !g_input.ignoresPresses;
}

void Input::IgnorePresses(bool p_ignore) {
    g_input.ignoresPresses = p_ignore;
}

InputDevice Input::LastUsedDevice() {
    return g_input.lastUsed;
}

float Input::GetAxisRaw(Axis p_axis) {
    if (p_axis == Axis::Vertical) {
        return Direction(IsHeld(Key::Down) || IsHeld(Key::S), IsHeld(Key::Up) || IsHeld(Key::W));
    }
    const float digital = Direction(IsHeld(Key::Left) || IsHeld(Key::A) || IsHeld(PadButton::DpadLeft),
                                    IsHeld(Key::Right) || IsHeld(Key::D) || IsHeld(PadButton::DpadRight));
    // Keys and the d-pad override the stick. Opposite keys cancel to 0, which lets the stick
    // through again.
    return digital != 0.0f ? digital : GetPadAxis(PadAxis::LeftX);
}

float Input::GetAxis(Axis p_axis) {
    return g_input.smoothedAxes[p_axis];
}

Vec2 Input::MousePosition() {
    return g_input.mouse;
}

bool Input::DidMouseMove() {
    return g_input.mouseMoved;
}

bool Input::IsMouseHeld() {
    return g_input.mouseButton.IsHeld();
}

bool Input::WasMousePressed() {
    return g_input.mouseButton.WasPressed();
}

Vec2 Input::MouseWheel() {
    return g_input.wheel;
}

std::span<const Touch> Input::Touches() {
    return g_input.touches;
}

Vec3 Input::Acceleration() {
    return g_input.acceleration;
}

void InputFeed::SetKey(Key p_key, bool p_down) {
    // None has a slot in the table too, and a press reported there would count as a keyboard
    // press.
    if (p_key != Key::None) {
        g_input.keys[p_key].Report(p_down);
    }
}

void InputFeed::SetGamepadConnected(bool p_connected) {
    g_input.gamepadConnected = p_connected;
    if (!p_connected) {
        ReleaseGamepad();
    }
}

void InputFeed::SetPadButton(PadButton p_button, bool p_down) {
    // Without a connected gamepad, a press is taken as a release, so a late report can't leave a
    // button held after the disconnection.
    g_input.buttons[p_button].Report(p_down && g_input.gamepadConnected);
}

void InputFeed::SetPadAxis(PadAxis p_axis, float p_value) {
    g_input.padAxes[p_axis] = g_input.gamepadConnected ? Clamp(p_value, -1.0f, 1.0f) : 0.0f;
    // Both directions of a stick are reported each time, so that swinging from one side to the
    // other releases the first. The press point itself does not count: 0.5 is up, anything beyond
    // it is down.
    switch (p_axis) {
        case PadAxis::LeftX:
            SetPadButton(PadButton::StickLeft, p_value < -kPressPoint);
            SetPadButton(PadButton::StickRight, p_value > kPressPoint);
            break;
        case PadAxis::LeftY:
            SetPadButton(PadButton::StickDown, p_value < -kPressPoint);
            SetPadButton(PadButton::StickUp, p_value > kPressPoint);
            break;
        case PadAxis::LeftTrigger:
            SetPadButton(PadButton::LeftTrigger, p_value > kPressPoint);
            break;
        case PadAxis::RightTrigger:
            SetPadButton(PadButton::RightTrigger, p_value > kPressPoint);
            break;
        default:
            break;
    }
}

void InputFeed::MoveMouse(Vec2 p_position) {
    g_input.reportedMouse = p_position;
}

void InputFeed::SetMouseButton(bool p_down) {
    g_input.mouseButton.Report(p_down);
}

void InputFeed::TurnWheel(Vec2 p_clicks) {
    // Turns add up until the next step takes them, whereas for the mouse position only the last
    // report counts.
    g_input.reportedWheel += p_clicks;
}

void InputFeed::SetTouch(int p_finger, TouchPhase p_phase, Vec2 p_position) {
    g_input.reportedTouches.push_back({p_finger, p_phase, p_position});
}

void InputFeed::SetAcceleration(Vec3 p_acceleration) {
    g_input.acceleration = p_acceleration;
}

void InputFeed::ReleaseAll() {
    for (Switch& key : g_input.keys) {
        key.Report(false);
    }
    ReleaseGamepad();
    SetMouseButton(false);
    // Waiting reports go first, so a touch that no step has seen yet never appears. The others end
    // where they are, without a last movement.
    g_input.reportedTouches.clear();
    for (const Touch& touch : g_input.touches) {
        SetTouch(touch.finger, TouchPhase::Ended, touch.position);
    }
}

void InputFeed::BeginStep() {
    // The switches must advance before NotePresses and SmoothAxis, which read them.
    std::ranges::for_each(g_input.keys, &Switch::BeginStep);
    std::ranges::for_each(g_input.buttons, &Switch::BeginStep);
    g_input.mouseButton.BeginStep();
    // The exchange returns the old position, so this compares the last step's with the new one.
    g_input.mouseMoved = std::exchange(g_input.mouse, g_input.reportedMouse) != g_input.reportedMouse;
    g_input.wheel = std::exchange(g_input.reportedWheel, Vec2(0.0f));
    StepTouches();
    NotePresses();
    SmoothAxis(Axis::Horizontal);
    SmoothAxis(Axis::Vertical);
}

}  // namespace engine
