/*
 * Runs the panels that follow a race: a badge with time and place, gamepad scrolling for a
 * ranking, the two-page base of a results screen and its career version. The base switches pages
 * and moves the focus with them, and offers helpers for scroll arrows and row collection that its
 * derived views use. The career view collects its rows in OnCreate; each OnEnable reads the race
 * from the game and fills badge, ranking, marks and labels before it opens page one. The game and
 * its player car must therefore still exist when the screen comes up.
 */
#include "campaigns/driver/results/MarvekResultsPanels.h"

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekPilot.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/marks/PradellsMarkEvents.h"
#include "campaigns/driver/rankings/MarvekRacerModelBinding.h"
#include "campaigns/driver/screens/CareerScreens.h"
#include "campaigns/driver/screens/MarvekTrackPanelView.h"
#include "core/roots/GxApplication.h"
#include "core/sound/Sonvale.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "race/input/GamepadListener.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavControl.h"
#include "ui/navigation/UINavControlGrid.h"

namespace velmora {

namespace {

constexpr int kPodiumBadges = 3;
constexpr int kOffPodiumBadge = 3;
constexpr int kOutOfFuelBadge = 4;
constexpr int kOutOfFuelPlace = 20;
constexpr float kStickDeadZone = 0.5f;

GameManager& Game() {
    return *GxApplication::Instance()->Game();
}

float PlayerTime() {
    return static_cast<float>(Game().GetPlayerCar()->LapTimes().TotalTime());
}

/// A driver's name as the table has it; a name that the table lacks is already the name.
std::string PilotName(const std::string& p_name) {
    return TextLocalization::Exists(p_name) ? TextLocalization::Localize(p_name) : p_name;
}

// Takes handles that a layout may leave unset and ignores those, so callers need no check of their
// own.
void SetActive(const engine::Handle<engine::Object>& p_object, bool p_active) {
    if (p_object) {
        p_object->SetActive(p_active);
    }
}

}  // namespace

void MarvekResultPositionTime::Describe(engine::Schema<MarvekResultPositionTime>& p_schema) {
    using Self = MarvekResultPositionTime;
    p_schema.Field("time", &Self::m_time).Required();
    p_schema.Field("position", &Self::m_position);
    p_schema.Field("out_of_fuel_tag", &Self::m_outOfFuelTag);
    p_schema.Field("new_record", &Self::m_newRecord);
}

// The record mark goes off first, because it may appear only after the delay in ShowNewRecord. A
// badge that owns an out-of-fuel tag counts as the out-of-fuel badge: it shows a fixed place and
// returns before the time and the record are handled.
void MarvekResultPositionTime::OnEnable() {
    SetActive(m_newRecord, false);
    if (m_outOfFuelTag) {
        SetOutOfFuelPodiumPosition();
        return;
    }
    m_time.Show(PlayerTime());
    if (Game().HasNewTimeRecord) {
        Start(ShowNewRecord());
    }
}

engine::Routine MarvekResultPositionTime::ShowNewRecord() {
    co_await engine::Seconds(kNewRecordDelay);
    SetActive(m_newRecord, true);
    Sonvale::Play("sfx_ui_newrecord");
}

void MarvekResultPositionTime::SetOffPodiumPosition(int p_position) const {
    if (m_position.Position) {
        m_position.Show(p_position);
    }
}

void MarvekResultPositionTime::SetOutOfFuelPodiumPosition() const {
    if (m_position.Position) {
        m_position.Show(kOutOfFuelPlace);
    }
}

void MarvekRankingScrollController::Describe(engine::Schema<MarvekRankingScrollController>& p_schema) {
    p_schema.Field("score_rect", &MarvekRankingScrollController::m_scoreRect).Required();
    p_schema.Field("scroller_speed", &MarvekRankingScrollController::m_scrollerSpeed);
}

// Position 1 is the top of the list and 0 the bottom. The step depends on frame time and speed,
// not on how far the stick is pushed past the dead zone: at speed 0.5 a frame of 0.02 s moves
// 0.01. From 0.995 that would pass the end, so the result is held at 1, and likewise at 0 below.
void MarvekRankingScrollController::Update() {
    if (!GamepadListener::HasGamepadConnected()) {
        return;
    }
    const float stick = engine::Input::GetPadAxis(engine::PadAxis::RightY);
    const float step = engine::Time::Delta() * m_scrollerSpeed;
    const float position = m_scoreRect->VerticalPosition();
    if (stick > kStickDeadZone) {
        m_scoreRect->SetVerticalPosition(position < 1.0f ? std::min(position + step, 1.0f) : 1.0f);
    }
    if (stick < -kStickDeadZone) {
        m_scoreRect->SetVerticalPosition(position > 0.0f ? std::max(position - step, 0.0f) : 0.0f);
    }
}

void MarvekResultsRewardsBase::Describe(engine::Schema<MarvekResultsRewardsBase>& p_schema) {
    using Self = MarvekResultsRewardsBase;
    p_schema.Field("next_button_regular", &Self::m_nextButtonRegular).Required();
    p_schema.Field("next_button_leave", &Self::m_nextButtonLeave).Required();
    p_schema.Field("ui_nav_context", &Self::m_uiNavContext).Required();
    p_schema.Field("nav_rows_screen_one", &Self::m_navRowsScreenOne).Required();
    p_schema.Field("nav_rows_screen_two", &Self::m_navRowsScreenTwo).Required();
    p_schema.Field("page_one", &Self::m_pageOne).Required();
    p_schema.Field("page_two", &Self::m_pageTwo).Required();
    p_schema.Method("OnNextButtonClick", &Self::OnNextButtonClick);
    p_schema.Method("OnBackButtonClick", &Self::OnBackButtonClick);
}

// Each page has its own navigation row and its own button to focus; both must change with the
// page, or the focus would stay on a control of the hidden one.
void MarvekResultsRewardsBase::OnNextButtonClick() {
    m_pageOne->SetActive(false);
    m_pageTwo->SetActive(true);
    ShowPage(m_navRowsScreenTwo, m_nextButtonLeave);
}

// Besides the back button, the results views call this at the end of OnEnable, so a screen that
// was left on page two opens on page one again.
void MarvekResultsRewardsBase::OnBackButtonClick() {
    m_pageTwo->SetActive(false);
    m_pageOne->SetActive(true);
    ShowPage(FirstPageRow(), m_nextButtonRegular);
}

void MarvekResultsRewardsBase::ShowPage(const std::vector<engine::Handle<UINavControl>>& p_row,
                                        engine::Handle<UINavControl> p_focus) {
    // Must be read before SetControls, which replaces the row and with it the active control.
    const engine::Handle<UINavControl> before = m_uiNavContext->ActiveControl();
    m_uiNavContext->SetControls({p_row});
    // A new row starts on its first control, and the grid only reports a move away from it: when that first
    // control is the one to focus, report the move from the other page here.
    const bool startsOnFocus = m_uiNavContext->ActiveControl() == p_focus;
    m_uiNavContext->SetActiveControl(p_focus);
    // Nothing is reported when no control was active before or the same one stays active, since no
    // move took place. The deactivation goes out first, so listeners let go of the old control
    // before they take up the new one.
    if (startsOnFocus && before && before != p_focus) {
        UINavControlGrid& grid = m_uiNavContext->ControlGrid();
        grid.OnControlDeactivation.Raise(*before);
        grid.OnControlActivation.Raise(*p_focus);
    }
}

// The margin stops an arrow from lingering when the list rests just short of its end. At 1 the top
// arrow is off, at 0 the bottom one.
void MarvekResultsRewardsBase::ShowArrows(const engine::Handle<engine::Object>& p_top,
                                          const engine::Handle<engine::Object>& p_bottom, float p_position) {
    SetActive(p_top, p_position < 1.0f - kArrowMargin);
    SetActive(p_bottom, p_position > kArrowMargin);
}

// Takes at most one row from each direct child, in child order, so index 0 is the row for place 1.
// Inactive rows are found too; a child without a row is skipped and takes up no index.
std::vector<engine::Handle<MarvekRacerModelBinding>> MarvekResultsRewardsBase::RowsBelow(
    const engine::Handle<engine::Object>& p_parent) {
    std::vector<engine::Handle<MarvekRacerModelBinding>> rows;
    for (const engine::Handle<engine::Object>& child : p_parent->Children()) {
        if (const auto row = child->GetInChildren<MarvekRacerModelBinding>(engine::Search::IncludeInactive)) {
            rows.push_back(row);
        }
    }
    return rows;
}

void MarvekCareerResultsRewardsView::Describe(engine::Schema<MarvekCareerResultsRewardsView>& p_schema) {
    using Self = MarvekCareerResultsRewardsView;
    p_schema.Base<MarvekResultsRewardsBase>();
    p_schema.Field("race_items_parent", &Self::m_raceItemsParent).Required();
    p_schema.Field("ranking_scroll", &Self::m_rankingScroll).Required();
    p_schema.Field("top_ranking_arrow", &Self::m_topRankingArrow);
    p_schema.Field("bottom_ranking_arrow", &Self::m_bottomRankingArrow);
    p_schema.Field("marks_checks", &Self::m_marksChecks).Required();
    p_schema.Field("marks_titles", &Self::m_marksTitles).Required();
    p_schema.Field("player_positions", &Self::m_playerPositions).Required();
    p_schema.Field("race_number", &Self::m_raceNumber).Required();
    p_schema.Field("country_name", &Self::m_countryName).Required();
    p_schema.Field("title", &Self::m_title).Required();
    p_schema.Field("flag", &Self::m_flag).Required();
    p_schema.Field("title_bg", &Self::m_titleBg).Required();
    p_schema.Field("ranking_bg", &Self::m_rankingBg);
    p_schema.Method("UpdateRankingScroll", &Self::UpdateRankingScroll);
}

void MarvekCareerResultsRewardsView::OnCreate() {
    m_marvekRacerModelBindingList = RowsBelow(m_raceItemsParent);
}

void MarvekCareerResultsRewardsView::OnEnable() {
    Game().NotifyResultsShown();
    const int position = Game().PlayerPosition();
    ShowBadge(position);
    FillRanking(position);
    ShowMarks();
    ShowLabels();
    m_rankingScroll->SetVerticalPosition(1.0f);
    OnBackButtonClick();
}

void MarvekCareerResultsRewardsView::Update() {
    // The arrows follow the list however it was moved: by the stick, the wheel or a drag.
    const float position = m_rankingScroll->VerticalPosition();
    // An exact comparison is enough: it only asks whether the list has moved since the arrows were
    // last updated.
    if (position != m_shownScrollPosition) {
        m_shownScrollPosition = position;
        UpdateRankingScroll({0.0f, position});
    }
}

// Places 1 to 3 use badges 0 to 2. Place 5 gives index 4 and so badge 3, with the number 5 written
// on it; place 0 gives index -1 and lands there too.
void MarvekCareerResultsRewardsView::ShowBadge(int p_position) {
    for (const engine::Handle<MarvekResultPositionTime>& badge : m_playerPositions) {
        badge->GetObject().SetActive(false);
    }
    // OnEnable puts the list at its top, where this arrow has no use; Update sets it again when
    // the position changes.
    SetActive(m_topRankingArrow, false);
    const int index = p_position - 1;
    const int badge = index >= 0 && index < kPodiumBadges ? index : kOffPodiumBadge;
    if (badge < std::ssize(m_playerPositions)) {
        const MarvekResultPositionTime& shown = *m_playerPositions.at(static_cast<std::size_t>(badge));
        shown.GetObject().SetActive(true);
        if (badge == kOffPodiumBadge) {
            shown.SetOffPodiumPosition(p_position);
        }
    }
}

void MarvekCareerResultsRewardsView::FillRanking(int p_position) {
    // Gives null for a place outside the table, so callers test the row instead of the index.
    const auto rowAt = [this](int p_index) -> MarvekRacerModelBinding* {
        return p_index >= 0 && p_index < std::ssize(m_marvekRacerModelBindingList)
                   ? m_marvekRacerModelBindingList.at(static_cast<std::size_t>(p_index)).Get()
                   : nullptr;
    };
    const std::shared_ptr<MarvekPilot>& player = StaticData::Marvek::SelectedMarvekPilot;
    if (MarvekRacerModelBinding* row = rowAt(p_position - 1)) {
        row->InitializePilotItemEndCareerRace(p_position, PilotName(player ? player->Name : std::string()),
                                              player ? player->Team : "", PlayerTime(), true);
    }
    const MarvekCareerPilotDataList& pilots = *MarvekReferences::Instance()->CareerPilotDataList;
    for (const engine::Handle<BaseCar>& car : Game().AllCars()) {
        if (!car) {
            continue;
        }
        // The race counts its places from 0, the ranking from 1.
        const int place = car->RacePosition() + 1;
        const std::shared_ptr<MarvekPilot> pilot = pilots.GetMarvekPilotByName(car->RacerName());
        MarvekRacerModelBinding* row = rowAt(place - 1);
        // The place test protects the row filled above: without it, a car in the player's place
        // could overwrite it with a row that has no time or highlight. Cars without a pilot in the
        // career list, or with a place beyond the table, fill no row.
        if (pilot && row && place != p_position) {
            row->InitializePilotItemEndCareerRace(place, PilotName(pilot->Name), pilot->Team, 0.0f, false);
        }
    }
}

// The title slots decide how much is shown: with three titles and two marks, slot 2 is hidden
// together with its check, and marks beyond the last title are dropped. Checks may be fewer than
// titles; a missing one becomes an empty handle, which SetActive ignores.
void MarvekCareerResultsRewardsView::ShowMarks() {
    const std::shared_ptr<RaceTimelineEvent> race = MarvekReferences::Instance()->GetCurrentCareerEvent();
    // The conditional yields a temporary list, whose life the reference extends to the end of the
    // method.
    const auto& marks = race ? race->PradellsMarkEvents : PradellsMarkList();
    for (int slot = 0; slot < std::ssize(m_marksTitles); ++slot) {
        const bool isUsed = slot < std::ssize(marks) && marks.at(static_cast<std::size_t>(slot));
        const engine::Handle<engine::Object> check =
            slot < std::ssize(m_marksChecks) ? m_marksChecks.at(static_cast<std::size_t>(slot)) : nullptr;
        m_marksTitles.at(static_cast<std::size_t>(slot))->GetObject().SetActive(isUsed);
        // Off before the early exit below, so an unused slot keeps no check from an earlier race.
        SetActive(check, false);
        if (!isUsed) {
            continue;
        }
        const PradellsMarks::PradellsMarkEvent& mark = *marks.at(static_cast<std::size_t>(slot));
        m_marksTitles.at(static_cast<std::size_t>(slot))->SetText(TextLocalization::Localize(mark.LocalizationKey));
        SetActive(check, mark.WasAchieved() || UserProfilePersistence::Instance().HasAchievedTheMark(mark.UniqueID));
    }
}

// Chapter and event count from 0 and are shown from 1: chapter 1 with event 2 reads as chapter 2,
// race 3. ChapterColor takes the index as it is, while the title key uses the number plus one.
void MarvekCareerResultsRewardsView::ShowLabels() {
    const MarvekCareerGameModeData& career = CareerScreens::Career();
    const int chapter = career.CurrentChapterIndex();
    const engine::Color color = CareerScreens::ChapterColor(chapter);
    m_title->SetText(TextLocalization::Localize("marvek_subtitle_chapter_" + std::to_string(chapter + 1)));
    m_titleBg->SetColor(color);
    if (m_rankingBg) {
        m_rankingBg->SetColor(color);
    }
    const std::shared_ptr<Race>& race = StaticData::GetRace();
    const std::string raceId = race ? race->ItemId : std::string();
    const std::shared_ptr<engine::Texture> flag = FlagOfRace(raceId);
    m_flag->SetTexture(flag);
    m_flag->GetObject().SetActive(flag != nullptr);
    m_countryName->SetText(engine::ToUpper(TextLocalization::Localize(race ? race->ItemName : raceId)));
    const std::string raceText =
        engine::Format(TextLocalization::Localize("race_number_name"), career.CurrentEvent + 1);
    m_raceNumber->SetText(
        engine::Format(TextLocalization::Localize("chapter_race_number"), "#00000", chapter + 1, raceText));
}

void MarvekCareerResultsRewardsView::UpdateRankingScroll(engine::Vec2 p_position) {
    ShowArrows(m_topRankingArrow, m_bottomRankingArrow, p_position.y);
}

}  // namespace velmora
