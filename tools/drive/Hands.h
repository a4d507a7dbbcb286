#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace velmora::drive {

/// Works the controls of the race's scheme: keys, a gamepad, the buttons on the screen, or tilt.
class Hands {
public:
    /// How much of full lock a held key adds in a second.
    static constexpr float kWheelTravelPerSecond = 3.0f;

    struct Command {
        float wheel = 0.0f;  // from -1 to 1, as on an unmirrored road
        bool brakes = false;
        bool nitro = false;
    };

    /// Before each step of a race.
    void Work(const Command& p_command);
    void LetGo();
    /// Where the wheel stands now.
    float Wheel() const { return m_wheel; }

private:
    enum Button { kLeft, kRight, kPedal, kNitro, kButtonCount };
    enum class Controls { Keys, Gamepad, Screen };

    void SteerByKeys(float p_wanted);
    void SteerByTaps(float p_wanted);
    void Hold(Button p_button, bool p_down);
    void Touch(Button p_button, bool p_down);

    Controls m_controls = Controls::Keys;
    std::string_view m_layout;  // the name of the scheme's buttons on the screen
    bool m_pedalBrakes = false;
    bool m_tilts = false;
    std::array<bool, kButtonCount> m_held{};
    std::array<std::optional<engine::Vec2>, kButtonCount> m_fingers;
    float m_wheel = 0.0f;
    float m_steeringOwed = 0.0f;  // steps of full lock
};

}  // namespace velmora::drive
