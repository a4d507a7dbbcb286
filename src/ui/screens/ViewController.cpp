/*
 * Gives a screen its first focus and turns the device's cancel key into a delayed step back.
 * Enabling notes the frame and starts the wait for preselection; each late update may then start
 * `GoBack`, which checks `TakesInput` again before it acts. Popups replace the key handling with
 * their own, and a separate component loads the scene "UI".
 */
#include "ui/screens/ViewController.h"

#include "core/input/InputSourceManager.h"
#include "core/sound/Sonvale.h"
#include "core/util/PlatformUtils.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "race/input/GamepadListener.h"
#include "ui/screens/UIStateManager.h"
#include "ui/state/AbstractView.h"

namespace velmora {

namespace {

constexpr float kPreselectDelaySeconds = 0.1f;
constexpr std::string_view kBackMessage = "Back button pressed on device";

}  // namespace

bool AreMenusButtonDriven() {
    return GamepadListener::HasGamepadConnected() || PlatformUtils::IsAndroidPC() || PlatformUtils::IsAndroidTV();
}

void ViewController::Describe(engine::Schema<ViewController>& p_schema) {
    p_schema.Field("selected_button", &ViewController::SelectedButton);
    p_schema.Method("OnBackButtonClick", &ViewController::OnBackButtonClick);
    p_schema.Method("OnNextButtonClick", &ViewController::OnNextButtonClick);
}

void ViewController::OnEnable() {
    // `TakesInput` compares against this frame, so the press that opened the screen can't close it
    // at once.
    m_shownFrame = engine::Time::Frame();
    if (SelectedButton) {
        Start(WaitAndSelect());
    }
}

engine::Routine ViewController::WaitAndSelect() {
    co_await engine::Seconds(kPreselectDelaySeconds);
    // A gamepad that is plugged in later needs a focus to start from too.
    while (!AreMenusButtonDriven()) {
        co_await engine::NextFrame();
    }
    // Asked again because the wait has no upper limit, and the button may be gone by the time a
    // gamepad turns up.
    if (SelectedButton) {
        SelectedButton->Select();
    }
}

bool ViewController::TakesInput() const {
    const engine::Handle<Fenwold::UI::Base::AbstractView> view = Get<Fenwold::UI::Base::AbstractView>();
    // An object without an `AbstractView` has no visibility to ask about, so the frame test alone
    // decides.
    return engine::Time::Frame() != m_shownFrame && (!view || view->IsVisible());
}

void ViewController::LateUpdate() {
    // With a popup on top the cancel key belongs to it; otherwise one press would close the popup
    // and also leave the screen beneath.
    if (UIStateManager::GetTopActiveLayer() != UILayers::Popup) {
        CheckInput();
    }
}

void ViewController::CheckInput() {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    if (input && input->WasCancelButtonPressedThisFrame() && m_back.IsDone() && TakesInput()) {
        OnBackButtonPressed(kBackMessage);
    }
}

void ViewController::OnBackButtonPressed(std::string_view p_logMessage) {
    Log(p_logMessage);
    // The operation is kept so that `CheckInput` can turn down further presses until this one has
    // run its course.
    m_back = Start(GoBack());
}

engine::Routine ViewController::GoBack() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    // A button may have led away meanwhile, and going back then would show two screens at once.
    if (TakesInput()) {
        Sonvale::Play("sfx_ui_backmenu");
        OnBackButtonClick();
    }
}

void PopUpViewController::OnBackButtonClick() {
    UIStateManager::HidePopup();
}

// Doesn't call the base version, which stands back while the popup layer is on top and would leave
// the popup deaf. If both keys are pressed in one frame, cancel is the one logged.
void PopUpViewController::LateUpdate() {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    if (!input || !TakesInput()) {
        return;
    }
    if (input->WasCancelButtonPressedThisFrame()) {
        OnBackButtonPressed(kBackMessage);
    } else if (input->WasConfirmButtonPressedThisFrame()) {
        OnBackButtonPressed("Confirm button pressed on device");
    }
}

engine::Routine LoadUIScene::LoadUnlessThere() {
    // Whoever loaded this scene may be about to ask for that one too.
    do {
        co_await engine::EndOfFrame();
    } while (engine::Scenes::IsLoading());
    // Looked up only after the wait, since another loader may have brought the scene in the
    // meantime. The `do` loop waits for one end of frame even when nothing is loading. Additive
    // mode keeps the scenes already there.
    if (!engine::Scenes::Find("UI")) {
        engine::Scenes::Load("UI", engine::LoadMode::Additive);
    }
}

}  // namespace velmora
