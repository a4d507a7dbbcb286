/*
 * Runs the screen that follows a race. When the view is enabled, the controller notifies the game
 * and then lets the view fill itself from the race, the mode and the game. One DuePanels value,
 * worked out at the start of that step, decides both which button leads on and which of the later
 * panels are filled. OnStart ties the profile's token count to the counter on the view.
 * EndRaceViewModel stands apart from this: it switches between whole results screens by the page
 * name of the current mode.
 */
#include "menus/race_ui/results/ResultsRewardsController.h"

#include "core/roots/GxApplication.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/results/CarRewardsComponent.h"
#include "menus/race_ui/results/ResultsComponent.h"
#include "menus/race_ui/results/RewardsComponent.h"
#include "menus/race_ui/results/UpgradeRewardsComponent.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/GameItems.h"
#include "progression/items/PlayerItems.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "services/social/EventsDataHolder.h"
#include "services/social/SocialManager.h"

namespace velmora {
namespace {

DuePanels FindDuePanels(const Race& p_race, const GameMode& p_mode, const GameManager& p_game) {
    const auto city = p_race.IsChallengeRace ? nullptr : GameItemContainer::Instance().GetGameItem<City>(p_race.CityId);
    // A challenge race is not looked up as a city, and a null city counts as ordinary. So only a
    // city marked as bonus or special rules out rewards here.
    const bool isOrdinaryCity = !city || (!city->IsBonus && !city->IsSpecial);
    // The three flags are independent and may all be set at once. Rewards need a mode that pays
    // tokens, an ordinary city and a cup id without "ev_" anywhere in it: "ev_1" gives no rewards
    // even in an ordinary city. A pending upgrade counts only in a mode that offers upgrades.
    return {
        .Rewards = p_mode.PaysTokens() && isOrdinaryCity && !engine::Contains(p_race.CupId, "ev_"),
        .NewCar = !p_game.LastCarUnlockedId.empty(),
        .Upgrade = UserProfilePersistence::Instance().GetUserProfile()->HasPendingUpgrade && p_mode.OffersUpgrades()};
}

std::string LocationTitle(const Race& p_race, const GameMode& p_mode) {
    // A series "A" and a localized race name "B" give "A - B", which SetUp uses for both the
    // header and the share text.
    const std::string title = p_mode.SeriesName(p_race) + " - " + TextLocalization::Localize(p_race.ItemName);
    return p_mode.DrivesFormulaCars() ? engine::ToUpper(title) : title;
}

}  // namespace

void ResultsRewardsView::Describe(engine::Schema<ResultsRewardsView>& p_schema) {
    p_schema.Field("results_component", &ResultsRewardsView::m_resultsComponent).Required();
    p_schema.Field("car_rewards_component", &ResultsRewardsView::m_carRewardsComponent).Required();
    p_schema.Field("upgrade_rewards_component", &ResultsRewardsView::m_upgradeRewardsComponent).Required();
    p_schema.Field("rewards_component", &ResultsRewardsView::m_rewardsComponent).Required();
    // Optional. Without it the player's entry carries a null texture, and FacebookScoreComponent
    // leaves its picture as it is.
    p_schema.Field("facebook_default_texture", &ResultsRewardsView::m_facebookDefaultTexture);
    p_schema.Field("left_title", &ResultsRewardsView::m_leftTitle).Required();
    p_schema.Field("total_number_of_tokens", &ResultsRewardsView::m_totalNumberOfTokens).Required();
    p_schema.Field("coins_header_object", &ResultsRewardsView::m_coinsHeaderObject).Required();
    p_schema.Field("share_location", &ResultsRewardsView::m_shareLocation).Required();
    p_schema.Field("share_baloon", &ResultsRewardsView::m_shareBaloon).Required();
    p_schema.Field("share_button_object", &ResultsRewardsView::m_shareButtonObject).Required();
    p_schema.Method("SetShareBaloonVisibility", &ResultsRewardsView::SetShareBaloonVisibility);
    p_schema.Method("SetLeftTitle", &ResultsRewardsView::SetLeftTitle);
}

// Needs the application, its game, the player's car and a current race to exist, since all of them
// are dereferenced directly.
void ResultsRewardsView::SetUp() {
    const GameManager& game = *GxApplication::Instance()->Game();
    const GameMode& mode = CurrentGameMode();
    const Race& race = *StaticData::GetRace();
    const DuePanels due = FindDuePanels(race, mode, game);
    // Read once, so that the podium and the player's entry show the same time.
    const double seconds = game.GetPlayerCar()->LapTimes().TotalTime();
    const std::string location = LocationTitle(race, mode);

    m_coinsHeaderObject->SetActive(mode.PaysTokens());
    m_shareButtonObject->SetActive(mode.OffersSharing());
    m_shareLocation->SetText(location);
    m_resultsComponent->SetHeader(location);
    m_resultsComponent->SetNextButton(due);
    m_resultsComponent->SetPodium(game.EndPlayerPosition, seconds, game.HasNewTimeRecord);
    m_resultsComponent->SetEntry(
        {TextLocalization::Localize("default_racer_name"), game.EndPlayerPosition, seconds, m_facebookDefaultTexture});
    // A panel that is not due is left untouched. The ones that are due also learn about the
    // others, because their buttons depend on what comes before or after them.
    if (due.Rewards) {
        m_rewardsComponent->SetUp(race, due);
    }
    if (due.NewCar) {
        m_carRewardsComponent->SetUp(game.LastCarUnlockedId, race.ItemName, due);
    }
    if (due.Upgrade) {
        m_upgradeRewardsComponent->SetTitle(race.ItemName);
        m_upgradeRewardsComponent->SetUpgrades(Get<engine::ClipPlayer>());
        m_upgradeRewardsComponent->SetShowRewards(due.Rewards);
    }
}

void ResultsRewardsView::SetTotalNumberOfTokens(int p_tokens) {
    m_totalNumberOfTokens->SetText(std::to_string(p_tokens));
}

void ResultsRewardsView::SetLeftTitle(bool p_isResults) {
    m_leftTitle->SetText(TextLocalization::Localize(p_isResults ? "results" : "score"));
}

std::string_view ResultsRewardsController::Path() const {
    return UIManager::ViewPath::ResultsRewardsView;
}

void ResultsRewardsController::OnStart() {
    // Without a view there is nothing to subscribe or fill, and only the seeding below takes
    // place.
    if (const engine::Handle<ResultsRewardsView> view = View()) {
        UserProfilePersistence::Instance().OnNumberOfTokensChange.Add(view.Get(),
                                                                      &ResultsRewardsView::SetTotalNumberOfTokens);
        // When the rewards panel raises its score update, at the end of its rows or after a skip,
        // the profile is asked to refresh the token count, which is the value that the handler
        // above displays.
        view->GetRewardsComponent()->OnUpdatePlayerScore.Add(
            this, [] { UserProfilePersistence::Instance().NotifyNumberOfTokensRefresh(); });
        // Writes the present count at once, so that the counter need not wait for a change.
        view->SetTotalNumberOfTokens(UserProfilePersistence::Instance().GetUserProfile()->NumberOfTokens);
    }
    // This reseeds the shared generator, so it affects everything that draws from it afterwards.
    // Equal frame numbers lead to equal sequences.
    engine::Random::Shared().Seed(static_cast<std::uint64_t>(engine::Time::Frame()));
}

void ResultsRewardsController::OnViewEnabled() {
    // The game is notified first, so SetUp reads the game's state as it stands after the
    // notification.
    GxApplication::Instance()->Game()->NotifyResultsShown();
    View()->SetUp();
}

void ResultsRewardsController::OnInstallClick(const Upgrade& p_upgrade) {
    // The profile gets a newly made PlayerUpgrade, not the caller's object. The event reported
    // next takes its id from the same upgrade's ItemId.
    UserProfilePersistence::Instance().AddPlayerUpgradeToUserProfile(std::make_shared<PlayerUpgrade>(p_upgrade), true);
    SocialManager::Instance().ReportEvent(EventsDataHolder::GetInstalledUpgradeEventID(p_upgrade.ItemId), 1);
}

void EndRaceViewModel::Describe(engine::Schema<EndRaceViewModel>& p_schema) {
    p_schema.Field("default_results_and_rewards", &EndRaceViewModel::DefaultResultsAndRewards);
    p_schema.Field("marvek_career_results_and_rewards", &EndRaceViewModel::MarvekCareerResultsAndRewards);
    p_schema.Field("marvek_championship_results_and_rewards", &EndRaceViewModel::MarvekChampionshipResultsAndRewards);
    p_schema.Method("ActivateCorrectResultAndRewards", &EndRaceViewModel::ActivateCorrectResultAndRewards);
}

void EndRaceViewModel::ActivateCorrectResultAndRewards() {
    const std::string_view page = CurrentGameMode().ResultsPage();
    // A page name matches one entry at most: "career" switches the second screen on and the other
    // two off. A name that matches none of the three switches them all off.
    const std::pair<engine::Handle<engine::Object>, bool> screens[] = {
        {DefaultResultsAndRewards, page == "default"},
        {MarvekCareerResultsAndRewards, page == "career"},
        {MarvekChampionshipResultsAndRewards, page == "championship"}};
    for (const auto& [screen, isDue] : screens) {
        // None of the three fields is required by the schema, so a screen may be absent.
        if (screen) {
            screen->SetActive(isDue);
        }
    }
}

}  // namespace velmora
