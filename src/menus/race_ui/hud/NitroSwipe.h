#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/canvas/UiEvents.h"

namespace velmora {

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

/// Base of the components that fire a nitro on a swipe.
class NitroSwipe : public engine::Component {
public:
    static void Describe(engine::Schema<NitroSwipe>& p_schema);

protected:
    void FireNitroOnSwipe(SwipeWindow& p_window, engine::Vec2 p_position) const;

private:
    float m_swipeDistanceCm = SwipeWindow::Limits().DistanceCm;
    float m_swipeDuration = SwipeWindow::Limits().Duration;
};

/// Fires a nitro when the finger on the accelerator flicks upwards.
class UINitroAcceleratorComponent : public NitroSwipe, public engine::UiListener {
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
class UINitroScreenComponent : public NitroSwipe {
private:
    void Update() override;

    std::map<int, SwipeWindow> m_touchMap;
};

}  // namespace velmora
