#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The key bindings of a race, as a PC that runs Android games shows them to the player.
namespace GPPCInputMappingProvider {

enum class InputEventIds {
    ACCELERATE_KEYBOARD,
    TURN_LEFT_KEYBOARD,
    TURN_RIGHT_KEYBOARD,
    USE_NITRO_KEYBOARD,
    FIRST_PERSON_KEYBOARD,
    ACCELERATE_GAMEPAD,
    TURN_LEFT_GAMEPAD,
    TURN_RIGHT_GAMEPAD,
    USE_NITRO_GAMEPAD,
    FIRST_PERSON_GAMEPAD,
};

struct InputAction {
    std::string Label;
    InputEventIds UniqueId;
    int AndroidKeyCode;
};

struct InputMap {
    std::string GroupLabel;
    std::vector<InputAction> Actions;
    bool AllowMouseSensitivityAdjustment = false;
    bool InvertMouseMovement = false;
};

/// For the current device and game mode; none unless this is a PC.
std::optional<InputMap> GetInputMap();

}  // namespace GPPCInputMappingProvider

}  // namespace velmora
