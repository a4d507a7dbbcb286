#pragma once

namespace velmora {

/// A device with buttons, by what they mean. A keyboard or a remote reports a direction on every step while it is
/// held; a gamepad only on the step of the press.
class IInputSource {
public:
    virtual ~IInputSource() = default;

    virtual bool WasLeftButtonPressedThisFrame() const = 0;
    virtual bool WasRightButtonPressedThisFrame() const = 0;
    virtual bool WasUpButtonPressedThisFrame() const = 0;
    virtual bool WasDownButtonPressedThisFrame() const = 0;
    virtual bool WasConfirmButtonPressedThisFrame() const = 0;
    virtual bool WasCancelButtonPressedThisFrame() const = 0;
    virtual bool WasOptionButtonPressedThisFrame() const = 0;
    virtual bool WasExtraButtonPressedThisFrame() const = 0;
    virtual bool WasStartButtonPressedThisFrame() const = 0;
    virtual bool WasLeftBumperButtonPressedThisFrame() const = 0;
    virtual bool WasRightBumperButtonPressedThisFrame() const = 0;
    virtual bool WasFirstPersonButtonPressedThisFrame() const = 0;
    virtual bool IsAccelerationButtonPressed() const = 0;
    virtual bool WasNitroButtonPressedThisFrame() const = 0;
    /// From -1 to 1, unsmoothed.
    virtual float GetHorizontal() const = 0;
    virtual float GetVertical() const = 0;
};

}  // namespace velmora
