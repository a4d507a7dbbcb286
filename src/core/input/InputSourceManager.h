#pragma once

#include "core/input/IInputSource.h"

namespace velmora {

/// Picks the device whose buttons count now.
class InputSourceManager {
public:
    static InputSourceManager& Instance();

    /// On a TV the remote and the gamepad together; else the current gamepad; else, on a PC, the keyboard.
    /// Null on a phone without a gamepad, and while an overlay holds the buttons.
    const IInputSource* GetCurrentInputSource() const;
    /// Whether a gamepad is the current device. On a PC it is so from its own input until the next key press.
    bool HasGamepadConnected() const;

    /// A platform's own screen takes the buttons from the whole game while it is up, and reads them from here.
    void SetHeldByOverlay(bool p_held) { m_isHeldByOverlay = p_held; }
    const IInputSource* GetOverlayInputSource() const;

private:
    bool m_isHeldByOverlay = false;
};

}  // namespace velmora
