#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace engine {

/// By SDL's names, in any case: "Return", "Left Shift"; "a", "dpup", "leftshoulder", "righttrigger"; "leftx".
std::optional<Key> KeyNamed(const std::string& p_name);
std::optional<PadButton> PadButtonNamed(const std::string& p_name);
std::optional<PadAxis> PadAxisNamed(const std::string& p_name);

/// The system's keyboard, mouse, touch screen, gamepads and accelerometer, passed on to `InputFeed`.
class Devices {
public:
    Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;
    ~Devices();

    /// Events of other kinds are ignored.
    void Take(const SDL_Event& p_event, float p_pixelsPerPoint);

private:
    void TakeMouse(Vec2 p_pixel, std::optional<bool> p_button);
    void TakeGamepad(const SDL_Event& p_event);
    void OpenAccelerometer();

    std::vector<_SDL_GameController*> m_gamepads;
    _SDL_Sensor* m_accelerometer = nullptr;
};

}  // namespace engine
