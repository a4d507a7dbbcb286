#pragma once

#include <string>
#include <vector>

#include "ui/screens/ViewController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace velmora {

struct Popup;

/// A note on a main menu button that a popup may fill, along with the button's picture.
class MainMenuPopupsView : public engine::Component {
public:
    static void Describe(engine::Schema<MainMenuPopupsView>& p_schema);

    void SetTextAndEnable();

private:
    std::string m_popupId;
    engine::Handle<engine::Image> m_background;
};

/// The first screen after the title.
class MainMenuView : public ViewController {
public:
    static void Describe(engine::Schema<MainMenuView>& p_schema);

    void OnWorldTourButtonClick(float p_delay);
    void OnWeeklyChallengesButtonClick();
    void OnCampaignsButtonClick();
    void OnOptionsButtonClick();
    /// Asks whether to quit.
    void OnBackButtonClick() override;
    static void OnQuitGameConfirm();
    static void OnQuitGameCancel();

private:
    void OnEnable() override;
    engine::Routine OfferWhatIsNewPopup();

    engine::Handle<engine::Button> m_worldTourButton;
    engine::Handle<engine::Button> m_weeklyChallengesButton;
    engine::Handle<engine::Button> m_campaignsButton;
    engine::Handle<engine::Button> m_optionsButton;
    engine::Handle<engine::Object> m_campaignsButtonNewTag;
    std::vector<engine::Handle<MainMenuPopupsView>> m_infoTiles;
};

/// Asks whether to quit.
class QuitGameView : public PopUpViewController {};

/// Shows the popup that `CallToActionHandler::PopupIdToShow` names.
class CallToActionPopUpView : public PopUpViewController {
public:
    static void Describe(engine::Schema<CallToActionPopUpView>& p_schema);

    void OnCallToActionButtonClick();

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
