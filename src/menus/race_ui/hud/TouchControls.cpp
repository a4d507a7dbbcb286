/*
 * Fits the race screen to the player's way of steering and fires nitros on upward flicks.
 * ControlSchemeSwitch compares the current scheme and device with what it last showed and switches
 * its targets only on a change. The two nitro components read the touches on each Update and pass
 * positions to a SwipeWindow, which decides whether the latest steps make a swipe. A window needs
 * Restart where its finger lands before Track can measure from the right place.
 */
#include "menus/race_ui/hud/TouchControls.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "core/util/PlatformUtils.h"
#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "race/input/InputSourceManager.h"

namespace velmora {
namespace {

constexpr float kCmPerInch = 2.54f;
constexpr float kUsualDotsPerInch = 96.0f;

// A scheme without an input source means Touch, and one with a source means Remote unless it is
// Controller. Controller means Keyboard only on an Android PC with no gamepad connected; on other
// platforms it is Gamepad even if none is connected.
ControlSchemeSwitch::Device DeviceFor(EInputType p_scheme) {
    using enum ControlSchemeSwitch::Device;
    if (!UsesInputSource(p_scheme)) {
        return Touch;
    }
    if (p_scheme != EInputType::Controller) {
        return Remote;
    }
    return PlatformUtils::IsAndroidPC() && !InputSourceManager::Instance().HasGamepadConnected() ? Keyboard : Gamepad;
}

template <class T>
bool Admits(const std::vector<T>& p_list, T p_value) {
    return p_list.empty() || std::ranges::find(p_list, p_value) != p_list.end();
}

void FireNitroOnSwipe(SwipeWindow& p_window, const engine::Touch& p_touch) {
    if (p_window.Track(p_touch.position, TimeManager::deltaTime(), {}, engine::Screen::Dpi())) {
        if (PlayerCar* car = GxApplication::Instance()->Game()->GetPlayerCar()) {
            car->DoNitro();
        }
    }
}

}  // namespace

void ControlSchemeSwitch::Case::Describe(engine::Schema<Case>& p_schema) {
    p_schema.Field("target", &Case::Target).Required();
    p_schema.Field("schemes", &Case::Schemes);
    p_schema.Field("devices", &Case::Devices);
}

void ControlSchemeSwitch::Describe(engine::Schema<ControlSchemeSwitch>& p_schema) {
    p_schema.Field("cases", &ControlSchemeSwitch::m_cases).Required();
}

void ControlSchemeSwitch::Update() {
    const EInputType scheme = UserProfilePersistence::Instance().GetInputType();
    const std::pair current(scheme, DeviceFor(scheme));
    // m_shown starts empty and so differs from any pair, which makes the first call set every
    // target. Later calls do so only when the scheme or device has changed, for example when a
    // gamepad is plugged into an Android PC.
    if (std::exchange(m_shown, current) != current) {
        for (const Case& entry : m_cases) {
            // Both lists must admit the current pair. Each case sets its target on or off, so for
            // a target named in two cases the later one decides.
            entry.Target->SetActive(Admits(entry.Schemes, scheme) && Admits(entry.Devices, current.second));
        }
    }
}

void SwipeWindow::Restart(engine::Vec2 p_position) {
    m_steps.clear();
    m_prevPos = p_position;
}

bool SwipeWindow::Track(engine::Vec2 p_position, float p_seconds, const Limits& p_limits, float p_dotsPerInch) {
    m_steps.push_back({p_position - std::exchange(m_prevPos, p_position), p_seconds});

    engine::Vec2 movement{0.0f};
    float seconds = 0.0f;
    auto oldest = m_steps.rbegin();
    for (; oldest != m_steps.rend() && seconds + oldest->Seconds <= p_limits.Duration; ++oldest) {
        seconds += oldest->Seconds;
        movement += oldest->Movement;
    }
    // The base of the reverse iterator is the oldest step that still fits, so this removes just
    // the steps before it. With none fitting, it empties the list.
    m_steps.erase(m_steps.begin(), oldest.base());

    const float pixelsPerCm = (p_dotsPerInch > 0.0f ? p_dotsPerInch : kUsualDotsPerInch) / kCmPerInch;
    const bool isUpwards = movement.y > std::abs(movement.x);
    // An empty window has zero seconds and is never a swipe. At 254 dots per inch a centimetre is
    // 100 pixels, so the default 2 cm takes more than 200.
    return seconds > 0.0f && isUpwards && glm::length(movement) / pixelsPerCm > p_limits.DistanceCm;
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
        if (touch.finger == m_touchId && !TimeManager::isPaused()) {
            FireNitroOnSwipe(m_window, touch);
        }
    }
}

void UINitroScreenComponent::Update() {
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // A finger that came down during a pause must not be measured from where an older one was.
        const auto [entry, isNew] = m_touchMap.try_emplace(touch.finger);
        // Restarting on each paused frame keeps movement made during the pause out of the first
        // step after it.
        if (isNew || touch.phase == engine::TouchPhase::Began || TimeManager::isPaused()) {
            entry->second.Restart(touch.position);
        } else if (touch.phase != engine::TouchPhase::Ended) {
            FireNitroOnSwipe(entry->second, touch);
        }
    }
}

}  // namespace velmora
