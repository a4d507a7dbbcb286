/*
 * Passes the pause panel's clicks on to the confirmation modal and reports when the panel opens.
 * Retry and quit do nothing to the race here: they only set the type that the modal will confirm.
 */
#include "menus/race_ui/pause/PauseController.h"

#include "engine/scene/Schema.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/pause/ConfirmationModalController.h"

namespace velmora {

void PauseView::Describe(engine::Schema<PauseView>& p_schema) {
    p_schema.Method("OnRetryClick", &PauseView::OnRetryClick);
    p_schema.Method("OnQuitClick", &PauseView::OnQuitClick);
}

void PauseView::OnRetryClick() {
    ControllerAs<PauseController>()->OnRetryClick();
}

void PauseView::OnQuitClick() {
    ControllerAs<PauseController>()->OnQuitClick();
}

std::string_view PauseController::Path() const {
    return UIManager::ViewPath::PauseView;
}

void PauseController::OnRetryClick() {
    GxApplication::Instance()->UI()->Confirmation()->SetType(ConfirmationType::Retry);
}

void PauseController::OnQuitClick() {
    GxApplication::Instance()->UI()->Confirmation()->SetType(ConfirmationType::Quit);
}

void PauseController::OnViewEnabled() {
    // OnShown may be unset, and calling an empty std::function throws.
    if (OnShown) {
        OnShown();
    }
}

}  // namespace velmora
