/*
 * Declares the view whose picture, texts and buttons are bound through its schema and refilled on
 * each enabling, and which tells listeners when it is disabled.
 */
#pragma once

#include "ui/screens/ViewController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace velmora {

/// Shows the popup that `CallToActionHandler::PopupIdToShow` names.
class CallToActionPopUpView : public PopUpViewController {
public:
    static void Describe(engine::Schema<CallToActionPopUpView>& p_schema);

    void OnCallToActionButtonClick();

    // Being static, the event serves all instances: a listener needs no handle to the view.
    static inline engine::Event<> OnPopupDisable;

private:
    void OnEnable() override;
    void OnDisable() override { OnPopupDisable.Raise(); }

    engine::Handle<engine::Image> m_image;
    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Text> m_description;
    engine::Handle<engine::Button> m_actionButton;
    engine::Handle<engine::Text> m_buttonText;
    engine::Handle<engine::Button> m_closeButton;
};

}  // namespace velmora
