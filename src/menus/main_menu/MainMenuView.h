#pragma once

#include <string>
#include <vector>

#include "ui/screens/ViewController.h"

namespace engine {
class Image;
}

namespace velmora {

class LoadImageFromBundle;

/// A note on a main menu button that a popup may fill, along with the button's picture.
class MainMenuPopupsView : public engine::Component {
public:
    static void Describe(engine::Schema<MainMenuPopupsView>& p_schema);

    void SetTextAndEnable();

private:
    std::string m_popupId;
    engine::Handle<engine::Image> m_background;
    engine::Handle<LoadImageFromBundle> m_loadImageFromBundle;  // optional: what else would fill the background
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
    /// Hides the buttons of the platforms' game services.
    void DisableGooglePlayButtonsAndShadows() const;

private:
    void OnEnable() override;
    engine::Routine ShowWhatIsNewPopup();

    engine::Handle<engine::Button> m_worldTourButton;
    engine::Handle<engine::Button> m_weeklyChallengesButton;
    engine::Handle<engine::Button> m_campaignsButton;
    engine::Handle<engine::Button> m_optionsButton;
    engine::Handle<engine::Object> m_campaignsButtonNewTag;
    std::vector<engine::Handle<MainMenuPopupsView>> m_infoTiles;
    std::vector<engine::Handle<engine::Object>> m_gameServicesButtons;
};

/// Asks whether to quit.
class QuitGameView : public PopUpViewController {};

}  // namespace velmora
