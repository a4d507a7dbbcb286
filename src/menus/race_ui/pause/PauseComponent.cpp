#include "menus/race_ui/pause/PauseComponent.h"

#include "core/input/InputSourceManager.h"
#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "core/util/PlatformUtils.h"
#include "engine/canvas/UiEvents.h"
#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "race/GameManager.h"

namespace velmora {
namespace {

/// A gamepad's cancel button is its nitro, so that counts only on a TV.
bool WasBackPressed() {
    if (!PlatformUtils::IsAndroidTV()) {
        return engine::Input::WasPressed(engine::Key::Escape);
    }
    const IInputSource* source = InputSourceManager::Instance().GetCurrentInputSource();
    return source != nullptr && source->WasCancelButtonPressedThisFrame();
}

/// Asked here and not through the focus, which is deaf for a moment after every touch of the steering or throttle.
bool WasStartPressed() {
    const IInputSource* source = InputSourceManager::Instance().GetCurrentInputSource();
    return source != nullptr && source->WasStartButtonPressedThisFrame();
}

}  // namespace

void PauseComponent::Describe(engine::Schema<PauseComponent>& p_schema) {
    p_schema.Method("Pause", &PauseComponent::Pause);
}

void PauseComponent::Pause() {
    const engine::Handle<GxApplication> root = GxApplication::Instance();
    if (!TimeManager::isPaused() && root && root->Initialized() && root->Game()->HasGameStarted() &&
        !root->Game()->HasGameFinished()) {
        Get<engine::EventTrigger>()->Click();
    }
}

void PauseComponent::Update() {
    if (WasBackPressed() || WasStartPressed()) {
        Pause();
    }
}

void AutoPauseComponent::OnApplicationPause(bool p_paused) {
    if (p_paused) {
        Get<PauseComponent>()->Pause();
    }
}

}  // namespace velmora
