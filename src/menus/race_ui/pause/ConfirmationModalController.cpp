/*
 * Puts the question before a retry or a quit and passes on a yes. SetType records what is being
 * asked and writes the title; a button click then travels from the view to OnAnswerClick, which
 * gives the recorded type to GxApplication. SetType therefore has to come before the answer.
 */
#include "menus/race_ui/pause/ConfirmationModalController.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/UIManager.h"

namespace velmora {

void ConfirmationModal::Describe(engine::Schema<ConfirmationModal>& p_schema) {
    p_schema.Field("title", &ConfirmationModal::m_title).Required();
    p_schema.Method("OnYesClick", &ConfirmationModal::OnYesClick);
    p_schema.Method("OnNoClick", &ConfirmationModal::OnNoClick);
}

void ConfirmationModal::SetHeaderTitle(std::string_view p_title) {
    m_title->SetText(p_title);
}

void ConfirmationModal::OnYesClick() {
    ControllerAs<ConfirmationModalController>()->OnAnswerClick(true);
}

void ConfirmationModal::OnNoClick() {
    ControllerAs<ConfirmationModalController>()->OnAnswerClick(false);
}

std::string_view ConfirmationModalController::Path() const {
    return UIManager::ViewPath::ConfirmationModal;
}

void ConfirmationModalController::SetType(ConfirmationType p_type) {
    m_currentType = p_type;
    // The type is kept even without a view, but the title is written only if there is one.
    if (View()) {
        View()->SetHeaderTitle(p_type == ConfirmationType::Retry  ? "RETRY"
                               : p_type == ConfirmationType::Quit ? "QUIT"
                                                                  : "");
    }
}

void ConfirmationModalController::OnAnswerClick(bool p_yes) {
    // A no does nothing here, and the type stays as it was.
    if (p_yes) {
        GxApplication::Instance()->OnConfirmationClick(m_currentType);
    }
}

}  // namespace velmora
