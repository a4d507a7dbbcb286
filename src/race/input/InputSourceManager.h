#pragma once

#include "race/input/IInputSource.h"

namespace velmora {

/// Picks the device whose buttons count now.
class InputSourceManager {
public:
    static InputSourceManager& Instance();

    /// On a TV the remote and the gamepad together; else the current gamepad; else, on a PC, the keyboard.
    /// Null on a phone without a gamepad.
    const IInputSource* GetCurrentInputSource() const;
    bool HasGamepadConnected() const;
};

}  // namespace velmora
