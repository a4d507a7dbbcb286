/*
 * Drives the main menu and the notes on its buttons. Enabling the menu makes the world tour the
 * current mode, fills the notes, starts the delayed "what is new" popup and then saves the
 * profile. The click handlers store their button in `SelectedButton` before they change the UI
 * state; the world tour also asks for the map scene. Popup data comes from `CallToActionHandler`,
 * and `StaticData::HasSeenWhatIsNew` carries over from one enabling to the next.
 */
#include "menus/main_menu/MainMenuView.h"

#include "core/flow/LoadingManager.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "menus/challenges/ChallengeGameMode.h"
#include "progression/StaticData.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "services/popups/CallToActionHandler.h"
#include "ui/screens/UIStateManager.h"
#include "ui/widgets/GraphicHelpers.h"

namespace velmora {

namespace {

constexpr std::string_view kWhatIsNewPopupId = "WhatIsNewPopup";
constexpr float kWhatIsNewDelaySeconds = 1.0f;

}  // namespace

void MainMenuPopupsView::Describe(engine::Schema<MainMenuPopupsView>& p_schema) {
    p_schema.Field("popup_id", &MainMenuPopupsView::m_popupId).Required();
    p_schema.Field("background", &MainMenuPopupsView::m_background).Required();
    p_schema.Field("load_image_from_bundle", &MainMenuPopupsView::m_loadImageFromBundle);
}

void MainMenuPopupsView::SetTextAndEnable() {
    const Popup* popup = CallToActionHandler::GetPopup(m_popupId);
    // A popup that is missing, switched off or without a picture leaves the tile exactly as it
    // was.
    if (!popup || !popup->Status || !popup->GetPopupImage()) {
        return;
    }
    m_background->SetTexture(popup->GetPopupImage());
    if (m_loadImageFromBundle) {
        // With the loader off, it cannot put its own picture over the one just set.
        m_loadImageFromBundle->SetEnabled(false);
    }
    if (const std::string text = popup->GetTextLocalized(); !text.empty()) {
        // The search includes inactive objects because the tile may still be off; it is switched
        // on only once its text is in place. An empty text leaves the tile's state alone, though
        // the picture has already changed.
        GetObject().GetInChildren<engine::Text>(engine::Search::IncludeInactive)->SetText(text);
        GetObject().SetActive(true);
    }
}

void MainMenuView::Describe(engine::Schema<MainMenuView>& p_schema) {
    p_schema.Base<ViewController>();
    p_schema.Field("world_tour_button", &MainMenuView::m_worldTourButton).Required();
    p_schema.Field("weekly_challenges_button", &MainMenuView::m_weeklyChallengesButton).Required();
    p_schema.Field("campaigns_button", &MainMenuView::m_campaignsButton).Required();
    p_schema.Field("options_button", &MainMenuView::m_optionsButton).Required();
    p_schema.Field("campaigns_button_new_tag", &MainMenuView::m_campaignsButtonNewTag).Required();
    p_schema.Field("info_tiles", &MainMenuView::m_infoTiles);
    p_schema.Field("game_services_buttons", &MainMenuView::m_gameServicesButtons);
    p_schema.Method("DisableGooglePlayButtonsAndShadows", &MainMenuView::DisableGooglePlayButtonsAndShadows);
    p_schema.Method("OnWorldTourButtonClick", &MainMenuView::OnWorldTourButtonClick);
    p_schema.Method("OnWeeklyChallengesButtonClick", &MainMenuView::OnWeeklyChallengesButtonClick);
    p_schema.Method("OnCampaignsButtonClick", &MainMenuView::OnCampaignsButtonClick);
    p_schema.Method("OnOptionsButtonClick", &MainMenuView::OnOptionsButtonClick);
    p_schema.Method("OnQuitGameConfirm", &MainMenuView::OnQuitGameConfirm);
    p_schema.Method("OnQuitGameCancel", &MainMenuView::OnQuitGameCancel);
}

void MainMenuView::OnEnable() {
    ViewController::OnEnable();
    // `OnWorldTourButtonClick` sets no mode and relies on this line, which also undoes the
    // challenge mode that a visit to the weekly challenges leaves behind.
    StaticData::SetGameModeData(std::make_shared<WorldTourGameMode>());
    for (const engine::Handle<MainMenuPopupsView>& tile : m_infoTiles) {
        tile->SetTextAndEnable();
    }
    Start(ShowWhatIsNewPopup());

    UserProfilePersistence& profile = UserProfilePersistence::Instance();
    m_campaignsButtonNewTag->SetActive(profile.HasPlayedFirstRaceInAllUnlockedCampaigns());
    profile.SaveCurrent();
    profile.CommitProfile();
}

// Runs as a coroutine beside the menu. All conditions are read after the wait, since within that
// second the player may have left the menu or opened another popup.
engine::Routine MainMenuView::ShowWhatIsNewPopup() {
    co_await engine::Seconds(kWhatIsNewDelaySeconds);
    const Popup* popup = CallToActionHandler::GetPopup(kWhatIsNewPopupId);
    const bool isCovered = UIStateManager::GetTopActiveLayer() == UILayers::Popup;
    // Leaving here does not start the cooldown, so a popup that was merely covered can be tried
    // again at the next enabling.
    if (StaticData::HasSeenWhatIsNew || !popup || !TakesInput() || isCovered) {
        co_return;
    }
    if (engine::Preferences::Has(popup->Id)) {
        Log(fmt::format("Minimum time to show next popup: {}", engine::Preferences::GetInt(popup->Id)));
    }
    if (popup->IsCoolingDown()) {
        co_return;
    }
    // The cooldown starts whether or not the popup can be shown.
    popup->StartCooldown();
    // The seen flag is set only when the popup is really asked for. If this check fails, the flag
    // stays false and the cooldown alone holds back the next attempt.
    if (popup->Status && popup->PopupWithAllInputsValid()) {
        UIStateManager::ChangeStateToCallToActionPopup(kWhatIsNewPopupId);
        StaticData::HasSeenWhatIsNew = true;
    }
}

void MainMenuView::OnWorldTourButtonClick(float p_delay) {
    Log("OnWorldTourButtonClick start");
    SelectedButton = m_worldTourButton;
    Log("ChangeState OldUI");
    // The state changes before the load is requested, and `p_delay` is passed on to the loader.
    UIStateManager::ChangeState(UIStates::OldUI);
    Log("Load Scene: Map");
    LoadingManager::LoadScene(EProjectScene::Map, p_delay, false);
    Log("OnWorldTourButtonClick end");
}

void MainMenuView::OnWeeklyChallengesButtonClick() {
    // Without this check, a click that arrives while another state is active would replace the
    // current game mode.
    if (UIStateManager::IsStateActive(UIStates::MainMenu)) {
        SelectedButton = m_weeklyChallengesButton;
        StaticData::SetGameModeData(std::make_shared<ChallengeGameMode>());
        UIStateManager::ChangeState(UIStates::WeeklyChallenges);
    }
}

void MainMenuView::OnCampaignsButtonClick() {
    Log("OnCampaignsButtonClick");
    SelectedButton = m_campaignsButton;
    UIStateManager::ChangeState(UIStates::CampaignSelection);
}

void MainMenuView::OnOptionsButtonClick() {
    Log("OnOptionsButtonClick");
    SelectedButton = m_optionsButton;
    // The options share the state `OldUI` with the way to the map, but no scene is loaded here.
    UIStateManager::ChangeState(UIStates::OldUI);
}

// Back only opens the question; `OnQuitGameConfirm` ends the game, and `OnQuitGameCancel` hides
// the popup again.
void MainMenuView::OnBackButtonClick() {
    UIStateManager::ChangeState(UIStates::MainMenuQuit);
}

void MainMenuView::OnQuitGameConfirm() {
    engine::Platform::RequestQuit();
}

void MainMenuView::OnQuitGameCancel() {
    UIStateManager::HidePopup();
}

void MainMenuView::DisableGooglePlayButtonsAndShadows() const {
    for (const engine::Handle<engine::Object>& button : m_gameServicesButtons) {
        button->SetActive(false);
    }
}

}  // namespace velmora
