/*
 * Fills a popup from the data of `CallToActionHandler` each time the view is enabled, and sends
 * the player on when its button is pressed. Both steps look the popup up by `PopupIdToShow`, so
 * that shared id must still name the same popup at the click. If the lookup finds nothing, the old
 * contents stay and only the close button is offered.
 */
#include "menus/main_menu/CallToActionPopUpView.h"

#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "services/popups/CallToActionHandler.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {

void CallToActionPopUpView::Describe(engine::Schema<CallToActionPopUpView>& p_schema) {
    using Self = CallToActionPopUpView;
    p_schema.Base<ViewController>();
    p_schema.Field("image", &Self::m_image).Required();
    p_schema.Field("title", &Self::m_title).Required();
    p_schema.Field("description", &Self::m_description).Required();
    p_schema.Field("action_button", &Self::m_actionButton).Required();
    p_schema.Field("button_text", &Self::m_buttonText).Required();
    p_schema.Field("close_button", &Self::m_closeButton).Required();
    p_schema.Method("OnCallToActionButtonClick", &Self::OnCallToActionButtonClick);
}

void CallToActionPopUpView::OnEnable() {
    const Popup* popup = CallToActionHandler::GetPopup(CallToActionHandler::PopupIdToShow);
    if (popup) {
        m_image->SetTexture(popup->GetPopupImage());
        m_title->SetText(popup->GetTitleLocalized());
        m_description->SetText(popup->GetTextLocalized());
        m_buttonText->SetText(popup->GetButtonTextLocalized());
    }
    const bool hasButton = popup && popup->HasButton;
    m_actionButton->GetObject().SetActive(hasButton);
    // The selection must land on a button that is switched on, so a popup without an action starts
    // on the close button.
    SelectedButton = hasButton ? m_actionButton : m_closeButton;
    PopUpViewController::OnEnable();
}

void CallToActionPopUpView::OnCallToActionButtonClick() {
    UIStateManager::HidePopup();
    if (const Popup* popup = CallToActionHandler::GetPopup(CallToActionHandler::PopupIdToShow)) {
        // WeeklyChallenges is the one action told apart here; every other value leads to the
        // campaign chooser.
        UIStateManager::ChangeState(popup->Action == DoAction::WeeklyChallenges ? UIStates::WeeklyChallenges
                                                                                : UIStates::CampaignSelection);
    }
}

}  // namespace velmora
