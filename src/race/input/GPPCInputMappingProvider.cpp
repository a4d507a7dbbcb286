#include "race/input/GPPCInputMappingProvider.h"

#include <span>
#include "core/util/PlatformUtils.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "race/input/GamepadListener.h"
#include "race/modes/GameMode.h"

namespace velmora {

namespace GPPCInputMappingProvider {

namespace {

using enum InputEventIds;

struct Binding {
    std::string_view textKey;
    InputEventIds id;
    int keyCode;
};

constexpr std::string_view kFirstPersonKey = "first_person_tutorial_title";

constexpr Binding kKeyboard[] = {
    {"accelerate_title", ACCELERATE_KEYBOARD, 19},  // the arrows
    {"turn_left_title", TURN_LEFT_KEYBOARD, 21},   {"turn_right_title", TURN_RIGHT_KEYBOARD, 22},
    {"accelerate_title", ACCELERATE_KEYBOARD, 51},  // W, A and D
    {"turn_left_title", TURN_LEFT_KEYBOARD, 29},   {"turn_right_title", TURN_RIGHT_KEYBOARD, 32},
    {"nitro_title", USE_NITRO_KEYBOARD, 62},       // space
    {kFirstPersonKey, FIRST_PERSON_KEYBOARD, 34},  // F
};

constexpr Binding kGamepad[] = {
    {"accelerate_title", ACCELERATE_GAMEPAD, 103},                                          // right shoulder
    {"turn_left_title", TURN_LEFT_GAMEPAD, 106},                                            // left stick
    {"turn_right_title", TURN_RIGHT_GAMEPAD, 106}, {"nitro_title", USE_NITRO_GAMEPAD, 99},  // X
    {kFirstPersonKey, FIRST_PERSON_GAMEPAD, 100},                                           // Y
};

}  // namespace

std::optional<InputMap> GetInputMap() {
    if (!PlatformUtils::IsAndroidPC()) {
        return std::nullopt;
    }
    using Bindings = std::span<const Binding>;
    InputMap map{"Gameplay"};
    for (const Binding& binding : GamepadListener::HasGamepadConnected() ? Bindings(kGamepad) : Bindings(kKeyboard)) {
        const std::string& label = TextLocalization::Localize(binding.textKey);
        if (binding.textKey != kFirstPersonKey) {
            map.Actions.push_back({label, binding.id, binding.keyCode});
        } else if (IsDriverCampaign(StaticData::SelectedGameMode())) {
            map.Actions.push_back({label + " (PRADELL DLC)", binding.id, binding.keyCode});
        }
    }
    return map;
}

}  // namespace GPPCInputMappingProvider

}  // namespace velmora
