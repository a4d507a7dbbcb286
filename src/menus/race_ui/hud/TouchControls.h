#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/canvas/UiEvents.h"
#include "race/input/EInputType.h"

namespace velmora {

/// Shows the objects that suit the control scheme and the device in hand: touch buttons, key hints.
class ControlSchemeSwitch : public engine::Component {
public:
    enum class Device { Touch, Keyboard, Gamepad, Remote };

    /// An empty list means any.
    struct Case {
        engine::Handle<engine::Object> Target;
        std::vector<EInputType> Schemes;
        std::vector<Device> Devices;

        static void Describe(engine::Schema<Case>& p_schema);
    };

    static void Describe(engine::Schema<ControlSchemeSwitch>& p_schema);

private:
    void OnEnable() override { Update(); }
    void Update() override;

    std::vector<Case> m_cases;
    std::optional<std::pair<EInputType, Device>> m_shown;
};

/// A finger's latest movements, to tell a quick flick upwards from anything slower.
class SwipeWindow {
public:
    struct Limits {
        float DistanceCm = 2.0f;
        float Duration = 0.1f;  // seconds
    };

    void Restart(engine::Vec2 p_position);
    /// Adds a step's movement, in pixels, and answers whether the window now holds a swipe.
    bool Track(engine::Vec2 p_position, float p_seconds, const Limits& p_limits, float p_dotsPerInch);

private:
    struct Step {
        engine::Vec2 Movement;
        float Seconds;
    };

    std::vector<Step> m_steps;
    engine::Vec2 m_prevPos{0.0f};
};

/// Fires a nitro when the finger on the accelerator flicks upwards.
class UINitroAcceleratorComponent : public engine::Component, public engine::UiListener {
public:
    bool Handles(engine::UiEvent p_event) const override;
    void OnUiEvent(engine::UiEvent p_event, const engine::Pointer& p_pointer) override;

private:
    void OnDisable() override { m_touchId.reset(); }
    void Update() override;

    std::optional<int> m_touchId;
    SwipeWindow m_window;
};

/// Fires a nitro when any finger flicks upwards, anywhere on the screen.
class UINitroScreenComponent : public engine::Component {
private:
    void Update() override;

    std::map<int, SwipeWindow> m_touchMap;
};

}  // namespace velmora
