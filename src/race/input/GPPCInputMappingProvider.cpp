/*
 * Builds the list of controls to show from one of two fixed tables, one for keyboard and one for
 * gamepad. The device and the game mode are read at the time of the call, so a map already handed
 * out does not follow a later change of either. Labels are localized while the map is built.
 */
#include "race/input/GPPCInputMappingProvider.h"

#include <span>
#include "core/util/PlatformUtils.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "race/input/GamepadListener.h"

namespace velmora {

namespace GPPCInputMappingProvider {

namespace {

using enum InputEventIds;

struct Binding {
    std::string_view textKey;
    InputEventIds id;
    int keyCode;
};

// Both tables and the filter in GetInputMap use this one constant, so the entry that depends on
// the game mode is recognised by its text key.
constexpr std::string_view kFirstPersonKey = "first_person_tutorial_title";

// These are Android's own key codes, so the values must stay as they are.
enum AndroidKeyCode {
    kUp = 19,
    kLeft = 21,
    kRight = 22,
    kA = 29,
    kD = 32,
    kF = 34,
    kW = 51,
    kSpace = 62,
    kButtonX = 99,
    kButtonY = 100,
    kRightShoulder = 103,
    kLeftStick = 106,
};

// The arrows and the letters share ids: an id names an action, not a key, and can occur twice in
// one map.
constexpr Binding kKeyboard[] = {
    {"accelerate_title", ACCELERATE_KEYBOARD, kUp},    {"turn_left_title", TURN_LEFT_KEYBOARD, kLeft},
    {"turn_right_title", TURN_RIGHT_KEYBOARD, kRight}, {"accelerate_title", ACCELERATE_KEYBOARD, kW},
    {"turn_left_title", TURN_LEFT_KEYBOARD, kA},       {"turn_right_title", TURN_RIGHT_KEYBOARD, kD},
    {"nitro_title", USE_NITRO_KEYBOARD, kSpace},       {kFirstPersonKey, FIRST_PERSON_KEYBOARD, kF},
};

// One stick serves both steering directions, so those two entries differ in label and id but not
// in key code.
constexpr Binding kGamepad[] = {
    {"accelerate_title", ACCELERATE_GAMEPAD, kRightShoulder}, {"turn_left_title", TURN_LEFT_GAMEPAD, kLeftStick},
    {"turn_right_title", TURN_RIGHT_GAMEPAD, kLeftStick},     {"nitro_title", USE_NITRO_GAMEPAD, kButtonX},
    {kFirstPersonKey, FIRST_PERSON_GAMEPAD, kButtonY},
};

}  // namespace

std::optional<InputMap> GetInputMap() {
    if (!PlatformUtils::IsAndroidPC()) {
        return std::nullopt;
    }
    using Bindings = std::span<const Binding>;
    InputMap map{"Gameplay"};
    // The tables differ in length, so both are turned into spans to give the conditional a single
    // type. Entries appear in table order.
    for (const Binding& binding : GamepadListener::HasGamepadConnected() ? Bindings(kGamepad) : Bindings(kKeyboard)) {
        const std::string& label = TextLocalization::Localize(binding.textKey);
        if (binding.textKey != kFirstPersonKey) {
            map.Actions.push_back({label, binding.id, binding.keyCode});
        } else if (CurrentGameMode().DrivesFormulaCars()) {
            // Other modes leave this entry out altogether, so the keyboard map has 8 or 7 actions
            // and the gamepad map 5 or 4.
            map.Actions.push_back({label + " (PRADELL DLC)", binding.id, binding.keyCode});
        }
    }
    return map;
}

}  // namespace GPPCInputMappingProvider

}  // namespace velmora
