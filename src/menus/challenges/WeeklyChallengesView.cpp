/*
 * Runs the screen of the day's races. OnCreate pairs the race buttons with the races, and OnEnable
 * fires Fill, which lists the results, commits the profile and then, depending on the number of
 * wins, offers a popup or awards the paint. SelectRace applies a choice: it fills the detail
 * panel, rewires the gamepad links and writes the race to StaticData, where OnRaceButtonClick
 * later finds it. The choice and the button the player left by are kept in members, so they carry
 * over from one OnEnable to the next.
 */
#include "menus/challenges/WeeklyChallengesView.h"

#include "core/flow/LoadingManager.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/challenges/ChallengeGameMode.h"
#include "menus/challenges/ChallengeWidgets.h"
#include "menus/challenges/DailyChallengesController.h"
#include "menus/main_menu/MainMenuView.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemValidator.h"
#include "race/input/GamepadListener.h"
#include "road/tracks/TrackAssets.h"
#include "services/popups/CallToActionHandler.h"
#include "ui/screens/GamepadInputNav.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {

namespace {

constexpr float kFillStepSeconds = 0.25f;
constexpr int kRaceCount = DailyChallengesController::kPoolCount;
constexpr std::string_view kCallToActionId = "WeeklyChallengeCallToAction";

// Dereferenced unchecked, so the controller must exist before this view is created or enabled.
const DailyChallengesController& Today() {
    return *DailyChallengesController::Instance();
}

// The number goes in before the text is upper-cased, so the format placeholder is still intact
// when Format reads it.
std::string LocalizeWith(std::string_view p_key, int p_number) {
    return engine::ToUpper(engine::Format(TextLocalization::Localize(p_key), p_number));
}

}  // namespace

void WeeklyChallengesView::Describe(engine::Schema<WeeklyChallengesView>& p_schema) {
    using Self = WeeklyChallengesView;
    p_schema.Base<ViewController>();
    p_schema.Field("buttons_parent", &Self::m_buttonsParent).Required();
    p_schema.Field("selected_race", &Self::m_selectedRace).Required();
    p_schema.Field("prize_bar", &Self::m_prizeBar).Required();
    p_schema.Field("week_number_text", &Self::m_weekNumberText).Required();
    p_schema.Field("mini_prize_description", &Self::m_miniPrizeDescription).Required();
    p_schema.Field("prize_skin_checkmark", &Self::m_prizeSkinCheckmark).Required();
    p_schema.Field("prize_skin_magnifying_glass", &Self::m_prizeSkinMagnifyingGlass).Required();
    p_schema.Field("next_button", &Self::m_nextButton).Required();
    p_schema.Field("prize_button", &Self::m_prizeButton).Required();
    // Only these two handlers are registered here; the next and back handlers are overrides from
    // ViewController.
    p_schema.Method("OnRaceButtonClick", &Self::OnRaceButtonClick);
    p_schema.Method("OnPrizeButtonClick", &Self::OnPrizeButtonClick);
}

void WeeklyChallengesView::OnCreate() {
    m_raceButtons = m_buttonsParent->GetAllInChildren<RaceButtonWeeklyChallenges>(engine::Search::IncludeInactive);
    // From here on an index into m_raceButtons is also valid in RaceInfos(), which RecordOf,
    // ListRaces and SelectRace rely on. With 7 buttons and 5 races, the first 5 buttons stay in
    // the list and the other 2 are left alone.
    m_raceButtons.resize(std::min(m_raceButtons.size(), Today().RaceInfos().size()));
    for (int index = 0; index < std::ssize(m_raceButtons); ++index) {
        const RaceButtonWeeklyChallenges& button = *m_raceButtons.at(static_cast<std::size_t>(index));
        // The keys never click a race: moving onto it selects it, and confirming moves on to the next button.
        for (const engine::UiEvent event : {engine::UiEvent::PointerClick, engine::UiEvent::Select}) {
            button.Get<engine::EventTrigger>()->On(event).Add(this, [this, index] { SelectRace(index); });
        }
        // SelectRace sets the links that lead back, from the next and prize buttons to the
        // selected race.
        button.Get<GamepadInputNav>()->GamepadConfirmClicked = m_nextButton;
    }
}

void WeeklyChallengesView::OnEnable() {
    // Both guards are cleared only here, so each appearance of the screen allows one press on to
    // the cars and one race start.
    m_alreadyClickedNext = false;
    m_alreadyClickedRace = false;
    CoroutineHelper::FireCoroutine(Fill(this));
    // Despite the member's name, the text is the "day" phrase with the season number in it.
    m_weekNumberText->SetText(LocalizeWith("day", Today().SeasonNumber()));
    m_miniPrizeDescription->SetText(LocalizeWith("prize_description", kRaceCount));
    // The exchange empties m_leftFrom, so the focus is restored once per departure. It stands
    // after the Fill call because SelectRace, which Fill reaches, writes SelectedButton as well.
    if (const engine::Handle<engine::Button> button = std::exchange(m_leftFrom, {})) {
        SelectedButton = button;
    }
    ViewController::OnEnable();
}

// Static, and it touches p_view only before the first wait. Everything after that goes through
// static functions and global state, so the later steps do not depend on the view.
engine::Routine WeeklyChallengesView::Fill(engine::Handle<WeeklyChallengesView> p_view) {
    StaticData::SetGameModeData(std::make_shared<ChallengeGameMode>());
    // The flag is static, so validation happens on the first Fill of the program's run and not
    // again when the screen reappears.
    if (!std::exchange(s_hasValidatedItems, true)) {
        PlayerItemValidator::Validate(false);
        PlayerItemValidator::Validate(false);
    }
    const int racesWon = p_view->ListRaces();

    co_await engine::Seconds(kFillStepSeconds);
    UserProfilePersistence::Instance().CommitProfile();

    co_await engine::Seconds(kFillStepSeconds);
    // Half a second has passed by now (0.25 + 0.25) and the player may have moved on. Without this
    // check the popup or the prize screen would open on top of another state. The commit above
    // happens either way.
    if (!UIStateManager::IsStateActive(UIStates::WeeklyChallenges)) {
        co_return;
    }
    // If kRaceCount were 5, then 4 wins would offer the popup, 5 would award the prize, and 0 to 3
    // would do nothing.
    if (racesWon == kRaceCount - 1) {
        OfferCallToAction();
    } else if (racesWon == kRaceCount) {
        AwardPrize();
    }
}

// p_index must lie within RaceInfos(). Callers use the returned record without a null check.
std::shared_ptr<PlayerChallengeRace> WeeklyChallengesView::RecordOf(int p_index) {
    const WeeklyChallengeRaceInfo& race = Today().RaceInfos().at(static_cast<std::size_t>(p_index));
    return UserProfilePersistence::Instance().GetChallengeRace(Today().SeasonId(), race.RaceId, race.GetBaseRaceId());
}

int WeeklyChallengesView::ListRaces() {
    int racesWon = 0;
    for (int index = 0; index < std::ssize(m_raceButtons); ++index) {
        const std::string& baseId = Today().RaceInfos().at(static_cast<std::size_t>(index)).GetBaseRaceId();
        const std::shared_ptr<Race> base = GameItemContainer::WorldTourInstance().GetRaceById(baseId);
        const int best = RecordOf(index)->BestPosition;

        RaceButtonWeeklyChallenges& button = *m_raceButtons.at(static_cast<std::size_t>(index));
        // If the world tour has no race with this id, the raw id stands in for the name.
        button.SetupRaceButton(base ? TextLocalization::Localize(base->ItemName) : baseId, best);
        button.GetObject().SetActive(true);
        // A best place beyond kLastChallengePlace takes the selection even from an earlier choice,
        // and the last such race keeps it. A best of 0 takes it only while nothing is selected.
        // With bests of 1, 0, 0 and none beyond the limit, index 1 is chosen on the first visit,
        // and a choice made later is kept.
        if (best > kLastChallengePlace || (best == 0 && m_selectedRaceIndex < 0)) {
            m_selectedRaceIndex = index;
        }
        // Only first place counts as a win; a best of 0 does not.
        racesWon += best == 1 ? 1 : 0;
    }
    // The index is still -1 if no race qualified, and max turns that into the first race. With no
    // buttons at all there is nothing to select, and the lookup by index would fail.
    if (!m_raceButtons.empty()) {
        SelectRace(std::max(m_selectedRaceIndex, 0));
    }
    m_prizeSkinMagnifyingGlass->SetActive(!GamepadListener::HasGamepadConnected());
    m_prizeSkinCheckmark->SetActive(UserProfilePersistence::Instance().HasCarSkinUnlocked(Today().CurrentPrizeSkin()));
    m_prizeBar->SetupBarModules(kRaceCount, racesWon);
    return racesWon;
}

void WeeklyChallengesView::SelectRace(int p_index) {
    const WeeklyChallengeRaceInfo& race = Today().RaceInfos().at(static_cast<std::size_t>(p_index));
    m_selectedRaceIndex = p_index;
    m_nextButton->SetInteractable(true);
    // OnRaceButtonClick loads whatever race is stored here, so the choice has to be written before
    // the player goes on to the cars.
    StaticData::ChallengeRaceIndex = p_index;
    StaticData::ChallengeRaceToLoad = race.GetBaseRaceId();

    const std::shared_ptr<PlayerChallengeRace> record = RecordOf(p_index);
    m_selectedRace->SetupRaceTrackValues(race.GetBaseRaceId(), race.GetNumberOfLaps());
    m_selectedRace->SetupRaceButton(record->BestPosition, record->BestTime);
    m_selectedRace->SetWeatherConditions(RaceConditionsMapping::iGetWeather(SkyClipName(race.GetAnimation())));

    const engine::Handle<RaceButtonWeeklyChallenges> selected = m_raceButtons.at(static_cast<std::size_t>(p_index));
    for (const engine::Handle<RaceButtonWeeklyChallenges>& button : m_raceButtons) {
        button->SetSelectedRace(button == selected);
    }
    SelectedButton = selected->Get<engine::Button>();
    // Moving up from the next button or left from the prize button returns to the chosen race, so
    // both links must follow each change of selection.
    m_nextButton->Get<GamepadInputNav>()->GamepadUpClicked = SelectedButton;
    m_prizeButton->Get<GamepadInputNav>()->GamepadLeftClicked = SelectedButton;
}

void WeeklyChallengesView::OfferCallToAction() {
    const Popup* popup = CallToActionHandler::GetPopup(kCallToActionId);
    if (popup && popup->Status && popup->PopupWithAllInputsValid() && !popup->IsCoolingDown()) {
        // The cooldown starts before the popup opens. Fill comes here each time the screen appears
        // with one win missing, and the cooldown keeps the popup from returning every time.
        popup->StartCooldown();
        UIStateManager::ChangeStateToCallToActionPopup(kCallToActionId);
    }
}

void WeeklyChallengesView::AwardPrize() {
    const std::string& skin = Today().CurrentPrizeSkin();
    // A day without a prize skin awards nothing and opens no prize screen.
    if (skin.empty()) {
        return;
    }
    engine::LogInfo("Awarding Premium Skin: {}", skin);
    UserProfilePersistence& profile = UserProfilePersistence::Instance();
    profile.AddCarSkinToUserProfile(skin, true);
    // With all races won, Fill gets here on each visit. The mark kept per season limits the jump
    // to the prize screen to the first one.
    if (!profile.HasUserSeemChallengeUnlock(Today().SeasonId())) {
        // Set first: the prize screen reads it as it appears.
        StaticData::JustUnlockedChallengeSkin = true;
        UIStateManager::ChangeState(UIStates::WeeklyChallengesPrize);
        profile.SetChallengeUnlockAsSeem(Today().SeasonId());
        profile.CommitProfile();
    }
}

void WeeklyChallengesView::OnNextButtonClick() {
    if (std::exchange(m_alreadyClickedNext, true)) {
        return;
    }
    for (const engine::Handle<RaceButtonWeeklyChallenges>& button : m_raceButtons) {
        button->SetSelectedRace(false);
    }
    // Remembered so that the next OnEnable can give the focus back to this button.
    m_leftFrom = m_nextButton;
    UIStateManager::ChangeState(UIStates::OldUI);
}

void WeeklyChallengesView::OnRaceButtonClick() {
    const bool isCarLocked = UserProfilePersistence::Instance().GetLastChosenCar().empty();
    // The car test comes first, so a press without a chosen car does not use up the single start
    // that the guard allows.
    if (!isCarLocked && !std::exchange(m_alreadyClickedRace, true)) {
        LoadingManager::LoadChallengeRace(
            GameItemContainer::WorldTourInstance().GetRaceById(StaticData::ChallengeRaceToLoad));
    }
}

void WeeklyChallengesView::OnPrizeButtonClick() {
    m_leftFrom = m_prizeButton;
    UIStateManager::ChangeState(UIStates::WeeklyChallengesPrize);
}

void WeeklyChallengesView::OnBackButtonClick() {
    // m_leftFrom is not set here, so coming back from the main menu restores no button and the
    // focus goes to the selected race.
    UIStateManager::ChangeState(UIStates::MainMenu);
}

// Unlike the view above, no field is marked Required here, so code that starts using these handles
// has to allow for empty ones.
void WeeklyChallengesTestEnvironmentView::Describe(engine::Schema<WeeklyChallengesTestEnvironmentView>& p_schema) {
    using Self = WeeklyChallengesTestEnvironmentView;
    p_schema.Field("layout_group", &Self::m_layoutGroup);
    p_schema.Field("button_template", &Self::m_buttonTemplate);
    p_schema.Field("buttons", &Self::m_buttons);
    p_schema.Field("main_menu_view", &Self::m_mainMenuView);
}

}  // namespace velmora
