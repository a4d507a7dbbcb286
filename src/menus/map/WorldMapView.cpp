/*
 * Runs the carousel of cup pages on the map. Entering a page fills an owned cup's city buttons and
 * rebuilds the focus table, while a cup not yet owned shows its token cost and leaves only the
 * page arrows beside the menu. The page last entered is remembered until the new one is set up,
 * because the direction of travel decides which control gets the focus. A newly unlocked cup is
 * revealed by a coroutine that starts from a modal, and its page stays hidden until the reveal has
 * been marked as seen in the profile.
 */
#include "menus/map/WorldMapView.h"

#include "audio/GxAudio.h"
#include "core/flow/LoadingManager.h"
#include "core/roots/GxMap.h"
#include "core/sound/Sonvale.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "menus/map/CityButtonActivator.h"
#include "menus/map/CityButtonComponent.h"
#include "menus/map/CupComponent.h"
#include "menus/map/MapPopups.h"
#include "menus/map/RaceSelectionView.h"
#include "menus/map/ReviewHandler.h"
#include "menus/map/SpecialEventsManager.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemUtils.h"
#include "progression/rules/PlayerItemValidator.h"
#include "road/weather/RaceConditions.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavContextManager.h"
#include "ui/navigation/UINavControl.h"
#include "ui/widgets/UIAnimationComponent.h"

namespace velmora {
namespace {

constexpr std::string_view kTitleClip = "title_in";
constexpr std::string_view kBlockedClip = "pop_up_in";
constexpr float kPageFocusDelaySeconds = 0.35f;
constexpr int kFramesUntilPageIsLive = 4;
constexpr float kPageToModalSeconds = 0.1f;
constexpr float kModalToDraggingSeconds = 0.3f;

std::shared_ptr<Cup> FindCup(std::string_view p_cupId) {
    return GameItemContainer::Instance().GetGameItem<Cup>(p_cupId);
}

bool IsOwned(std::string_view p_cupId) {
    return PlayerItemContainer::Instance().HasPlayerItem(p_cupId);
}

// Empty slots and unavailable controls do not count, so a row made up only of those gives false,
// as does an empty row.
bool HasAvailableControl(const NavControls& p_row) {
    return std::ranges::any_of(p_row, [](const auto& p_control) { return p_control && p_control->IsAvailable(); });
}

/// A page's controls as the focus moves over them. An empty slot keeps the columns of the two rows lined up.
struct CityRows {
    // This row starts with an empty slot. A tutorial T followed by an ordinary city A gives
    // {empty, T} here and {empty, A} below, so T shares a column with A. Without a tutorial the
    // ordinary row has no leading slot, and a bonus city shares the column of the second ordinary
    // city.
    NavControls special{nullptr};
    NavControls ordinary;

    void Add(const City& p_city, engine::Handle<UINavControl> p_control) {
        if (IsTutorialId(p_city.ItemId)) {
            ordinary.insert(ordinary.begin(), nullptr);
        }
        (p_city.IsBonus || IsTutorialId(p_city.ItemId) ? special : ordinary).push_back(p_control);
    }
};

}  // namespace

void MapTransitionAnimatorEventListener::Describe(engine::Schema<MapTransitionAnimatorEventListener>& p_schema) {
    p_schema.Method("FinishedTransition", &MapTransitionAnimatorEventListener::FinishedTransition);
}

void WorldMapView::Describe(engine::Schema<WorldMapView>& p_schema) {
    p_schema.Field("race_selection_view", &WorldMapView::m_raceSelectionView).Required();
    p_schema.Field("snap", &WorldMapView::m_snap).Required();
    p_schema.Field("button_activator", &WorldMapView::m_buttonActivator).Required();
    p_schema.Field("map_animator", &WorldMapView::m_mapAnimator).Required();
    p_schema.Field("transition_event_listener", &WorldMapView::m_transitionEventListener).Required();
    p_schema.Field("ui_title", &WorldMapView::m_uiTitle).Required();
    p_schema.Field("ui_pop_up_blocked", &WorldMapView::m_uiPopUpBlocked).Required();
    p_schema.Field("title", &WorldMapView::m_title).Required();
    p_schema.Field("completion", &WorldMapView::m_completion).Required();
    p_schema.Field("token_count", &WorldMapView::m_tokenCount).Required();
    p_schema.Field("coin_plus", &WorldMapView::m_coinPlus).Required();
    p_schema.Field("txt_tokens_to_unlock_cup", &WorldMapView::m_txtTokensToUnlockCup).Required();
    p_schema.Field("prev_cup_arrow", &WorldMapView::m_prevCupArrow).Required();
    p_schema.Field("next_cup_arrow", &WorldMapView::m_nextCupArrow).Required();
    p_schema.Field("map_nav_context", &WorldMapView::m_mapNavContext).Required();
    p_schema.Field("prev_cup_action", &WorldMapView::m_prevCupAction).Required();
    p_schema.Field("next_cup_action", &WorldMapView::m_nextCupAction).Required();
    // Not required: with an empty table, navigation consists of the city or arrow rows alone.
    p_schema.Field("menu_control_table", &WorldMapView::m_menuControlTable);
    p_schema.Method("ActivateNavContext", &WorldMapView::ActivateNavContext);
    p_schema.Method("RefreshCup", &WorldMapView::RefreshCup);
    p_schema.Method("OnRaceClick", &WorldMapView::OnRaceClick);
    p_schema.Method("OnMainMenuButtonClick", &WorldMapView::OnMainMenuButtonClick);
    p_schema.Method("OnResetDataClick", &WorldMapView::OnResetDataClick);
}

void WorldMapView::OnCreate() {
    const std::string& scene = engine::Scenes::Active().Name();
    engine::LogInfo("[WorldMapView] Current Scene:{}", scene);
    // Returning here also leaves the snap and transition events below without this view as a
    // listener.
    if (scene != ProjectSceneExtensionMethods::GetSceneName(EProjectScene::Map)) {
        GetObject().SetActive(false);
        return;
    }
    for (const ScrollRectSnap::SnapTarget& target : m_snap->SnapTargets()) {
        // A page without the component is only logged. SetupNavigation then falls back to the rows
        // it builds from the buttons.
        if (!target.Content->Get<CupComponent>()) {
            engine::LogError("[WorldMapView::Awake] Cup '{}' has no CupComponent.", target.Content->Name());
        }
    }
    // The handlers must be in place before OnStart snaps to a page, because OnSnapEnter sets
    // m_currentCup, which the instant branch of PlayCupAnimation dereferences.
    m_snap->OnSnapEnter.Add(this, &WorldMapView::OnSnapEnter);
    m_snap->OnSnapExit.Add(this, &WorldMapView::OnSnapExit);
    m_transitionEventListener->OnFinishedTransition.Add(this, [this] { m_hasFinishedTransition = true; });
}

void WorldMapView::OnDestroy() {
    RaceConditionsMapping::CleanUp();
}

void WorldMapView::OnStart() {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    const std::shared_ptr<UserProfile> profile = persistence.GetUserProfile();

    ModalManager::ActivateSystem();
    // Some page must be entered, even when the save names a cup that is not in the list.
    m_snap->InstantSnapTo(std::max(GameItemContainer::GetIndexOfCup(FindCup(profile->LastPlayedCup)), 0));
    // Comes after the snap because it works on the page just entered. A reveal already seen is
    // jumped to at once; an unseen one is announced by a modal first.
    PlayCupAnimation(FindCup(profile->LastUnlockedCup), profile->HasSeenUnlockAnimation);
    PlayerItemValidator::Validate(true);

    persistence.OnNumberOfTokensChange.Add(this, &WorldMapView::SetTokenCount);
    persistence.OnNumberOfTokensIncreased.Add(this, &WorldMapView::IncreaseTokenCount);
    // The subscriptions above cover later changes, so the first count has to be set by hand.
    SetTokenCount(persistence.GetUserProfile()->NumberOfTokens);

    MapPopups::CheckBonusUnlockMessages(*m_snap);
    MapPopups::CheckTutorialMessages();
    MapPopups::CheckCallToActionPopUpMessages();
    AskForReview::TryToQueueReviewPopup();
    // Committed after the steps above, since PlayCupAnimation may already have marked the reveal
    // as seen.
    persistence.CommitProfile();
}

void WorldMapView::OnSnapEnter(const ScrollRectSnap::SnapTarget* p_target) {
    m_currentCup = p_target->Content;
    m_currentCupIndex = m_snap->GetCurrentSnapTargetIndex();
    m_prevCupArrow->SetActive(m_currentCupIndex > 0);
    // With three pages, index 2 gives 3 < 3, so the last page has no next arrow. FocusPageArrow
    // relies on both arrows being switched before it runs.
    m_nextCupArrow->SetActive(m_currentCupIndex + 1 < std::ssize(m_snap->SnapTargets()));

    if (IsOwned(p_target->Name)) {
        SetupCup(*m_currentCup);
        m_uiTitle->GetObject().SetActive(true);
        m_uiTitle->PlayForward2xAndStopDeactivation(kTitleClip);
        // While a reveal is still unseen the page is filled but kept hidden. PlayCupAnimation or
        // StartAnimatedTransition shows it later.
        m_currentCup->SetActive(UserProfilePersistence::Instance().GetUserProfile()->HasSeenUnlockAnimation);
    } else if (const std::shared_ptr<Cup> cup = FindCup(p_target->Name)) {
        ShowBlockedCup(*cup);
        m_uiTitle->GetObject().SetActive(true);
        m_uiTitle->PlayForward2xAndStopDeactivation(kTitleClip);
    }
    // Updated last, because the setup above compares both indices to find the direction: going
    // from page 3 to page 2 gives 2 < 3, which means leftwards.
    m_lastCupIndex = m_currentCupIndex;
}

void WorldMapView::OnSnapExit(const ScrollRectSnap::SnapTarget* /*p_target*/) {
    // Either element may be off, as the pop-up is shown only for a blocked cup, so each is checked
    // before it is played backwards.
    if (m_uiTitle->IsActiveAndEnabled()) {
        m_uiTitle->PlayBackward2xAndDeactivate(kTitleClip);
    }
    if (m_uiPopUpBlocked->IsActiveAndEnabled()) {
        m_uiPopUpBlocked->PlayBackward2xAndDeactivate(kBlockedClip);
    }
}

void WorldMapView::ShowBlockedCup(const Cup& p_cup) {
    m_currentCup->SetActive(false);
    m_uiPopUpBlocked->GetObject().SetActive(true);
    m_uiPopUpBlocked->PlayForward2xAndStopDeactivation(kBlockedClip);
    m_txtTokensToUnlockCup->SetText(std::to_string(p_cup.TokenCost));
    // A player who pages with keys or a gamepad shall see what is coming and keep paging from where the page left them.
    ShowCupTitle(p_cup, false);
    // The focus is read before RestartNavigation replaces the controls. Afterwards it could no
    // longer be told whether the player was on a menu control.
    const engine::Handle<UINavControl> focused = m_mapNavContext->ActiveControl();
    const bool wasOnMenu = std::ranges::any_of(m_menuControlTable, [&](const NavControls& p_row) {
        // Without the test for an empty focus, having no active control would match an empty slot
        // in a menu row.
        return focused && std::ranges::count(p_row, focused) > 0;
    });
    // The arrows form the only row besides the menu. Passing true makes left and right turn the
    // page, as there are no cities to move between.
    RestartNavigation({{m_prevCupArrow->Get<UINavControl>(), m_nextCupArrow->Get<UINavControl>()}}, true);
    FocusPageArrow(wasOnMenu);
}

/// The arrow towards which the player was paging, or the other one at the end of the carousel.
void WorldMapView::FocusPageArrow(bool p_keepsMenuFocus) {
    if (p_keepsMenuFocus) {
        return;
    }
    // Equal indices count as moving right. On the last page the next arrow is inactive, so the
    // focus falls back to the previous one.
    const bool towardsTheLeft = m_currentCupIndex < m_lastCupIndex;
    const engine::Handle<engine::Object>& ahead = towardsTheLeft ? m_prevCupArrow : m_nextCupArrow;
    const engine::Handle<engine::Object>& behind = towardsTheLeft ? m_nextCupArrow : m_prevCupArrow;
    m_mapNavContext->SetActiveControl((ahead->IsActiveSelf() ? ahead : behind)->Get<UINavControl>());
}

void WorldMapView::ShowCupTitle(const Cup& p_cup, bool p_isOwned) {
    // An item name such as "cup_desert" becomes the key "cup_title_desert".
    m_title->SetText(TextLocalization::Localize(engine::ReplaceAll(p_cup.ItemName, "cup_", "cup_title_")));
    // The object around the percentage is switched, not just the text, so a blocked cup shows no
    // completion. A text without a parent is left as it is.
    if (const engine::Handle<engine::Object> tag = m_completion->GetObject().Parent()) {
        tag->SetActive(p_isOwned);
    }
}

void WorldMapView::RefreshCup() {
    if (!m_currentCup) {
        engine::LogInfo("Cannot refresh cup, null current cup.");
        return;
    }
    engine::LogInfo("Setupping cup {}...", m_currentCup->Name());
    SetupCup(*m_currentCup);
}

// The target is taken by value because the coroutine resumes later, when the caller's own copy may
// be gone.
engine::Routine WorldMapView::SetupCupAtEndOfFrame(ScrollRectSnap::SnapTarget p_target) {
    co_await engine::EndOfFrame{};
    SetupCup(*p_target.Content);
}

// The page's object name serves as the cup's id. It must name a cup in the container, since the
// result is dereferenced at once.
void WorldMapView::SetupCup(engine::Object& p_page) {
    const std::shared_ptr<Cup> cup = FindCup(p_page.Name());
    // Truncated, not rounded, so a share of 0.996 shows as 99 and does not pass for a completed
    // cup.
    const int percentage = engine::TruncateToInt(PlayerItemUtils::GetCupCompletionPercentage(*cup) * 100.0f);
    ShowCupTitle(*cup, true);
    m_completion->SetText(engine::Format(TextLocalization::Localize("cup_completion_percentage"), percentage));
    SetupCityButtons(*cup, p_page);
    GxMap::Instance()->SpecialEvents()->CheckActiveEvents(cup->ItemId);
}

void WorldMapView::SetupCityButtons(const Cup& p_cup, const engine::Object& p_page) {
    // Inactive buttons are included because a page can be filled while it is still hidden, as
    // happens before a reveal.
    CityButtons buttons = p_page.GetAllInChildren<CityButtonComponent>(engine::Search::IncludeInactive);
    // Cities and buttons are paired by position, which needs equal counts. On a mismatch the
    // buttons and the navigation stay as they were.
    if (buttons.size() != p_cup.CityIds.size()) {
        engine::LogError(
            "[WorldMapView::SetupCityButtons] Cup '{}' has a different number of cities ({}) and corresponding buttons "
            "({}).",
            p_cup.ItemId, p_cup.CityIds.size(), buttons.size());
        return;
    }
    // The order of CityNumber decides the pairing, not the order in the scene: buttons numbered 3,
    // 1, 2 receive CityIds[2], CityIds[0] and CityIds[1].
    std::ranges::stable_sort(buttons, {}, [](const auto& p_button) { return p_button->CityNumber; });
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        buttons[index]->SetCity(GameItemContainer::Instance().GetCityById(p_cup.CityIds[index]));
    }
    SetupNavigation(p_cup, p_page, buttons);
}

void WorldMapView::SetupNavigation(const Cup& p_cup, const engine::Object& p_page, const CityButtons& p_buttons) {
    CityRows rows;
    NavControls cities;
    for (const engine::Handle<CityButtonComponent>& button : p_buttons) {
        // A button without an active control still has its city but takes no part in navigation.
        // The rows keep the CityNumber order of the buttons.
        if (const engine::Handle<UINavControl> control = button->ActiveControl()) {
            control->OverrideActionGroup(button->ActionGroupOverride());
            rows.Add(*button->GetCity(), control);
            cities.push_back(control);
        }
    }

    // The page is entered at the end of the route that faces the way the player came. The special city lies off the
    // route, although it is in this row.
    NavControls route = rows.ordinary;
    // Empty slots only serve the column layout. They must go before the positions are compared,
    // because xOf dereferences every entry.
    std::erase(route, nullptr);
    // The special city is expected to be the last ordinary one by CityNumber. The size check
    // leaves at least one city to receive the focus.
    if (p_cup.ItemId == PlayerItemValidator::kSpecialCityCupId && route.size() > 1) {
        route.pop_back();
    }

    const auto cupComponent = p_page.Get<CupComponent>();
    // A table set up on the page itself takes precedence over the two rows built here.
    const bool hasOwnTable = cupComponent && !cupComponent->CityButtonTable().empty();
    const bool hadFocus = RestartNavigation(
        hasOwnTable ? cupComponent->CityButtonTable() : std::vector{rows.special, rows.ordinary}, false);
    // The arrows go from city to city as they lie on the map; past the last city on either side they turn the page.
    UINavActionGroup pastTheLastCity;
    pastTheLastCity.LeftAction = m_prevCupAction;
    pastTheLastCity.RightAction = m_nextCupAction;
    // Must follow RestartNavigation, which clears the spatial controls.
    m_mapNavContext->SetSpatialControls(cities, pastTheLastCity);
    if (!route.empty()) {
        // Going from page 3 to page 2 with the map focused selects the rightmost city. In other
        // cases, including a refresh where both indices are equal, the leftmost is selected.
        const bool cameFromTheRight = hadFocus && m_currentCupIndex < m_lastCupIndex;
        const auto xOf = [](const engine::Handle<UINavControl>& p_control) {
            return p_control->Get<engine::Box>()->ScreenArea().Center().x;
        };
        m_mapNavContext->SetActiveControl(cameFromTheRight ? *std::ranges::max_element(route, {}, xOf)
                                                           : *std::ranges::min_element(route, {}, xOf));
    }
}

/// Answers whether the map had the focus. Activating its context again also ends the pause that a page turn imposes.
bool WorldMapView::RestartNavigation(const std::vector<NavControls>& p_cityRows, bool p_turnsPages) {
    const auto navigation = UINavContextManager::Instance();
    const bool hadFocus = navigation->ActiveContextId() == UINavContextId::WorldMap;
    // The context is activated again only if it is already the active one, so filling a page
    // behind another screen does not take the focus away from it.
    if (hadFocus) {
        navigation->ChangeContext(UINavContextId::WorldMap, kPageFocusDelaySeconds);
    }

    // This shortens the member itself, so a menu row dropped once is not considered again for
    // later pages.
    std::erase_if(m_menuControlTable, std::not_fn(HasAvailableControl));
    // The page's rows are added to a copy; otherwise the rows of earlier pages would pile up in
    // the member.
    std::vector<NavControls> table = m_menuControlTable;
    table.insert(table.end(), p_cityRows.begin(), p_cityRows.end());
    m_mapNavContext->SetControls(table);
    // Removes the cities of the page before. SetupNavigation sets new ones, while a blocked page
    // keeps none.
    m_mapNavContext->SetSpatialControls({});

    UINavActionGroup& defaults = m_mapNavContext->DefaultActions();
    // Cleared for a city page, where the spatial controls carry the page-turning actions instead.
    defaults.LeftAction = p_turnsPages ? m_prevCupAction : nullptr;
    defaults.RightAction = p_turnsPages ? m_nextCupAction : nullptr;
    return hadFocus;
}

void WorldMapView::PlayCupAnimation(const std::shared_ptr<Cup>& p_cup, bool p_instant) {
    const int cupIndex = GameItemContainer::GetIndexOfCup(p_cup);
    // The animator's number is one above the index: the first cup, index 0, is number 1.
    m_mapAnimator->SetInteger("Cup Number", cupIndex + 1);
    if (p_instant || !p_cup || cupIndex < 0) {
        // A save may name a cup that the content no longer has; its unseen reveal must not hide the pages for good.
        UserProfilePersistence::Instance().SetSeenUnlockAnimation();
        m_mapAnimator->SetTrigger("Instant Transition");
        // Shows the page that OnSnapEnter kept hidden while the reveal was unseen. A page whose
        // cup is not owned stays hidden.
        m_currentCup->SetActive(IsOwned(m_currentCup->Name()));
        return;
    }
    // The suffix keeps its underscore: "cup_desert" gives "cup_unlocked_desert". The id must
    // contain one, as substr throws when find returns npos.
    const std::string textKey = "cup_unlocked" + p_cup->ItemId.substr(p_cup->ItemId.find('_'));
    // The reveal hangs on the modal's callback, and StartAnimatedTransition acknowledges the modal
    // once the new page is showing.
    ModalManager::AddModal(TextLocalization::Localize("cup_unlocked"), TextLocalization::Localize(textKey), nullptr,
                           ModalManager::CupUnlockedPriority,
                           {this, [this, cupIndex] { Start(StartAnimatedTransition(cupIndex)); }});
}

engine::Routine WorldMapView::StartAnimatedTransition(int p_cupIndex) {
    m_mapAnimator->SetTrigger("Animated Transition");
    m_buttonActivator->LivePage()->SetActive(false);
    Sonvale::Play("sfx_ui_newcupinmap");
    // Dragging stays off until the end of the routine, so the player cannot leave the page while
    // it is being revealed.
    m_snap->Enable(false);
    m_snap->SnapTo(p_cupIndex);
    // Cleared before the first wait, so an earlier transition cannot end this one. A finish raised
    // during the frames below still counts.
    m_hasFinishedTransition = false;

    for (int frame = 0; frame < kFramesUntilPageIsLive; ++frame) {
        co_await engine::NextFrame{};
    }
    // The first call hid the page that was live before the snap; this one hides the page that is
    // live after it.
    m_buttonActivator->LivePage()->SetActive(false);
    while (!m_hasFinishedTransition) {
        co_await engine::NextFrame{};
    }

    // Set only once the transition is over, so a reveal cut short stays unseen. From here on
    // OnSnapEnter shows owned pages again.
    UserProfilePersistence::Instance().SetSeenUnlockAnimation();
    m_buttonActivator->LivePage()->SetActive(true);
    SetupCup(*m_buttonActivator->LivePage());
    // Dragging returns 0.4 seconds after the page appears: 0.1 before the modal is acknowledged
    // and 0.3 after it.
    co_await engine::Seconds(kPageToModalSeconds);
    ModalManager::Acknowledge();
    co_await engine::Seconds(kModalToDraggingSeconds);
    m_snap->Enable(true);
}

void WorldMapView::ShowRace(const std::shared_ptr<Race>& p_race) {
    m_uiTitle->PlayBackward1x(kTitleClip);
    // The view is switched on before its animation starts, and the city's tracks are filled in
    // before one of them is selected.
    m_raceSelectionView->GetObject().SetActive(true);
    m_raceSelectionView->PlayInAnimation();
    m_raceSelectionView->SetupTracks(GameItemContainer::Instance().GetCityById(p_race->CityId));
    m_raceSelectionView->OnSelectRace(p_race);
    m_raceSelectionView->ToggleRace(p_race);
}

void WorldMapView::ActivateNavContext() {
    UINavContextManager::Instance()->ChangeContext(UINavContextId::WorldMap);
}

void WorldMapView::SetTokenCount(int p_count) {
    m_tokenCount->SetText(std::to_string(p_count));
}

void WorldMapView::IncreaseTokenCount(int p_amount) {
    // An increase of 5 reads "+5". The text is set before the object is shown, so the previous
    // amount does not appear.
    m_coinPlus->SetText(fmt::format("+{}", p_amount));
    m_coinPlus->GetObject().SetActive(true);
}

void WorldMapView::OnRaceClick() {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    // An empty car id ends the click before the sound, the scene change and the record of the cup.
    if (persistence.GetLastChosenCar().empty()) {
        return;
    }
    GxAudio::PlayRaceOrTotalScoreSound();
    LoadingManager::LoadScene(EProjectScene::Game);
    // The recorded cup is the page to which OnStart snaps on the next visit. If no race is set,
    // the earlier record stays.
    if (const std::shared_ptr<Race>& race = StaticData::GetRace()) {
        persistence.SetLastPlayedCup(race->CupId);
    }
}

void WorldMapView::OnMainMenuButtonClick() {
    LoadingManager::LoadMainMenu();
}

void WorldMapView::OnResetDataClick() {
    UserProfilePersistence::Instance().ResetData();
    StaticData::SetGameModeData(std::make_shared<WorldTourGameMode>());
    // Validation runs on the wiped profile and before the save, so what it changes there is saved
    // as well.
    PlayerItemValidator::Validate(true);
    UserProfilePersistence::Instance().SaveCurrent();
    LoadingManager::LoadScene(EProjectScene::Title);
}

}  // namespace velmora
