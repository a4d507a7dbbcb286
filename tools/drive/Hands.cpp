#include "drive/Hands.h"

#include "core/roots/GxApplication.h"
#include "drive/Monkey.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "progression/StaticData.h"
#include "race/input/InputHandler.h"

namespace velmora::drive {
namespace {

using engine::InputFeed;
using engine::Key;
using engine::PadButton;

/// In the order of `EInputType`.
constexpr std::array kLayouts{"classic_1",   "classic_2", "automatic_1", "automatic_2",
                              "automatic_3", "tilt_1",    "tilt_2"};
/// These three are in the order of `Hands::Button`.
constexpr std::array kScreenButtons{"left", "right", "pedal", "nitro_button"};
constexpr std::array kKeys{Key::Left, Key::Right, Key::Up, Key::Space};
constexpr std::array kPadButtons{PadButton::DpadLeft, PadButton::DpadRight, PadButton::South, PadButton::West};

/// Scripts count their own fingers from 0.
constexpr int kFirstFinger = 4;
/// A button is not pressed for fewer steps of steering than this.
constexpr float kShortestTap = 1.5f;

}  // namespace

void Hands::Work(const Command& p_command) {
    const InputHandler& input = *GxApplication::Instance()->Input();
    const EInputType scheme = input.InputType();
    const bool isPhone = engine::Platform::GetDevice() == engine::Device::Phone;
    m_controls = !UsesInputSource(scheme) ? Controls::Screen : isPhone ? Controls::Gamepad : Controls::Keys;
    m_layout = UsesInputSource(scheme) ? "" : kLayouts.at(static_cast<std::size_t>(scheme));
    m_pedalBrakes = input.IsAutoAccelerate();
    m_tilts = input.EnableCameraTilt();

    const float side = StaticData::MirrorMode() ? -1.0f : 1.0f;
    const float wanted = p_command.wheel * side;
    m_wheel = p_command.wheel;
    if (m_tilts) {
        SetTilt(engine::Sign(wanted) *
                engine::Lerp(input.TiltUsableRange.x, input.TiltUsableRange.y, std::abs(wanted)));
    } else if (scheme == EInputType::Controller) {
        m_wheel = input.GetHorizontalAxis();
        SteerByKeys(wanted);
    } else {
        SteerByTaps(wanted);
    }
    Hold(kPedal, p_command.brakes == m_pedalBrakes);
    Hold(kNitro, p_command.nitro && !m_held[kNitro]);
}

void Hands::SteerByKeys(float p_wanted) {
    // A key only ever turns the wheel further, so part lock is held by tapping.
    constexpr float kTap = kWheelTravelPerSecond * engine::kStepSeconds / 2.0f;
    const float held = engine::Input::GetAxis(engine::Axis::Horizontal);
    Hold(kLeft, p_wanted < -kTap && held > p_wanted - kTap);
    Hold(kRight, p_wanted > kTap && held < p_wanted + kTap);
}

void Hands::SteerByTaps(float p_wanted) {
    // These buttons give full lock at once, and the car averages it: part lock is a share of the time.
    m_steeringOwed += p_wanted;
    Hold(kLeft, m_steeringOwed < (m_held[kLeft] ? kShortestTap : -kShortestTap) && p_wanted < 0.0f);
    Hold(kRight, m_steeringOwed > (m_held[kRight] ? -kShortestTap : kShortestTap) && p_wanted > 0.0f);
    m_steeringOwed -= static_cast<float>(m_held[kRight]) - static_cast<float>(m_held[kLeft]);
}

void Hands::Hold(Button p_button, bool p_down) {
    m_held[p_button] = p_down;
    switch (m_controls) {
        case Controls::Keys:
            InputFeed::SetKey(p_button == kPedal && m_pedalBrakes ? Key::Down : kKeys[p_button], p_down);
            break;
        case Controls::Gamepad:
            InputFeed::SetPadButton(kPadButtons[p_button], p_down);
            break;
        case Controls::Screen:
            Touch(p_button, p_down);
            break;
    }
}

void Hands::Touch(Button p_button, bool p_down) {
    std::optional<engine::Vec2>& finger = m_fingers[p_button];
    if (p_down && !finger) {
        // While the button is not on the screen there is no point, and the next step tries again.
        finger = engine::CanvasProbe::AimAt(fmt::format("{}/{}", m_layout, kScreenButtons[p_button])).Point;
        if (finger) {
            InputFeed::SetTouch(kFirstFinger + p_button, engine::TouchPhase::Began, *finger);
        }
    } else if (!p_down && finger) {
        InputFeed::SetTouch(kFirstFinger + p_button, engine::TouchPhase::Ended, *finger);
        finger.reset();
    }
}

void Hands::LetGo() {
    for (const Button button : {kLeft, kRight, kPedal, kNitro}) {
        if (m_held[button]) {
            Hold(button, false);
        }
    }
    if (std::exchange(m_tilts, false)) {
        SetTilt(0.0f);
    }
}

}  // namespace velmora::drive
