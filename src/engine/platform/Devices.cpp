/*
 * Turns SDL's input events and device handles into calls on `InputFeed`, which holds the resulting
 * state. `Devices::Take` is the entry point: it sorts each event by type, converts SDL's codes
 * through the tables below and positions into pixels counted from the bottom left, and leaves the
 * types it doesn't know to `TakeGamepad`. Positions depend on the current `Screen` size, so that
 * has to be up to date before events are taken. The name lookups share the same conversions, so a
 * name and an event for the same key or button give the same value.
 */
#include "engine/platform/Devices.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

// The touch id under which `TakeMouse` reports the mouse on a phone.
constexpr int kMouseFinger = -1;

// Maps `count` scancodes in a row to as many `Key` values in a row, so both enumerations must run
// in the same order there. SDL puts 0 after 9, so the tenth value counted from `Key::Digit1` has
// to be the one for 0.
struct KeyRun {
    SDL_Scancode first;
    Key key;
    int count = 1;
};

constexpr KeyRun kKeys[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_1, Key::Digit1, 10},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_SELECT, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_MENU, Key::Menu},
    {SDL_SCANCODE_APPLICATION, Key::Menu},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

constexpr std::pair<SDL_GameControllerButton, PadButton> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Select},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

// The distance from the start of a run carries over to `Key`: `SDL_SCANCODE_C` is 2 past A and
// gives `Key::A` plus 2. SDL's unknown scancode, 0, lies before every run and ends up as
// `Key::None`, which `KeyNamed` relies on.
Key ToKey(int p_scancode) {
    for (const KeyRun& run : kKeys) {
        if (const int offset = p_scancode - run.first; offset >= 0 && offset < run.count) {
            return static_cast<Key>(static_cast<int>(run.key) + offset);
        }
    }
    return Key::None;
}

// Buttons that the table leaves out give nothing, as does the -1 that SDL returns for an unknown
// name.
std::optional<PadButton> ToPadButton(int p_button) {
    for (const auto& [code, button] : kButtons) {
        if (code == p_button) {
            return button;
        }
    }
    return std::nullopt;
}

std::optional<PadAxis> ToPadAxis(int p_axis) {
    // The cast below works only while `PadAxis` follows SDL's numbering. This ties SDL's last axis
    // to it at compile time.
    static_assert(SDL_CONTROLLER_AXIS_TRIGGERRIGHT == static_cast<int>(PadAxis::RightTrigger));
    const bool isKnown = p_axis >= 0 && p_axis < static_cast<int>(PadAxis::Count);
    return isKnown ? std::optional(static_cast<PadAxis>(p_axis)) : std::nullopt;
}

// SDL counts y downwards from the top edge and `InputFeed` gets it upwards from the bottom: on a
// screen 1080 pixels high, a y of 100 becomes 980.
Vec2 FromTopLeft(float p_x, float p_y) {
    return {p_x, static_cast<float>(Screen::Height()) - p_y};
}

void TakeFinger(const SDL_TouchFingerEvent& p_finger, TouchPhase p_phase) {
    // Only a touch screen's fingers point at a place in the window. Those on a trackpad would
    // otherwise land as touches on the game.
    if (SDL_GetTouchDeviceType(p_finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL gives a finger's place as a fraction of the window, so it is scaled by the screen's
        // size and needs no pixel density, unlike the mouse.
        InputFeed::SetTouch(static_cast<int>(p_finger.fingerId), p_phase,
                            FromTopLeft(p_finger.x * static_cast<float>(Screen::Width()),
                                        p_finger.y * static_cast<float>(Screen::Height())));
    }
}

/// The sensor measures the push against gravity, along the axes of a device that is held upright.
void TakeAcceleration(const float* p_reading) {
    // Dividing by minus one standard gravity turns the push into a pull of about length 1 at rest.
    const Vec3 gravity = Vec3(p_reading[0], p_reading[1], p_reading[2]) / -SDL_STANDARD_GRAVITY;
    const bool isFlipped = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
    // Turns the device's axes into those of the landscape screen. With the device's right side up,
    // gravity is (-1, 0, 0) and comes out as (0, -1, 0), down on the screen. Flipped, it is (1, 0,
    // 0) and comes out the same.
    InputFeed::SetAcceleration(isFlipped ? Vec3(gravity.y, -gravity.x, gravity.z)
                                         : Vec3(-gravity.y, gravity.x, gravity.z));
}

}  // namespace

std::optional<Key> KeyNamed(const std::string& p_name) {
    const Key key = ToKey(SDL_GetScancodeFromName(p_name.c_str()));
    return key == Key::None ? std::nullopt : std::optional(key);
}

std::optional<PadButton> PadButtonNamed(const std::string& p_name) {
    const std::optional<PadAxis> axis = PadAxisNamed(p_name);
    // To SDL the triggers are axes, so their names are looked up there first. Other axis names,
    // such as "leftx", fall through and give nothing.
    if (axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger) {
        return axis == PadAxis::LeftTrigger ? PadButton::LeftTrigger : PadButton::RightTrigger;
    }
    return ToPadButton(SDL_GameControllerGetButtonFromString(p_name.c_str()));
}

std::optional<PadAxis> PadAxisNamed(const std::string& p_name) {
    return ToPadAxis(SDL_GameControllerGetAxisFromString(p_name.c_str()));
}

// A failure here leaves the game running without that kind of input. Gamepads aren't opened here,
// since SDL announces those already plugged in as added devices too.
Devices::Devices() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LogWarning("gamepads can't be used: {}", SDL_GetError());
    }
    if (Platform::GetDevice() == Device::Phone && SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        OpenAccelerometer();
    }
}

// The handles belong to SDL, so they must be closed before the `SDL_Quit` in the destruction of
// `Display`.
Devices::~Devices() {
    std::ranges::for_each(m_gamepads, SDL_GameControllerClose);
    if (m_accelerometer) {
        SDL_SensorClose(m_accelerometer);
    }
}

void Devices::OpenAccelerometer() {
    // Stops at the first accelerometer that opens; one that fails leaves the pointer null, and the
    // search goes on.
    for (int index = 0; index < SDL_NumSensors() && !m_accelerometer; ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) {
            m_accelerometer = SDL_SensorOpen(index);
        }
    }
}

void Devices::Take(const SDL_Event& p_event, float p_pixelsPerPoint) {
    // The mouse is measured in points: at 2 pixels per point, (100, 50) on a screen 1080 pixels
    // high becomes (200, 980).
    const auto pixel = [&](int p_x, int p_y) {
        return FromTopLeft(static_cast<float>(p_x) * p_pixelsPerPoint, static_cast<float>(p_y) * p_pixelsPerPoint);
    };
    switch (p_event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            InputFeed::SetKey(ToKey(p_event.key.keysym.scancode), p_event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            TakeMouse(pixel(p_event.motion.x, p_event.motion.y), std::nullopt);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (p_event.button.button == SDL_BUTTON_LEFT) {
                TakeMouse(pixel(p_event.button.x, p_event.button.y), p_event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            InputFeed::TurnWheel({p_event.wheel.preciseX, p_event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
            TakeFinger(p_event.tfinger, TouchPhase::Began);
            break;
        case SDL_FINGERMOTION:
            TakeFinger(p_event.tfinger, TouchPhase::Moved);
            break;
        case SDL_FINGERUP:
            TakeFinger(p_event.tfinger, TouchPhase::Ended);
            break;
        case SDL_SENSORUPDATE:
            TakeAcceleration(p_event.sensor.data);
            break;
        default:
            TakeGamepad(p_event);
            break;
    }
}

// An empty `p_button` means that the mouse only moved. On a phone the mouse stands in for a
// finger; `Display` turns off SDL's own conversions between the two, which would report one action
// twice.
void Devices::TakeMouse(Vec2 p_pixel, std::optional<bool> p_button) {
    if (Platform::GetDevice() == Device::Phone) {
        const TouchPhase phase = !p_button ? TouchPhase::Moved : (*p_button ? TouchPhase::Began : TouchPhase::Ended);
        InputFeed::SetTouch(kMouseFinger, phase, p_pixel);
        return;
    }
    // The position goes first, so that a press is already at its own place.
    InputFeed::MoveMouse(p_pixel);
    if (p_button) {
        InputFeed::SetMouseButton(*p_button);
    }
}

void Devices::TakeGamepad(const SDL_Event& p_event) {
    switch (p_event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index when a gamepad is added, but an instance id when it is
            // removed, hence the different lookups.
            if (SDL_GameController* gamepad = SDL_GameControllerOpen(p_event.cdevice.which)) {
                m_gamepads.push_back(gamepad);
                InputFeed::SetGamepadConnected(true);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(p_event.cdevice.which)) {
                // Forgotten before it is closed, so that the destructor can't close it again.
                std::erase(m_gamepads, gamepad);
                SDL_GameControllerClose(gamepad);
                // Lets go of whatever it held, even when another one stays.
                InputFeed::SetGamepadConnected(false);
                // Gamepads aren't told apart in `InputFeed`'s calls, so they act as one. With one
                // of two unplugged, this reports a connection again right after the reset.
                InputFeed::SetGamepadConnected(!m_gamepads.empty());
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<PadButton> button = ToPadButton(p_event.cbutton.button)) {
                InputFeed::SetPadButton(*button, p_event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const std::optional<PadAxis> axis = ToPadAxis(p_event.caxis.axis)) {
                const float value = static_cast<float>(p_event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
                // SDL's stick y grows downwards, so it is negated to make up positive. Fully up is
                // -32768, which divided by 32767 and negated comes to slightly more than 1.
                InputFeed::SetPadAxis(*axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value);
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
