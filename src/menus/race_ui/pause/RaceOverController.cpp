/*
 * Runs the race-over panel: it picks the way out that suits the game mode, leads to the results,
 * and offers retry and quit that go straight to GxApplication, past the confirmation modal.
 */
#include "menus/race_ui/pause/RaceOverController.h"

#include "core/roots/GxApplication.h"
#include "core/util/CallManager.h"
#include "engine/canvas/UiEvents.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/UIManager.h"
#include "progression/modes/GameMode.h"

namespace velmora {

void RaceOverController::Describe(engine::Schema<RaceOverController>& p_schema) {
    p_schema.Field("map_button", &RaceOverController::m_mapButton).Required();
    p_schema.Field("main_menu_button", &RaceOverController::m_mainMenuButton).Required();
    p_schema.Field("pause_button_trigger", &RaceOverController::m_pauseButtonTrigger).Required();
    p_schema.Method("ToResultsScreen", &RaceOverController::ToResultsScreen);
}

// The mode is read once, on creation, and exactly one of the two buttons is left active: the map
// in the world tour, the main menu otherwise.
void RaceOverController::OnCreate() {
    const bool isWorldTour = CurrentGameMode().AdvancesTheWorldTour();
    m_mapButton->SetActive(isWorldTour);
    m_mainMenuButton->SetActive(!isWorldTour);
    m_pauseButtonTrigger->Clear();
}

void RaceOverController::ToResultsScreen() {
    // The canvas is dereferenced unchecked, so it must exist when the button is clicked.
    CallManager(*UIManager::Canvas()).Call("_call_endrace_any");
}

void HUDCallController::Describe(engine::Schema<HUDCallController>& p_schema) {
    p_schema.Method("Retry", &HUDCallController::Retry);
    p_schema.Method("Quit", &HUDCallController::Quit);
}

void HUDCallController::Retry() {
    GxApplication::Instance()->OnConfirmationClick(ConfirmationType::Retry);
}

void HUDCallController::Quit() {
    GxApplication::Instance()->OnConfirmationClick(ConfirmationType::Quit);
}

}  // namespace velmora
