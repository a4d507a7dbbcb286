/*
 * Turns raw keys, axes and pad buttons into the meanings that the game asks for, and picks which
 * device answers. One source reads keys, another reads the pad, and the TV source joins both by
 * asking its key half first and its pad half second. The sources keep no state of their own: each
 * call reads the engine's input afresh, so a single shared object of each kind is enough. The
 * manager chooses anew on every call, so a caller that stores the pointer misses a change of
 * device.
 */
#include "core/input/InputSourceManager.h"

#include "core/util/PlatformUtils.h"
#include "engine/input/Input.h"

namespace velmora {

namespace {

using engine::Axis;
using engine::Input;
using engine::Key;
using engine::PadButton;

class KeyboardInputSource : public IInputSource {
public:
    // Left and right are the two signs of one axis, so they are not both true on the same reading,
    // and an axis at 0 gives neither. The sign is tested, not a key edge, so a caller that wants
    // one step per press must space the repeats itself.
    bool WasLeftButtonPressedThisFrame() const override { return GetHorizontal() < 0.0f; }
    bool WasRightButtonPressedThisFrame() const override { return GetHorizontal() > 0.0f; }
    bool WasUpButtonPressedThisFrame() const override { return GetVertical() > 0.0f; }
    bool WasDownButtonPressedThisFrame() const override { return GetVertical() < 0.0f; }
    bool WasConfirmButtonPressedThisFrame() const override {
        return Input::WasPressed(Key::Return) || Input::WasPressed(Key::Space);
    }
    bool WasCancelButtonPressedThisFrame() const override { return Input::WasPressed(Key::Escape); }
    bool WasOptionButtonPressedThisFrame() const override { return Input::WasPressed(Key::O); }
    bool WasExtraButtonPressedThisFrame() const override { return Input::WasPressed(Key::LeftShift); }
    bool WasStartButtonPressedThisFrame() const override { return Input::WasPressed(Key::Pause); }
    bool WasLeftBumperButtonPressedThisFrame() const override { return Input::WasPressed(Key::I); }
    bool WasRightBumperButtonPressedThisFrame() const override { return Input::WasPressed(Key::P); }
    bool WasFirstPersonButtonPressedThisFrame() const override { return Input::WasPressed(Key::F); }
    bool IsAccelerationButtonPressed() const override { return GetVertical() > 0.0f; }
    // Nitro shares Return and Space with confirm, so one press answers both questions; the
    // caller's context decides which it asks.
    bool WasNitroButtonPressedThisFrame() const override { return WasConfirmButtonPressedThisFrame(); }
    float GetHorizontal() const override { return Input::GetAxisRaw(Axis::Horizontal); }
    float GetVertical() const override { return Input::GetAxisRaw(Axis::Vertical); }
};

// One pad button may carry several meanings at once. LeftShoulder, for example, counts as left, as
// left bumper and as nitro on the same step, so a screen must ask only for the meanings it uses.
class GamepadInputSource : public IInputSource {
public:
    using enum PadButton;

    // The shoulders count here but not in `GetHorizontal`: pressing LeftShoulder reports a step to
    // the left while the horizontal value stays 0.
    bool WasLeftButtonPressedThisFrame() const override { return WentDown({DpadLeft, StickLeft, LeftShoulder}); }
    bool WasRightButtonPressedThisFrame() const override { return WentDown({DpadRight, StickRight, RightShoulder}); }
    bool WasUpButtonPressedThisFrame() const override { return WentDown({DpadUp, StickUp}); }
    bool WasDownButtonPressedThisFrame() const override { return WentDown({DpadDown, StickDown}); }
    bool WasConfirmButtonPressedThisFrame() const override { return WentDown({South}); }
    bool WasCancelButtonPressedThisFrame() const override { return WentDown({East}); }
    bool WasOptionButtonPressedThisFrame() const override { return WentDown({Select}); }
    bool WasExtraButtonPressedThisFrame() const override { return WentDown({West}); }
    bool WasStartButtonPressedThisFrame() const override { return WentDown({Start}); }
    bool WasLeftBumperButtonPressedThisFrame() const override { return WentDown({LeftShoulder}); }
    bool WasRightBumperButtonPressedThisFrame() const override { return WentDown({RightShoulder}); }
    bool WasFirstPersonButtonPressedThisFrame() const override { return WentDown({North}); }
    bool IsAccelerationButtonPressed() const override {
        return IsHeld({South, RightTrigger, LeftTrigger, RightShoulder, DpadUp, StickUp});
    }
    bool WasNitroButtonPressedThisFrame() const override { return WentDown({West, East, LeftShoulder}); }
    float GetHorizontal() const override {
        // Left wins when both sides are held: the result is -1, not 0. With only the right held
        // the bool becomes 1, and with neither it becomes 0.
        return IsHeld({DpadLeft, StickLeft}) ? -1.0f : static_cast<float>(IsHeld({DpadRight, StickRight}));
    }
    float GetVertical() const override {
        // Up wins over down. With nothing held the negated 0 is -0.0f, which still compares equal
        // to 0, so tests such as `!= 0.0f` treat it as neutral.
        return IsHeld({DpadUp, StickUp}) ? 1.0f : -static_cast<float>(IsHeld({DpadDown, StickDown}));
    }

private:
    // True if at least one of the listed buttons went down on this step, even while another of
    // them is already held.
    static bool WentDown(std::initializer_list<PadButton> p_buttons) {
        return std::ranges::any_of(p_buttons, [](PadButton p_button) { return Input::WasPressed(p_button); });
    }
    static bool IsHeld(std::initializer_list<PadButton> p_buttons) {
        return std::ranges::any_of(p_buttons, [](PadButton p_button) { return Input::IsHeld(p_button); });
    }
};

/// A TV's remote sends the arrows, confirm and back as keys, and has no other button.
class AndroidTVDPadInputSource : public KeyboardInputSource {
public:
    // These must be overridden, as the keyboard base would otherwise answer them from its keys.
    // Directions, confirm, cancel and nitro stay inherited.
    bool WasOptionButtonPressedThisFrame() const override { return false; }
    bool WasExtraButtonPressedThisFrame() const override { return false; }
    bool WasStartButtonPressedThisFrame() const override { return false; }
    bool WasLeftBumperButtonPressedThisFrame() const override { return false; }
    bool WasRightBumperButtonPressedThisFrame() const override { return false; }
    bool WasFirstPersonButtonPressedThisFrame() const override { return false; }
};

/// The remote together with any gamepad. The remote is asked first; the buttons that it lacks are the gamepad's.
class AndroidTVGamepadCompositeInputSource : public GamepadInputSource {
public:
    // The `Gamepad::` prefix names the base's version and skips virtual dispatch. Without it the
    // call would come back to this override and recurse without end. The same holds for the
    // overrides below.
    bool WasLeftButtonPressedThisFrame() const override {
        return m_remote.WasLeftButtonPressedThisFrame() || Gamepad::WasLeftButtonPressedThisFrame();
    }
    bool WasRightButtonPressedThisFrame() const override {
        return m_remote.WasRightButtonPressedThisFrame() || Gamepad::WasRightButtonPressedThisFrame();
    }
    bool WasUpButtonPressedThisFrame() const override {
        return m_remote.WasUpButtonPressedThisFrame() || Gamepad::WasUpButtonPressedThisFrame();
    }
    bool WasDownButtonPressedThisFrame() const override {
        return m_remote.WasDownButtonPressedThisFrame() || Gamepad::WasDownButtonPressedThisFrame();
    }
    bool WasConfirmButtonPressedThisFrame() const override {
        return m_remote.WasConfirmButtonPressedThisFrame() || Gamepad::WasConfirmButtonPressedThisFrame();
    }
    bool WasCancelButtonPressedThisFrame() const override {
        return m_remote.WasCancelButtonPressedThisFrame() || Gamepad::WasCancelButtonPressedThisFrame();
    }
    // Up on the remote accelerates through its vertical axis; otherwise any of the pad's throttle
    // buttons does.
    bool IsAccelerationButtonPressed() const override {
        return m_remote.IsAccelerationButtonPressed() || Gamepad::IsAccelerationButtonPressed();
    }
    /// Not the gamepad's confirm button, which is its throttle.
    bool WasNitroButtonPressedThisFrame() const override {
        return m_remote.WasConfirmButtonPressedThisFrame() || Gamepad::WasNitroButtonPressedThisFrame();
    }
    float GetHorizontal() const override {
        // The values are not added, so the result stays within one device's range. With the remote
        // at -1 and the pad at 1 the answer is -1; the pad's value is used only when the remote's
        // is exactly 0.
        return m_remote.GetHorizontal() != 0.0f ? m_remote.GetHorizontal() : Gamepad::GetHorizontal();
    }
    float GetVertical() const override {
        return m_remote.GetVertical() != 0.0f ? m_remote.GetVertical() : Gamepad::GetVertical();
    }

private:
    using Gamepad = GamepadInputSource;

    // Held as a member, while the gamepad is the base: whatever is not overridden above, such as
    // option, start and the bumpers, therefore falls through to the pad.
    AndroidTVDPadInputSource m_remote;
};

}  // namespace

// Made on the first call and shared from then on, so the overlay's hold set in one place is seen
// by every caller.
InputSourceManager& InputSourceManager::Instance() {
    static InputSourceManager manager;
    return manager;
}

// The hold is tested here alone. An overlay that set it reads through `GetOverlayInputSource`,
// which ignores it, and so keeps its buttons while the game gets null. Callers must check for
// null.
const IInputSource* InputSourceManager::GetCurrentInputSource() const {
    return m_isHeldByOverlay ? nullptr : GetOverlayInputSource();
}

const IInputSource* InputSourceManager::GetOverlayInputSource() const {
    // Function statics outlive the call, so the addresses returned below stay valid and callers
    // own nothing.
    static const KeyboardInputSource keyboard;
    static const GamepadInputSource gamepad;
    static const AndroidTVGamepadCompositeInputSource television;
    // The TV is asked first, because a connected gamepad would otherwise be chosen alone and the
    // remote would go unheard.
    if (PlatformUtils::IsAndroidTV()) {
        return &television;
    }
    if (HasGamepadConnected()) {
        return &gamepad;
    }
    return PlatformUtils::IsAndroidPC() ? &keyboard : nullptr;
}

bool InputSourceManager::HasGamepadConnected() const {
    // Off a PC a connected gamepad is enough. On a PC it must also be the last device used: with a
    // pad plugged in but a key pressed last, this is false and the keyboard is chosen.
    return Input::IsGamepadConnected() &&
           (!PlatformUtils::IsAndroidPC() || Input::LastUsedDevice() == engine::InputDevice::Gamepad);
}

}  // namespace velmora
