/*
 * Small components that scenes wire up by the field and method names given in each Describe. They
 * share no state: three of them switch objects on or off, and one quits the program through a
 * timed routine.
 */
#include "ui/widgets/ObjectHelpers.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Schema.h"
#include "ui/modals/ConnectionFeedbackManager.h"

namespace velmora {

void RaceToggleHelper::Describe(engine::Schema<RaceToggleHelper>& p_schema) {
    p_schema.Field("target", &RaceToggleHelper::m_target).Required();
    p_schema.Method("OnToggle", &RaceToggleHelper::OnToggle);
}

void PS4IconHelper::Describe(engine::Schema<PS4IconHelper>& p_schema) {
    p_schema.Field("chosen_icon", &PS4IconHelper::m_chosenIcon);
    p_schema.Field("icons", &PS4IconHelper::m_icons).Required();
}

void PS4IconHelper::OnCreate() {
    // If no entry matches the chosen icon, as may happen with None, every listed object ends up
    // off.
    for (const auto& [icon, object] : m_icons) {
        object->SetActive(icon == m_chosenIcon);
    }
}

void CloseApp::Describe(engine::Schema<CloseApp>& p_schema) {
    p_schema.Method("CloseApplicationIfAndroid", &CloseApp::CloseApplicationIfAndroid);
}

engine::Routine CloseApp::Close() {
    constexpr float kWorkingSeconds = 3.0f;
    constexpr float kDoneSeconds = 1.0f;
    // The overlay shows for 3 seconds, then a successful result for 1 more, so the quit request
    // comes about 4 seconds after the start.
    ConnectionFeedbackManager::ShowFullscreenFeedback();
    co_await engine::Seconds(kWorkingSeconds);
    ConnectionFeedbackManager::ReportConnectionResult(true);
    co_await engine::Seconds(kDoneSeconds);
    engine::Platform::RequestQuit();
}

void TimedDeactivatableObject::Describe(engine::Schema<TimedDeactivatableObject>& p_schema) {
    p_schema.Method("DeactivateAfterTime", &TimedDeactivatableObject::DeactivateAfterTime);
}

// Calls don't cancel each other: after one for 5 seconds and one for 2, the object goes off at 2.
engine::Routine TimedDeactivatableObject::Deactivate(float p_seconds) {
    co_await engine::Seconds(p_seconds);
    GetObject().SetActive(false);
}

}  // namespace velmora
