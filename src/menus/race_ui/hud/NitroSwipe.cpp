/*
 * Watches fingers on the touch screen and calls DoNitro on the player's car when one flicks
 * upwards fast and far enough. Update passes a finger's position to FireNitroOnSwipe, which has
 * that finger's SwipeWindow weigh its latest steps as one movement. One component follows the
 * finger that pressed its UI element, the other keeps a window for each finger id. A window must
 * be restarted where the finger lands, or its first step would be a jump from an older position.
 */
#include "menus/race_ui/hud/NitroSwipe.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Schema.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"

namespace velmora {
namespace {

constexpr float kCmPerInch = 2.54f;
constexpr float kUsualDotsPerInch = 96.0f;

}  // namespace

void SwipeWindow::Restart(engine::Vec2 p_position) {
    m_steps.clear();
    m_prevPos = p_position;
}

bool SwipeWindow::Track(engine::Vec2 p_position, float p_seconds, const Limits& p_limits, float p_dotsPerInch) {
    m_steps.push_back({p_position - std::exchange(m_prevPos, p_position), p_seconds});

    engine::Vec2 movement{0.0f};
    float seconds = 0.0f;
    auto oldest = m_steps.rbegin();
    // Walks back from the newest step while the total time fits. With a Duration of 0.1 and steps
    // of 0.04 seconds, two fit (0.08) and a third would make 0.12, so it is dropped below with all
    // before it. A single step longer than Duration leaves the window empty.
    for (; oldest != m_steps.rend() && seconds + oldest->Seconds <= p_limits.Duration; ++oldest) {
        seconds += oldest->Seconds;
        movement += oldest->Movement;
    }
    m_steps.erase(m_steps.begin(), oldest.base());

    const float pixelsPerCm = (p_dotsPerInch > 0.0f ? p_dotsPerInch : kUsualDotsPerInch) / kCmPerInch;
    const bool isUpwards = movement.y > std::abs(movement.x);
    // At 96 dots per inch a centimetre is about 37.8 pixels, so a limit of 2 cm takes more than
    // 75.6. An exact diagonal does not count as upwards.
    return seconds > 0.0f && isUpwards && glm::length(movement) / pixelsPerCm > p_limits.DistanceCm;
}

void NitroSwipe::Describe(engine::Schema<NitroSwipe>& p_schema) {
    p_schema.Field("swipe_distance_cm", &NitroSwipe::m_swipeDistanceCm).Positive();
    p_schema.Field("swipe_duration", &NitroSwipe::m_swipeDuration).Positive();
}

void NitroSwipe::FireNitroOnSwipe(SwipeWindow& p_window, engine::Vec2 p_position) const {
    if (p_window.Track(p_position, TimeManager::deltaTime(), {m_swipeDistanceCm, m_swipeDuration},
                       engine::Screen::Dpi())) {
        if (PlayerCar* car = GxApplication::Instance()->Game()->GetPlayerCar()) {
            car->DoNitro();
        }
    }
}

bool UINitroAcceleratorComponent::Handles(engine::UiEvent p_event) const {
    return p_event == engine::UiEvent::PointerDown || p_event == engine::UiEvent::PointerUp;
}

void UINitroAcceleratorComponent::OnUiEvent(engine::UiEvent p_event, const engine::Pointer& p_pointer) {
    if (p_event == engine::UiEvent::PointerUp) {
        m_touchId.reset();
    } else if (!m_touchId) {
        m_touchId = p_pointer.Id;
        m_window.Restart(p_pointer.Position);
    }
}

void UINitroAcceleratorComponent::Update() {
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // An empty m_touchId equals no finger, so nothing is tracked until a press.
        if (touch.finger == m_touchId && !TimeManager::isPaused()) {
            FireNitroOnSwipe(m_window, touch.position);
        }
    }
}

void UINitroScreenComponent::Update() {
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // A finger that came down during a pause must not be measured from where an older one was.
        const auto [entry, isNew] = m_touchMap.try_emplace(touch.finger);
        if (isNew || touch.phase == engine::TouchPhase::Began || TimeManager::isPaused()) {
            entry->second.Restart(touch.position);
        } else if (touch.phase != engine::TouchPhase::Ended) {
            FireNitroOnSwipe(entry->second, touch.position);
        }
    }
}

}  // namespace velmora
