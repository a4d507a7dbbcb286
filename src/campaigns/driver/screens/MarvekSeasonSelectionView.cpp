/*
 * Lets the player choose a career season by mouse, keys or pad, and shows how far the current
 * chapter has been completed. OnCreate marks which seasons are open, and the buttons' interactable
 * flag then serves as the record that the other methods consult. Clicks and key presses lead to
 * SelectSeason, which updates the highlight, background, briefing text and the career's
 * CurrentChapter that later screens read. Seasons count from 1 and chapters from 0, so conversions
 * between them add or subtract one. The progress view reads that same chapter and uses a shared
 * congratulation flag to decide where its button leads.
 */
#include "campaigns/driver/screens/MarvekSeasonSelectionView.h"

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/screens/CareerScreens.h"
#include "campaigns/driver/screens/MarvekBackgroundColor.h"
#include "core/flow/LoadingManager.h"
#include "core/input/InputSourceManager.h"
#include "core/sound/Sonvale.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {

namespace {

constexpr float kPreselectDelaySeconds = 0.1f;
constexpr float kCreditsDelaySeconds = 0.1f;

/// The whole part of a completion, so that 99.9 reads 99%.
std::string PercentText(float p_percentage) {
    return std::to_string(static_cast<int>(p_percentage)) + "%";
}

// Looks the save up through the current profile on each call, so no reference has to be kept. Both
// the profile and its career save must exist by then.
const MarvekCareerSaveData& CareerSave() {
    return *UserProfilePersistence::Instance().GetUserProfile()->MarvekCareerSaveData;
}

}  // namespace

void MarvekSeasonSelectionView::Describe(engine::Schema<MarvekSeasonSelectionView>& p_schema) {
    using Self = MarvekSeasonSelectionView;
    p_schema.Base<ViewController>();
    p_schema.Field("season_buttons", &Self::m_buttonsList).Required();
    p_schema.Field("percentage_by_season_text", &Self::m_percentageBySeasonText).Required();
    p_schema.Field("locks", &Self::m_locks);
    p_schema.Field("credits_button", &Self::m_creditsButton).Required();
    p_schema.Field("bottom_text", &Self::m_bottomText).Required();
    p_schema.Method("OnSeasonButtonClick", &Self::OnSeasonButtonClick);
    p_schema.Method("SelectSeason", &Self::SelectSeason);
    p_schema.Method("OpenMarvekCredits", &Self::OpenMarvekCredits);
}

void MarvekSeasonSelectionView::OnCreate() {
    // The loop stops at the shorter of kSeasonCount and the button list. The percentage and lock
    // lists may be shorter still and are checked separately.
    for (int index = 0; index < kSeasonCount && index < std::ssize(m_buttonsList); ++index) {
        const bool isOpen = MarvekCareerSaveData::HasFinishedSeason(index);
        m_buttonsList.at(static_cast<std::size_t>(index))->SetInteractable(isOpen);
        if (index < std::ssize(m_percentageBySeasonText)) {
            m_percentageBySeasonText.at(static_cast<std::size_t>(index))
                ->SetText(PercentText(MarvekCareerSaveData::GetSeasonPercentage(index)));
        }
        if (index < std::ssize(m_locks)) {
            m_locks.at(static_cast<std::size_t>(index))->SetActive(!isOpen);
        }
        if (isOpen) {
            // Ends as the highest open season, since later ones overwrite earlier ones: with
            // indexes 0, 1 and 2 open it becomes 3. If none is open, the initial value stays.
            m_lastSelectedSeason = index + 1;
        }
    }
}

// Needs m_lastSelectedSeason to name an existing button, because at() throws otherwise. The delay
// restarts so that the key press which opened the screen is not taken as a choice here.
void MarvekSeasonSelectionView::OnEnable() {
    m_inputDelay.Restart();
    m_isCreditsButtonSelected = false;
    m_isShowingCreditsButton = CareerSave().HasSeenMarvekCredits;
    m_creditsButton->GetObject().SetActive(m_isShowingCreditsButton);
    SelectedButton = m_buttonsList.at(static_cast<std::size_t>(m_lastSelectedSeason - 1));
    Start(WaitAndSelect());
}

engine::Routine MarvekSeasonSelectionView::WaitAndSelect() {
    co_await engine::Seconds(kPreselectDelaySeconds);
    // The season is read after the wait, not before it, so a season the player clicks in the
    // meantime is kept.
    SelectSeason(m_lastSelectedSeason);
}

// Takes a season from 1. A number outside the button list throws, so callers must check the range
// first or be sure of it.
bool MarvekSeasonSelectionView::IsOpen(int p_season) const {
    return m_buttonsList.at(static_cast<std::size_t>(p_season - 1))->IsInteractable();
}

// The one place where the highlighted season changes. Season 3, for example, sets background
// colour 3, chapter 2 and the text "marvek_briefing_chapter_3_nocolor". Choosing the current
// season again is allowed and is how the focus returns from the credits button.
void MarvekSeasonSelectionView::SelectSeason(int p_season) {
    // The range tests come first because IsOpen would throw on a number outside the list.
    if (p_season < 1 || p_season > std::ssize(m_buttonsList) || !IsOpen(p_season)) {
        return;
    }
    Sonvale::Play("sfx_ui_buttonselect");
    StaticData::Marvek::LastPlayedRaceEvent = nullptr;
    MarvekBackgroundColor::UpdateColorOfInstance(static_cast<BgColor>(p_season));
    CareerScreens::Career().CurrentChapter = static_cast<CareerChapterNumber>(p_season - 1);
    m_lastSelectedSeason = p_season;
    m_isCreditsButtonSelected = false;
    SelectedButton = m_buttonsList.at(static_cast<std::size_t>(p_season - 1));
    SelectedButton->Select();
    m_bottomText->SetText(TextLocalization::Localize(engine::Format("marvek_briefing_chapter_{0}_nocolor", p_season)));
}

void MarvekSeasonSelectionView::OnSeasonButtonClick(int p_season) {
    if (!TakesInput()) {
        return;
    }
    // The first click on a season selects it and the second enters it. While the credits button
    // has the focus, a click on the current season only brings the focus back.
    if (p_season == m_lastSelectedSeason && !m_isCreditsButtonSelected) {
        OnNextButtonClick();
    } else {
        SelectSeason(p_season);
    }
}

void MarvekSeasonSelectionView::OnNextButtonClick() {
    if (!TakesInput()) {
        return;
    }
    Sonvale::Play("sfx_ui_entermenu");
    // Written again although SelectSeason sets it too, because the player can go on before the
    // delayed first selection has run.
    CareerScreens::Career().CurrentChapter = static_cast<CareerChapterNumber>(m_lastSelectedSeason - 1);
    UIStateManager::ChangeState(UIStates::MarvekCareerTrackSelection);
}

void MarvekSeasonSelectionView::OnBackButtonClick() {
    UIStateManager::ChangeState(UIStates::MarvekModeSelection);
}

void MarvekSeasonSelectionView::OpenMarvekCredits() {
    LoadingManager::LoadScene(EProjectScene::MarvekCareerEnding, kCreditsDelaySeconds, false);
}

void MarvekSeasonSelectionView::StepSeason(int p_step) {
    // Wraps around at both ends. With N seasons, a step of -1 from season 1 gives (0 - 1 + N) % N
    // + 1 = N, and a step of 1 from season N gives 1. Adding N keeps the left side from going
    // negative, since % in C++ keeps the sign.
    const int target = (m_lastSelectedSeason - 1 + p_step + kSeasonCount) % kSeasonCount + 1;
    // A locked target is not skipped over: the current season is selected again, which also takes
    // the focus off the credits button.
    SelectSeason(IsOpen(target) ? target : m_lastSelectedSeason);
}

// Reads keys and pad once per frame, and handles one press at most, with confirm ahead of the
// directions. It stands still while a popup is on top, so that the popup's presses do not move the
// seasons beneath it.
void MarvekSeasonSelectionView::Update() {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    if (!input || !TakesInput() || UIStateManager::GetTopActiveLayer() == UILayers::Popup || !m_inputDelay.IsOver()) {
        return;
    }
    bool handled = true;
    if (input->WasConfirmButtonPressedThisFrame()) {
        m_isCreditsButtonSelected ? OpenMarvekCredits() : OnNextButtonClick();
    } else if (input->WasLeftButtonPressedThisFrame() || input->WasLeftBumperButtonPressedThisFrame()) {
        StepSeason(-1);
    } else if (input->WasRightButtonPressedThisFrame() || input->WasRightBumperButtonPressedThisFrame()) {
        StepSeason(1);
    } else if ((input->WasUpButtonPressedThisFrame() || input->WasDownButtonPressedThisFrame()) &&
               m_isShowingCreditsButton) {
        if (m_isCreditsButtonSelected) {
            // Up and down both toggle between the credits button and the seasons.
            // m_lastSelectedSeason is untouched while the credits have the focus, so this returns
            // to the same season.
            SelectSeason(m_lastSelectedSeason);
        } else {
            m_isCreditsButtonSelected = true;
            m_creditsButton->Select();
        }
    } else {
        handled = false;
    }
    // Only a press that did something restarts the delay; an up or down press without a visible
    // credits button costs no waiting time.
    if (handled) {
        m_inputDelay.Restart();
    }
}

void MarvekCareerProgressView::Describe(engine::Schema<MarvekCareerProgressView>& p_schema) {
    using Self = MarvekCareerProgressView;
    p_schema.Base<ViewController>();
    p_schema.Field("chapter_images", &Self::m_chapterImages).Required();
    p_schema.Field("pradells_marks_count", &Self::m_pradellsMarksCount).Required();
    p_schema.Field("pradells_marks_total", &Self::m_pradellsMarksTotal).Required();
    p_schema.Field("trophy_marks_count", &Self::m_trophyMarksCount).Required();
    p_schema.Field("trophy_marks_total", &Self::m_trophyMarksTotal).Required();
    p_schema.Field("chapter_name", &Self::m_chapterName).Required();
    p_schema.Field("percentage_completed", &Self::m_percentageCompleted).Required();
    p_schema.Field("congratulations", &Self::m_congratulations);
    p_schema.Method("OnButtonClick", &Self::OnButtonClick);
}

void MarvekCareerProgressView::OnEnable() {
    ViewController::OnEnable();
    InitializeProgressData();
    if (m_congratulations) {
        m_congratulations->SetActive(StaticData::Marvek::IsCongratulations);
    }
    // The flag is only read here and stays set until OnButtonClick, which needs it to choose the
    // way out.
    if (StaticData::Marvek::IsCongratulations) {
        Sonvale::Play("sfx_ui_victory_1st_pradell_sting");
    }
}

// The chapter index counts from 0 and is shown plus one, so index 0 lights the first image and
// reads as chapter 1. The percentage is cut, not rounded, to agree with the season buttons.
void MarvekCareerProgressView::InitializeProgressData() {
    const int chapter = CareerScreens::Career().CurrentChapterIndex();
    for (int index = 0; index < std::ssize(m_chapterImages); ++index) {
        m_chapterImages.at(static_cast<std::size_t>(index))->SetActive(index == chapter);
    }
    m_chapterName->SetText(engine::Format(TextLocalization::Localize("chapter_number"), chapter + 1));
    m_percentageCompleted->SetText(
        engine::Format(TextLocalization::Localize("percentage_complete"),
                       static_cast<int>(MarvekCareerSaveData::GetSeasonPercentage(chapter))));
    m_trophyMarksCount->SetText(std::to_string(MarvekCareerSaveData::GetAllGoldTrophies(chapter)));
    m_trophyMarksTotal->SetText("/" + std::to_string(CareerScreens::Chapter(chapter).GetAllRacesEvent().size()));
    m_pradellsMarksCount->SetText(std::to_string(MarvekCareerSaveData::GetAllPradellsMarks(chapter)));
    m_pradellsMarksTotal->SetText("/" + std::to_string(MarvekCareerSaveData::GetTotalPradellsMarks(chapter)));
}

// Without the congratulation flag this returns to the track selection. With it, the player goes to
// the ending scene after a fifth place or better in the last played race of Chapter05, and
// otherwise to the season selection with sounds and music brought back.
void MarvekCareerProgressView::OnButtonClick() {
    if (!TakesInput()) {
        return;
    }
    if (!StaticData::Marvek::IsCongratulations) {
        UIStateManager::ChangeState(UIStates::MarvekCareerTrackSelection);
        return;
    }
    // Cleared before any of the exits below, so the next visit to this screen is an ordinary one.
    StaticData::Marvek::IsCongratulations = false;
    const std::shared_ptr<RaceTimelineEvent>& lastPlayed = StaticData::Marvek::LastPlayedRaceEvent;
    const bool isLastChapter = CareerScreens::Career().CurrentChapter == CareerChapterNumber::Chapter05;
    // The last played race may be null, since SelectSeason clears it, so it is tested before its
    // name is read.
    if (isLastChapter && lastPlayed && MarvekCareerSaveData::IsRaceFinishedInFifthOrBetter(lastPlayed->RaceName)) {
        LoadingManager::LoadScene(EProjectScene::MarvekCareerEnding, 0.0f, false);
        return;
    }
    CareerScreens::ReturnAllSounds();
    CareerScreens::PlayCampaignMusic();
    UIStateManager::ChangeState(UIStates::MarvekCareerSeasonSelection);
}

}  // namespace velmora
