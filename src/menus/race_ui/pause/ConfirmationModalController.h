/*
 * Declares the modal view, which shows a title and takes the clicks, and its controller, which
 * remembers the question that a yes will confirm.
 */
#pragma once

#include "core/roots/GxApplication.h"
#include "menus/race_ui/BaseController.h"

namespace engine {
class Text;
}

namespace velmora {

/// Asks once more before a retry or a quit.
class ConfirmationModal : public BaseView {
public:
    static void Describe(engine::Schema<ConfirmationModal>& p_schema);

    void SetHeaderTitle(std::string_view p_title);
    void OnYesClick();
    void OnNoClick();

private:
    engine::Handle<engine::Text> m_title;
};

class ConfirmationModalController : public PanelController<ConfirmationModal> {
public:
    void SetType(ConfirmationType p_type);
    void OnAnswerClick(bool p_yes);

private:
    std::string_view Path() const override;

    // Stays None until the first SetType, so a yes before that would confirm None.
    ConfirmationType m_currentType = ConfirmationType::None;
};

}  // namespace velmora
