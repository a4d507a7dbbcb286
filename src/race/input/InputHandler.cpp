/*
 * Turns touch buttons, tilt, gamepad and remote input into one steering axis and one throttle
 * axis, according to the active scheme. Button presses arrive from HUD events or from polling the
 * current input source, and both go through the same handlers. Those handlers store the button
 * state, while tilt and analog axes are read only when an axis is asked for. Nitro and first
 * person skip the axes and go straight to the player's car. Both axes read zero while the game is
 * paused or the scheme is unknown.
 */
#include "race/input/InputHandler.h"

#include "core/input/InputSourceManager.h"
#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "core/util/PlatformUtils.h"
#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/hud/HudController.h"
#include "progression/StaticData.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"

namespace velmora {

namespace {

// These are the schemes read through an input source, less the gamepad, which has its own branches
// below.
bool IsRemoteScheme(EInputType p_type) {
    return UsesInputSource(p_type) && p_type != EInputType::Controller;
}

bool IsRemoteTiltScheme(EInputType p_type) {
    return p_type == EInputType::AppleRemoteTilt1 || p_type == EInputType::AppleRemoteTilt2;
}

/// A profile from a newer version may hold a scheme that this one lacks.
bool CheckScheme(EInputType p_type, std::string_view p_caller) {
    const bool isKnown = !engine::EnumName(p_type).empty();
    if (!isKnown) {
        engine::LogWarning("[InputHandler::{}()] Input type not implemented ({})", p_caller, static_cast<int>(p_type));
    }
    return isKnown;
}

// This can be null, so each caller checks it before reading.
const IInputSource* CurrentSource() {
    return InputSourceManager::Instance().GetCurrentInputSource();
}

}  // namespace

void InputHandler::Describe(engine::Schema<InputHandler>& p_schema) {
    p_schema.Field("force_input_type", &InputHandler::ForceInputType);
    // This value counts only together with force_input_type; otherwise OnStart replaces it with
    // the profile's scheme.
    p_schema.Field("input_type", &InputHandler::m_inputType);
    p_schema.Field("tilt_usable_range", &InputHandler::TiltUsableRange);
    p_schema.Field("use_analog_input", &InputHandler::UseAnalogInput);
    p_schema.Field("tilt_multiplier", &InputHandler::TiltMultiplier);
}

void InputHandler::OnStart() {
    // The HUD is dereferenced unchecked, so it must exist before this component starts.
    HudController& hud = *GxApplication::Instance()->UI()->HUD();
    hud.onLeftPress.Add(this, &InputHandler::OnLeftButton);
    hud.onRightPress.Add(this, &InputHandler::OnRightButton);
    hud.onAcceleratorPress.Add(this, &InputHandler::OnAccelButton);
    hud.onNitroPress.Add(this, &InputHandler::OnNitroButton);
    hud.onFirstPersonPress.Add(this, &InputHandler::OnFirstPersonButton);

    UserProfilePersistence& profile = UserProfilePersistence::Instance();
    if (ForceInputType) {
        // The forced scheme goes into the profile because the call at the end reads it back from
        // there, as it does for the other cases.
        profile.SetInputType(m_inputType);
    } else if (PlatformUtils::IsAndroidPC()) {
        // The gamepad watcher does this too, but a race that is loaded directly starts before its first check.
        profile.SetInputType(EInputType::Controller);
    }
    EnableInputType(profile.GetInputType());
}

void InputHandler::EnableInputType(EInputType p_type) {
    m_inputType = p_type;
    // Polling is needed only for schemes with an input source. The others are driven by the HUD
    // events, which arrive through the handlers added in OnStart.
    SetEnabled(UsesInputSource(p_type));
    // This resets the throttle for the new scheme and must follow the assignment above, since the
    // resting value depends on it: 1 with automatic acceleration, 0 with a throttle button.
    OnAccelButton(false);
}

bool InputHandler::IsAutoAccelerate() const {
    using enum EInputType;
    // A scheme missing from this list accelerates by itself, so a new scheme with a throttle has
    // to be added here.
    constexpr std::array kWithThrottle{Classic1, Classic2, Controller, AppleRemoteTilt2, AndroidRemoteClassic1};
    return std::ranges::count(kWithThrottle, m_inputType) == 0;
}

void InputHandler::Update() {
    if (const IInputSource* source = CurrentSource()) {
        OnNitroButton(source->WasNitroButtonPressedThisFrame());
        OnFirstPersonButton(source->WasFirstPersonButtonPressedThisFrame());
        OnLeftButton(source->WasLeftButtonPressedThisFrame());
        OnRightButton(source->WasRightButtonPressedThisFrame());
        OnAccelButton(source->IsAccelerationButtonPressed());
    }
}

void InputHandler::OnAccelButton(bool p_pressed) {
    // The button means the opposite in the two kinds of scheme. With a throttle, pressing gives 1
    // and releasing 0; with automatic acceleration, pressing gives 0 and releasing 1.
    m_verticalAxis = p_pressed != IsAutoAccelerate() ? 1.0f : 0.0f;
}

void InputHandler::OnNitroButton(bool p_pressed) {
    // The game is asked for its car only on a press, and a press while there is no car is ignored.
    if (PlayerCar* car = p_pressed ? GxApplication::Instance()->Game()->GetPlayerCar() : nullptr) {
        car->DoNitro();
    }
}

void InputHandler::OnFirstPersonButton(bool p_pressed) {
    if (PlayerCar* car = p_pressed ? GxApplication::Instance()->Game()->GetPlayerCar() : nullptr) {
        car->DoFirstPerson();
    }
}

float InputHandler::GetHorizontalAxis() const {
    if (TimeManager::isPaused() || !CheckScheme(m_inputType, "GetHorizontalAxis")) {
        return 0.0f;
    }
    // Mirroring is applied to the final value, so it covers each scheme in the same way.
    return StaticData::MirrorMode() ? -ReadSteering() : ReadSteering();
}

float InputHandler::ReadSteering() const {
    // Both buttons together cancel out: 1 - 1 gives 0.
    const float buttons = static_cast<float>(m_rightPressed) - static_cast<float>(m_leftPressed);
    const float axis = engine::Input::GetAxis(engine::Axis::Horizontal);
    if (EnableCameraTilt()) {
        const float tilt = ReadTilt();
        // A tilt inside the dead zone reads as exactly 0, which lets the horizontal axis steer
        // instead.
        return tilt != 0.0f ? tilt : axis;
    }
    if (m_inputType == EInputType::Controller) {
        // The stick takes precedence, and the buttons count only while it is at rest.
        return axis != 0.0f ? Quantize(axis) : buttons;
    }
    if (IsRemoteTiltScheme(m_inputType)) {
        // The motion sensor belongs to the remote only on a TV, so elsewhere these schemes do not
        // steer.
        return PlatformUtils::IsTV() ? ReadTilt() : 0.0f;
    }
    if (IsRemoteScheme(m_inputType)) {
        return CurrentSource() ? Quantize(CurrentSource()->GetHorizontal()) : 0.0f;
    }
    return buttons;
}

float InputHandler::ReadTilt() const {
    const engine::Vec3 gravity = engine::Input::Acceleration();
    // A remote is held sideways.
    const float reading = IsRemoteTiltScheme(m_inputType) ? -gravity.y : gravity.x;
    const float cross = IsRemoteTiltScheme(m_inputType) ? gravity.x : gravity.y;
    // TiltUsableRange.x is the dead zone and y the reading for full steering, both compared with
    // the size of the reading, whatever its sign.
    if (std::abs(reading) < TiltUsableRange.x) {
        return 0.0f;
    }
    if (!UseAnalogInput) {
        return Quantize(reading);
    }
    // A device that is held the other way up reads the other way round.
    const float direction = engine::Sign(reading) * (cross >= 0.0f ? -1.0f : 1.0f);
    // With a range of 0.1 to 0.5, a reading of 0.3 gives (0.3 - 0.1) / 0.4 = 0.5. The sign is the
    // reading's own when cross is negative and the opposite otherwise.
    return direction * engine::InverseLerp(TiltUsableRange.x, TiltUsableRange.y, std::abs(reading));
}

float InputHandler::Quantize(float p_axis) const {
    // Without analog input 0.3 becomes 1 and -0.2 becomes -1. Zero is passed through first, so a
    // centred stick does not depend on the sign given to zero.
    return UseAnalogInput || p_axis == 0.0f ? p_axis : engine::Sign(p_axis);
}

float InputHandler::GetVerticalAxis() const {
    if (TimeManager::isPaused() || !CheckScheme(m_inputType, "GetVerticalAxis")) {
        return 0.0f;
    }
    return IsRemoteScheme(m_inputType) ? GetVerticalAxisFromRemoteAutoAccelerate()
                                       : GetVerticalAxisFromAutoAccelerate();
}

float InputHandler::GetVerticalAxisFromAutoAccelerate() const {
    // Only the gamepad scheme reads the analog axis. At rest it gives way to the value last stored
    // by OnAccelButton.
    const float axis = m_inputType == EInputType::Controller ? engine::Input::GetAxis(engine::Axis::Vertical) : 0.0f;
    return axis != 0.0f ? axis : m_verticalAxis;
}

float InputHandler::GetVerticalAxisFromRemoteAutoAccelerate() const {
    const float vertical = CurrentSource() ? CurrentSource()->GetVertical() : 0.0f;
    // With automatic acceleration the remote can only hold the car back: 0 gives 1, -0.4 gives
    // 0.6, -1 gives 0, and pushing up stays clamped at 1. Otherwise the raw value is returned,
    // which may be negative.
    return IsAutoAccelerate() ? engine::Clamp01(vertical + 1.0f) : vertical;
}

}  // namespace velmora
