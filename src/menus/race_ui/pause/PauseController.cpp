#include "menus/race_ui/pause/PauseController.h"

#include "campaigns/driver/marks/PradellsMarkInGame.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/pause/ConfirmationModalController.h"
#include "race/modes/GameMode.h"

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
    if (CurrentGameMode().IsCareerChapter()) {
        if (const engine::Handle<PradellsMarkInGame> marks = PradellsMarkInGame::Instance()) {
            marks->SetPradellsMarks();
        }
    }
}

}  // namespace velmora
