/*
 * Connects the race's pause, confirmation and race-over panels to the game. Views pass their
 * clicks to their controllers; retry and quit first store a type in the confirmation modal, which
 * hands it to the application on a yes. The back button and a suspended application both pause
 * through PauseComponent.
 */
#include "menus/race_ui/PausePanels.h"

#include "core/time/TimeManager.h"
#include "core/util/PlatformUtils.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/UiEvents.h"
#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/UIManager.h"
#include "progression/StaticData.h"
#include "race/GameManager.h"
#include "race/input/InputSourceManager.h"
#include "race/modes/GameMode.h"
#include "ui/widgets/CallManager.h"

namespace velmora {
namespace {

/// A gamepad's cancel button is its nitro, so that counts only on a TV.
bool WasBackPressed() {
    if (!PlatformUtils::IsAndroidTV()) {
        return engine::Input::WasPressed(engine::Key::Escape);
    }
    const IInputSource* source = InputSourceManager::Instance().GetCurrentInputSource();
    // Without a current input source the button counts as not pressed.
    return source != nullptr && source->WasCancelButtonPressedThisFrame();
}

}  // namespace

void PauseView::Describe(engine::Schema<PauseView>& p_schema) {
    p_schema.Method("OnRetryClick", &PauseView::OnRetryClick);
    p_schema.Method("OnQuitClick", &PauseView::OnQuitClick);
}

void PauseView::OnRetryClick() {
    // Needs a bound PauseController, since ControllerAs gives an empty handle for any other class.
    ControllerAs<PauseController>()->OnRetryClick();
}

void PauseView::OnQuitClick() {
    ControllerAs<PauseController>()->OnQuitClick();
}

std::string_view PauseController::Path() const {
    return UIManager::ViewPath::PauseView;
}

void PauseController::OnRetryClick() {
    // Nothing restarts yet: the type is only stored, and OnAnswerClick acts on it after a yes.
    GxApplication::Instance()->UI()->Confirmation()->SetType(ConfirmationType::Retry);
}

void PauseController::OnQuitClick() {
    GxApplication::Instance()->UI()->Confirmation()->SetType(ConfirmationType::Quit);
}

std::string_view ControlsController::Path() const {
    return UIManager::ViewPath::ControlsView;
}

void ConfirmationModal::Describe(engine::Schema<ConfirmationModal>& p_schema) {
    p_schema.Field("title", &ConfirmationModal::m_title).Required();
    p_schema.Method("OnYesClick", &ConfirmationModal::OnYesClick);
}

void ConfirmationModal::SetHeaderTitle(std::string_view p_title) {
    m_title->SetText(p_title);
}

void ConfirmationModal::OnYesClick() {
    ControllerAs<ConfirmationModalController>()->OnAnswerClick(true);
}

std::string_view ConfirmationModalController::Path() const {
    return UIManager::ViewPath::ConfirmationModal;
}

void ConfirmationModalController::SetType(ConfirmationType p_type) {
    // Stored even when the view is not found, because the answer depends on the type and not on
    // the title.
    m_currentType = p_type;
    if (View()) {
        View()->SetHeaderTitle(p_type == ConfirmationType::Retry  ? "RETRY"
                               : p_type == ConfirmationType::Quit ? "QUIT"
                                                                  : "");
    }
}

void ConfirmationModalController::OnAnswerClick(bool p_yes) {
    // A no changes nothing here, and the stored type stays until the next SetType.
    if (p_yes) {
        GxApplication::Instance()->OnConfirmationClick(m_currentType);
    }
}

void PauseComponent::Describe(engine::Schema<PauseComponent>& p_schema) {
    p_schema.Method("Pause", &PauseComponent::Pause);
}

void PauseComponent::Pause() {
    const engine::Handle<GxApplication> root = GxApplication::Instance();
    // The order matters: the root is tested before it is used, and its game is asked only once it
    // is initialized. Pausing works only between the start and the finish of a race.
    if (!TimeManager::isPaused() && root && root->Initialized() && root->Game()->HasGameStarted() &&
        !root->Game()->HasGameFinished()) {
        // Raises a click on the object's own trigger, so the back button and the automatic pause
        // take the same path as a press.
        Get<engine::EventTrigger>()->Click();
    }
}

void PauseComponent::Update() {
    if (WasBackPressed()) {
        Pause();
    }
}

void AutoPauseComponent::OnApplicationPause(bool p_paused) {
    // Returning to the application does not resume the race; only the change to paused is acted
    // on.
    if (p_paused) {
        Get<PauseComponent>()->Pause();
    }
}

void RaceOverController::Describe(engine::Schema<RaceOverController>& p_schema) {
    p_schema.Field("map_button", &RaceOverController::m_mapButton).Required();
    p_schema.Field("main_menu_button", &RaceOverController::m_mainMenuButton).Required();
    p_schema.Field("pause_button_trigger", &RaceOverController::m_pauseButtonTrigger).Required();
    p_schema.Method("ToResultsScreen", &RaceOverController::ToResultsScreen);
}

void RaceOverController::OnCreate() {
    const bool isWorldTour = StaticData::SelectedGameMode() == GameModeType::WorldTour;
    // Exactly one of the two buttons is shown: the map for the world tour, the main menu for other
    // modes.
    m_mapButton->SetActive(isWorldTour);
    m_mainMenuButton->SetActive(!isWorldTour);
    m_pauseButtonTrigger->Clear();
}

void RaceOverController::ToResultsScreen() {
    // The call is given as a string, so the compiler does not notice if the name is changed.
    CallManager(*UIManager::Canvas()).Call("_call_endrace_any");
}

}  // namespace velmora
