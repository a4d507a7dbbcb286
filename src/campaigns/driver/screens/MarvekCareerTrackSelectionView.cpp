/*
 * Runs the career's chapter screen, a strip of race and story buttons with a panel for the
 * selected one. Enabling rebuilds the strip, and one frame later WaitAndSelect either moves on to
 * a story or chapter end that the last race brought, or selects a button. Each selection passes
 * through OnButtonSelect, which fills the panel and, for an open entry, stores the race index in
 * the career data that the title and the confirmation read later. The selection number ties late
 * sky animations to the selection that asked for them. Update fits and moves the strip each frame
 * and turns controller input into clicks.
 */
#include "campaigns/driver/screens/MarvekCareerTrackSelectionView.h"

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/marks/PradellsMarkEvents.h"
#include "campaigns/driver/screens/CareerScreens.h"
#include "campaigns/driver/screens/MarvekTrackPanelView.h"
#include "core/input/InputSourceManager.h"
#include "core/roots/GxMap.h"
#include "core/sound/Sonvale.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "road/sky/EnvironmentManager.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {

namespace {

constexpr float kShowDelaySeconds = 0.1f;
constexpr int kLastChapterIndex = 4;
// An index in the strip, where stories count too: a story button at 0 or 1 opens the first story,
// one further on the second.
constexpr int kLastChapterFirstButtonsOfFirstStory = 1;
// Compared with a race index from 0, so the races 0 to 2 still lead to the first story and race 3
// is the first to lead to the second.
constexpr int kLastChapterRacesBeforeSecondStory = 2;

// For the objects that the scene may leave out, where the handle can be null.
void SetActive(const engine::Handle<engine::Object>& p_object, bool p_active) {
    if (p_object) {
        p_object->SetActive(p_active);
    }
}

bool AreAllMarksAchieved(const RaceTimelineEvent& p_race) {
    // An empty mark counts as achieved, and so does a race without any marks.
    return std::ranges::all_of(p_race.PradellsMarkEvents, [](const auto& p_mark) {
        return !p_mark || UserProfilePersistence::Instance().HasAchievedTheMark(p_mark->UniqueID);
    });
}

std::string WithBlanksForBreaks(std::string p_text) {
    std::ranges::replace(p_text, '\n', ' ');
    return p_text;
}

}  // namespace

// Puts a story button right after each race that has a splash, carrying that race's index. Three
// races with a splash after the second give race 0, race 1, story 1, race 2, so positions in the
// strip and race indexes part ways after the first story.
std::vector<CareerStripEntry> BuildCareerStrip(const std::vector<std::shared_ptr<RaceTimelineEvent>>& p_races) {
    std::vector<CareerStripEntry> strip;
    for (int race = 0; race < std::ssize(p_races); ++race) {
        strip.push_back({.IsNarrative = false, .RaceIndex = race});
        if (p_races.at(static_cast<std::size_t>(race))->HasSplashAfterRace) {
            strip.push_back({.IsNarrative = true, .RaceIndex = race});
        }
    }
    return strip;
}

// Chapters before the last have one story, found under the chapter's own index. In the last
// chapter button 1 gives splash 4 and button 5 gives splash 5.
int NarrativeSplashIndex(int p_chapterIndex, int p_buttonIndex) {
    if (p_chapterIndex < kLastChapterIndex) {
        return p_chapterIndex;
    }
    return p_buttonIndex <= kLastChapterFirstButtonsOfFirstStory ? kLastChapterIndex : kLastChapterIndex + 1;
}

// Answers the same question as NarrativeSplashIndex but from the race just played, so it takes a
// race index and not a place in the strip.
int SplashIndexAfterRace(int p_chapterIndex, int p_raceIndex) {
    return p_chapterIndex == kLastChapterIndex && p_raceIndex > kLastChapterRacesBeforeSecondStory
               ? kLastChapterIndex + 1
               : p_chapterIndex;
}

void MarvekCareerTrackSelectionView::Describe(engine::Schema<MarvekCareerTrackSelectionView>& p_schema) {
    using Self = MarvekCareerTrackSelectionView;
    p_schema.Base<ViewController>();
    p_schema.Field("pradells_marks_texts", &Self::m_pradellsMarksTexts).Required();
    p_schema.Field("pradells_marks_checks", &Self::m_pradellsMarksChecks).Required();
    p_schema.Field("race_buttons", &Self::m_raceButtons).Required();
    // This field and the next are optional, so the code that uses them checks for null first.
    p_schema.Field("environment_background", &Self::m_environmentBackground);
    p_schema.Field("env_manager", &Self::m_envManager);
    p_schema.Field("panel_text", &Self::m_panelText).Required();
    p_schema.Field("title", &Self::m_title).Required();
    p_schema.Field("country_name", &Self::m_countryName).Required();
    p_schema.Field("race_number", &Self::m_raceNumber).Required();
    p_schema.Field("flag", &Self::m_flag).Required();
    p_schema.Field("title_bg", &Self::m_titleBg).Required();
    p_schema.Field("content_parent", &Self::m_contentParent).Required();
    p_schema.Field("minimap", &Self::m_minimap).Required();
    p_schema.Field("narrative_locked_text", &Self::m_narrativeLockedText).Required();
    p_schema.Field("track_panel_view", &Self::m_trackPanelView).Required();
    p_schema.Field("narrative_panel", &Self::m_narrativePanel).Required();
    p_schema.Field("race_objects", &Self::m_raceObjects).Required();
    p_schema.Field("locked_objects", &Self::m_lockedObjects).Required();
    p_schema.Field("unlocked_objects", &Self::m_unlockedObjects).Required();
    p_schema.Field("progress_button", &Self::m_progressButton).Required();
    p_schema.Method("OnStripButtonClick", &Self::OnStripButtonClick);
    p_schema.Method("OnProgressButtonClick", &Self::OnProgressButtonClick);
}

void MarvekCareerTrackSelectionView::OnCreate() {
    // -1 stands for a chapter in which no button has been clicked yet; InitializeTrackButtons then
    // picks one itself.
    m_selectedTrackIndexes.fill(-1);
}

void MarvekCareerTrackSelectionView::OnEnable() {
    // Keeps the press that opened this screen from also acting on it.
    m_inputDelay.Restart();
    // Reads the flag and clears it in one step, so the progress button gets the focus back only on
    // the first return after it was used.
    m_progressButtonSelected = std::exchange(m_leftByProgressButton, false);
    InitializeTrackButtons();
    const int chapter = CareerScreens::Career().CurrentChapterIndex();
    m_title->SetText(TextLocalization::Localize("marvek_subtitle_chapter_" + std::to_string(chapter + 1)));
    m_titleBg->SetColor(CareerScreens::ChapterColor(chapter));
    // FitStripToView does nothing while the width is unchanged, so the stored width is cleared to
    // make it fit the rebuilt strip. The buttons must be set up before this, because the fit uses
    // the strip's length and the selected index.
    m_stripViewWidth = 0.0f;
    FitStripToView();
    m_minimap->SetActive(false);
    Start(WaitAndSelect());
}

void MarvekCareerTrackSelectionView::OnDisable() {
    m_raceStrip.StopSliding();
    // Makes a sky animation that is still loading stale, so that it is dropped when it arrives.
    ++m_selectionNumber;
}

engine::Routine MarvekCareerTrackSelectionView::WaitAndSelect() {
    // The screen that a race brought is opened once this one's own showing is over: opened from within it, the
    // state change would leave this screen shown beneath the next one.
    co_await engine::NextFrame();
    // The splash is asked first, and the second call is skipped when it opens, so at most one
    // screen is brought up. A chapter end that is due as well is not lost: the timeline after the
    // splash asks for it again.
    if (CallSplashIfNeeded() || CallCongratulationsIfNeeded()) {
        co_return;
    }
    co_await engine::Seconds(kShowDelaySeconds);
    SetActive(m_environmentBackground, true);
    m_minimap->SetActive(true);
    // Fails for an empty strip, where index 0 has no entry.
    if (m_selectedButtonIndex < std::ssize(m_strip)) {
        OnButtonSelect(m_selectedButtonIndex);
        m_raceStrip.JumpTo(m_contentParent, m_selectedButtonIndex, static_cast<int>(m_strip.size()));
    }
    // Comes after OnButtonSelect, which gives the focus to the strip's button and would take it
    // away again.
    if (m_progressButtonSelected) {
        m_progressButton->Select();
    }
}

// Matches the scene's fixed row of buttons to the chapter's strip and decides which one starts
// selected. A button clicked earlier in this chapter wins; otherwise it is the last unlocked race.
// It also lifts the block that m_nextButtonSelected puts on clicks after a confirmation.
void MarvekCareerTrackSelectionView::InitializeTrackButtons() {
    m_nextButtonSelected = false;
    m_raceList = CareerScreens::RacesOfCurrentChapter();
    m_strip = BuildCareerStrip(m_raceList);
    const int chapter = CareerScreens::Career().CurrentChapterIndex();
    const int recorded = m_selectedTrackIndexes.at(static_cast<std::size_t>(chapter));
    int selected = 0;
    for (int index = 0; index < std::ssize(m_raceButtons); ++index) {
        MarvekTrackButtonManager& button = *m_raceButtons.at(static_cast<std::size_t>(index));
        // Buttons beyond the strip's end are hidden and skipped, since they have no entry to read.
        button.GetObject().SetActive(index < std::ssize(m_strip));
        if (index >= std::ssize(m_strip)) {
            continue;
        }
        const CareerStripEntry& entry = m_strip.at(static_cast<std::size_t>(index));
        const RaceTimelineEvent& race = *m_raceList.at(static_cast<std::size_t>(entry.RaceIndex));
        if (entry.IsNarrative) {
            button.SetupButtonBase(true, MarvekCareerSaveData::IsNarrativeSplashUnlocked(race.RaceName));
        } else {
            const bool isOpen = MarvekCareerSaveData::IsRaceUnlocked(race.RaceName);
            button.SetupButtonBase(false, isOpen);
            button.SetPradellsMark(AreAllMarksAchieved(race));
            // Turns a place from 1 into an index from 0: a win gives 0, and a race never finished
            // gives 98.
            button.SetTrophyIcon(CareerScreens::BestPositionOf(race.RaceName) - 1);
            button.SetUnlockedImage(race.RaceName);
            // Each later open race overwrites the earlier one. With races open at 0 and 1, an open
            // story at 2 and a locked race at 3, the result is 1, as stories are not considered.
            if (isOpen && recorded < 0) {
                selected = index;
            }
        }
    }
    // The recorded index is checked against the new strip, so one that no longer fits falls back
    // to the race found above.
    m_selectedButtonIndex = recorded >= 0 && recorded < std::ssize(m_strip) ? recorded : selected;
    if (m_selectedButtonIndex < std::ssize(m_raceButtons)) {
        SelectedButton = m_raceButtons.at(static_cast<std::size_t>(m_selectedButtonIndex))->Get<engine::Button>();
    }
}

// Opens the story that follows the last played race, once for each splash. It needs a last race
// that has a splash after it and whose story is unlocked, and a splash that the save does not yet
// mark as seen. In the last chapter a race at index 3 leads to splash 5.
bool MarvekCareerTrackSelectionView::CallSplashIfNeeded() {
    const std::shared_ptr<RaceTimelineEvent> last = StaticData::Marvek::LastPlayedRaceEvent;
    if (!last || !MarvekCareerSaveData::IsNarrativeSplashUnlocked(last->RaceName) || !last->HasSplashAfterRace) {
        return false;
    }
    MarvekCareerSaveData& save = *UserProfilePersistence::Instance().GetUserProfile()->MarvekCareerSaveData;
    const int splash =
        SplashIndexAfterRace(CareerScreens::Career().CurrentChapterIndex(), StaticData::Marvek::LastEventPlayedIndex);
    // A splash beyond the end of the saved list is not shown, which also keeps at() below within
    // range.
    if (splash >= std::ssize(save.AlreadySeenTheSplash) ||
        save.AlreadySeenTheSplash.at(static_cast<std::size_t>(splash))) {
        return false;
    }
    // Marked and committed before the state changes, so coming back to this screen does not open
    // the same story again.
    save.AlreadySeenTheSplash.at(static_cast<std::size_t>(splash)) = true;
    UserProfilePersistence::Instance().CommitProfile();
    UIStateManager::ChangeState(CareerScreens::SplashState(splash));
    return true;
}

bool MarvekCareerTrackSelectionView::CallCongratulationsIfNeeded() {
    if (!CareerScreens::IsChapterEndDue()) {
        return false;
    }
    CareerScreens::StartChapterEnd();
    return true;
}

void MarvekCareerTrackSelectionView::OnStripButtonClick(int p_buttonIndex) {
    if (p_buttonIndex < 0 || p_buttonIndex >= std::ssize(m_strip) || !TakesInput() || m_nextButtonSelected) {
        return;
    }
    Sonvale::Play("sfx_ui_buttonselect");
    // Kept for each chapter, so that the screen comes back to this button after a visit elsewhere.
    m_selectedTrackIndexes.at(static_cast<std::size_t>(CareerScreens::Career().CurrentChapterIndex())) = p_buttonIndex;
    m_progressButtonSelected = false;
    OnButtonSelect(p_buttonIndex);
}

// The one way by which a selection changes, used by clicks and by the first showing. The index
// must lie within the strip.
void MarvekCareerTrackSelectionView::OnButtonSelect(int p_buttonIndex) {
    // From here on, an animation asked for by the previous selection is ignored.
    ++m_selectionNumber;
    m_raceStrip.StartFollowing();
    // Stored before the panel is filled, because SetupScreen reads it to find the story of a
    // narrative button.
    m_selectedButtonIndex = p_buttonIndex;
    const MarvekTrackButtonManager& button = *m_raceButtons.at(static_cast<std::size_t>(p_buttonIndex));
    SelectedButton = button.Get<engine::Button>();
    SelectedButton->Select();
    const CareerStripEntry& entry = m_strip.at(static_cast<std::size_t>(p_buttonIndex));
    if (entry.IsNarrative) {
        SelectNarrative(entry.RaceIndex, !button.IsLockedButton());
    } else {
        SelectRace(entry.RaceIndex);
    }
}

// Shows a race in the panel. A locked race still reaches the shared race data and the track panel,
// but the method ends before the career's current event, the briefing, the flag and the marks,
// which keep the values of the last open entry.
void MarvekCareerTrackSelectionView::SelectRace(int p_raceIndex) {
    const std::shared_ptr<RaceTimelineEvent>& event = m_raceList.at(static_cast<std::size_t>(p_raceIndex));
    const std::shared_ptr<Race> race = CareerScreens::RaceItem(event->RaceName);
    const bool isOpen = MarvekCareerSaveData::IsRaceUnlocked(event->RaceName);
    StaticData::SetRace(race);
    m_trackPanelView->SelectCareerRace(race, isOpen);
    SetupScreen(false, isOpen);
    if (!isOpen) {
        return;
    }
    // Has to precede SetFlagInfo, which builds the race number from it, and is read again by
    // OnConfirmationAction.
    CareerScreens::Career().CurrentEvent = p_raceIndex;
    StaticData::Marvek::SelectedRaceEvent = event;
    m_panelText->SetText(
        WithBlanksForBreaks(TextLocalization::Localize(CareerScreens::BriefingKeyOf(event->RaceName))));
    SetFlagInfo(event->RaceName);
    UpdateBackgroundEnvironment();
    SetupPradellsMarks(*event);
}

// An open story borrows the flag, name and backdrop of the race it follows. SelectedRaceEvent is
// left alone here; only SelectRace sets it.
void MarvekCareerTrackSelectionView::SelectNarrative(int p_raceIndex, bool p_isOpen) {
    SetupScreen(true, p_isOpen);
    if (!p_isOpen) {
        return;
    }
    const std::shared_ptr<RaceTimelineEvent>& event = m_raceList.at(static_cast<std::size_t>(p_raceIndex));
    CareerScreens::Career().CurrentEvent = p_raceIndex;
    // UpdateBackgroundEnvironment takes its race from StaticData, so this must come first.
    StaticData::SetRace(CareerScreens::RaceItem(event->RaceName));
    SetFlagInfo(event->RaceName);
    UpdateBackgroundEnvironment();
}

// Switches the panel between its four cases. An open race shows the race and unlocked objects, a
// locked race the race and locked ones. An open story shows the narrative panel and the unlocked
// objects, a locked one the locked text and the locked objects.
void MarvekCareerTrackSelectionView::SetupScreen(bool p_isNarrative, bool p_isUnlocked) {
    const bool showsStory = p_isNarrative && p_isUnlocked;
    m_narrativePanel->SetActive(showsStory);
    if (showsStory) {
        // Kept in a member because OnNextButtonClick opens the splash by the same index.
        m_narrativeSplashIndex =
            NarrativeSplashIndex(CareerScreens::Career().CurrentChapterIndex(), m_selectedButtonIndex);
        int child = 0;
        for (const engine::Handle<engine::Object>& story : m_narrativePanel->Children()) {
            // The panel's children must stand in splash order: in the second chapter, index 1,
            // only the second child is shown.
            story->SetActive(child++ == m_narrativeSplashIndex);
        }
    }
    m_narrativeLockedText->SetActive(p_isNarrative && !p_isUnlocked);
    m_raceObjects->SetActive(!p_isNarrative);
    m_lockedObjects->SetActive(!p_isUnlocked);
    m_unlockedObjects->SetActive(p_isUnlocked);
}

void MarvekCareerTrackSelectionView::SetFlagInfo(const std::string& p_raceId) {
    const std::shared_ptr<engine::Texture> flag = FlagOfRace(p_raceId);
    m_flag->SetTexture(flag);
    // Without a texture the whole flag object is hidden, so no blank picture is left in its place.
    m_flag->GetObject().SetActive(flag != nullptr);
    const std::shared_ptr<Race> race = CareerScreens::RaceItem(p_raceId);
    // A race without an item falls back to its id as the key.
    m_countryName->SetText(engine::ToUpper(TextLocalization::Localize(race ? race->ItemName : p_raceId)));
    const int chapter = CareerScreens::Career().CurrentChapterIndex();
    const std::string raceText =
        engine::Format(TextLocalization::Localize("race_number_name"), CareerScreens::Career().CurrentEvent + 1);
    // The finished race text is put into a second one. Chapter index 0 with event 2 passes
    // "#006ABA", 1 and the text made for race 3.
    m_raceNumber->SetText(engine::Format(TextLocalization::Localize("chapter_race_number"),
                                         CareerScreens::ChapterColorText(chapter), chapter + 1, raceText));
}

// Changes the backdrop to the race held in StaticData. Without a manager, a race or cached data
// for it, the backdrop stays as it was.
void MarvekCareerTrackSelectionView::UpdateBackgroundEnvironment() {
    const std::shared_ptr<Race>& race = StaticData::GetRace();
    if (!m_envManager || !race) {
        return;
    }
    const std::shared_ptr<RaceUIData> backdrop = GxMap::GetCachedUIData(race->ItemId);
    if (!backdrop) {
        return;
    }
    // A clip that arrives once another button is selected, or the screen is gone, is not this race's any more.
    const int selection = m_selectionNumber;
    const auto playSky = [this, selection, animation = race->Animation](bool p_success,
                                                                        std::shared_ptr<engine::AnimationClip> p_clip) {
        if (selection != m_selectionNumber) {
            return;
        }
        if (p_success) {
            m_envManager->SetAnimation(std::move(p_clip));
        } else {
            // After a failure the sky keeps the animation it had.
            engine::LogError("[BonusRaceComponent] Something wrong with loading animation {}", animation);
        }
    };
    RaceUIData::GetAnimationClipFromBundle(race->Animation, {this, playSky});
    // The textures do not wait for the clip's callback, so the picture can change before its
    // animation does.
    m_envManager->SetBackground(backdrop->DayTexture, backdrop->NightTexture, backdrop->AlphaTexture);
}

// Fills the fixed rows of the panel with the race's marks. With three rows and two marks the third
// row is hidden, and an empty mark hides its row in the same way. The list of checks may be
// shorter than the list of texts; a row without one shows its text alone.
void MarvekCareerTrackSelectionView::SetupPradellsMarks(const RaceTimelineEvent& p_race) {
    for (int row = 0; row < std::ssize(m_pradellsMarksTexts); ++row) {
        const auto& marks = p_race.PradellsMarkEvents;
        const bool isUsed = row < std::ssize(marks) && marks.at(static_cast<std::size_t>(row));
        const engine::Handle<engine::Text>& text = m_pradellsMarksTexts.at(static_cast<std::size_t>(row));
        text->GetObject().SetActive(isUsed);
        const engine::Handle<engine::Object> check = row < std::ssize(m_pradellsMarksChecks)
                                                         ? m_pradellsMarksChecks.at(static_cast<std::size_t>(row))
                                                         : engine::Handle<engine::Object>();
        // A row that this race does not use must not keep the last race's words and check.
        SetActive(check, false);
        if (!isUsed) {
            continue;
        }
        const PradellsMarks::PradellsMarkEvent& mark = *marks.at(static_cast<std::size_t>(row));
        text->SetText(engine::ToUpper(TextLocalization::Localize(mark.LocalizationKey)));
        SetActive(check, UserProfilePersistence::Instance().HasAchievedTheMark(mark.UniqueID));
    }
}

// Acts on whatever has the focus: the progress button first, then the selected story or race.
// Locked entries are ignored.
void MarvekCareerTrackSelectionView::OnNextButtonClick() {
    if (!TakesInput() || m_nextButtonSelected) {
        return;
    }
    if (m_progressButtonSelected) {
        OnProgressButtonClick();
        return;
    }
    if (m_selectedButtonIndex >= std::ssize(m_strip)) {
        return;
    }
    const MarvekTrackButtonManager& button = *m_raceButtons.at(static_cast<std::size_t>(m_selectedButtonIndex));
    if (button.IsLockedButton()) {
        return;
    }
    if (button.IsNarrativeButton()) {
        // Blocks further clicks and presses until InitializeTrackButtons clears it, so that a
        // second press cannot confirm again while the screen changes.
        m_nextButtonSelected = true;
        Sonvale::Play("sfx_ui_entermenu");
        Leave(CareerScreens::SplashState(m_narrativeSplashIndex));
    } else {
        // The pilot and car have to be in the shared data before the next screen opens, so this
        // comes before Leave.
        OnConfirmationAction();
        Leave(UIStates::MarvekStrategyCardSelection);
    }
}

void MarvekCareerTrackSelectionView::OnConfirmationAction() {
    m_nextButtonSelected = true;
    Sonvale::Play("sfx_ui_entermenu");
    StaticData::Marvek::CareerAchievementPerfectStart = false;
    StaticData::Marvek::CareerAchievementGetAllCoins = false;
    // Relies on the current event being that of the selected race. This holds because only open
    // races get here, and SelectRace has stored the index for those.
    const RaceTimelineEvent& event = *m_raceList.at(static_cast<std::size_t>(CareerScreens::Career().CurrentEvent));
    const std::shared_ptr<MarvekPilot> pilot =
        MarvekReferences::Instance()->CareerPilotDataList->GetMarvekPilotByName(engine::EnumName(event.Pilot));
    // The event's pilot is looked up by the name of its enum value. If none is found, the car and
    // its colour stay as they were, but the selected pilot below becomes null.
    if (pilot) {
        StaticData::CarId = CarIdOf(pilot->CarName);
        StaticData::CarColorIndex = 0;
    }
    StaticData::Marvek::SelectedMarvekPilot = pilot;
}

void MarvekCareerTrackSelectionView::OnBackButtonClick() {
    Leave(UIStates::MarvekCareerSeasonSelection);
}

void MarvekCareerTrackSelectionView::OnProgressButtonClick() {
    if (!TakesInput()) {
        return;
    }
    // Read by OnEnable, which gives the focus back to this button when the screen is shown again.
    m_leftByProgressButton = true;
    Leave(UIStates::MarvekCareerChapterProgression);
}

void MarvekCareerTrackSelectionView::HideRaceScenery() {
    m_minimap->SetActive(false);
    SetActive(m_environmentBackground, false);
}

// The common way out of this screen: it makes pending sky animations stale and hides the minimap
// and the backdrop before the next state comes up.
void MarvekCareerTrackSelectionView::Leave(std::string_view p_state) {
    ++m_selectionNumber;
    HideRaceScenery();
    UIStateManager::ChangeState(p_state);
}

/// A strip whose buttons all fit spreads them over the whole view, as wide as the screen is; a longer one scrolls with
/// as many in view as fit.
void MarvekCareerTrackSelectionView::FitStripToView() {
    const engine::Handle<engine::Box> view = m_contentParent->GetObject().Parent()->Get<engine::Box>();
    const auto row = m_contentParent->Get<engine::Layout>();
    // Called each frame from Update, so it goes on only when the view's width differs from the one
    // last fitted.
    if (!view || !row || view->Size().x == m_stripViewWidth) {
        return;
    }
    m_stripViewWidth = view->Size().x;
    const int count = static_cast<int>(m_strip.size());
    m_raceStrip.FitButtonsIn(m_stripViewWidth);
    // The layout's own spacing is stored once, before the code below widens it. Read again later,
    // it would include the spread of the last fit and grow with each one.
    if (!m_stripSpacing) {
        m_stripSpacing = row->Spacing().x;
    }
    const engine::Vec2 spacing{*m_stripSpacing, 0.0f};
    // The plain spacing goes back in before Measure, so that the spare width is counted without an
    // earlier spread.
    row->SetSpacing(spacing);
    if (count > 1 && count <= m_raceStrip.ButtonsInView()) {
        const float spare = std::max(m_stripViewWidth - row->Measure(std::nullopt).x, 0.0f);
        // The spare width is shared among the gaps, one fewer than the buttons. A view of 1600
        // with four buttons that measure 1300 leaves 300, which adds 100 to each of three gaps. A
        // single button has no gap, hence the test for more than one.
        row->SetSpacing(spacing + engine::Vec2{spare / static_cast<float>(count - 1), 0.0f});
    }
    // Never narrower than the view, so a short strip still fills it.
    m_contentParent->SetSize({std::max(m_raceStrip.Width(count), m_stripViewWidth), m_contentParent->Size().y});
    // After a change of width the old scroll position no longer suits the selected button, so the
    // strip goes there at once.
    m_raceStrip.JumpTo(m_contentParent, m_selectedButtonIndex, count);
}

void MarvekCareerTrackSelectionView::UpdateParentPosition(int p_index) {
    m_raceStrip.Follow(*this, m_contentParent, p_index, static_cast<int>(m_strip.size()), kTweenMovementDuration);
}

void MarvekCareerTrackSelectionView::Update() {
    // The strip is fitted and moved before the input checks, so it keeps adjusting while a popup
    // is open or input is blocked.
    FitStripToView();
    UpdateParentPosition(m_selectedButtonIndex);
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    // The test for an empty strip also protects the steps below, which divide by the number of
    // entries.
    if (!input || m_nextButtonSelected || m_strip.empty() || !TakesInput() ||
        UIStateManager::GetTopActiveLayer() == UILayers::Popup || !m_inputDelay.IsOver()) {
        return;
    }
    const int count = static_cast<int>(m_strip.size());
    bool handled = true;
    if (input->WasConfirmButtonPressedThisFrame()) {
        OnNextButtonClick();
    } else if (input->WasLeftButtonPressedThisFrame() || input->WasLeftBumperButtonPressedThisFrame()) {
        // Adding the count before taking the remainder keeps the index from going negative. With
        // six entries, left from 0 gives (0 + 5) % 6 = 5, and right from 5 gives 0. Locked entries
        // are not skipped.
        m_raceButtons.at(static_cast<std::size_t>((m_selectedButtonIndex + count - 1) % count))
            ->Get<engine::Button>()
            ->Click();
    } else if (input->WasRightButtonPressedThisFrame() || input->WasRightBumperButtonPressedThisFrame()) {
        m_raceButtons.at(static_cast<std::size_t>((m_selectedButtonIndex + 1) % count))->Get<engine::Button>()->Click();
    } else if (input->WasUpButtonPressedThisFrame() || input->WasDownButtonPressedThisFrame()) {
        // Up and down do the same thing: they move the focus between the strip and the progress
        // button, and the strip keeps its selected entry meanwhile.
        m_progressButtonSelected = !m_progressButtonSelected;
        (m_progressButtonSelected ? m_progressButton : SelectedButton)->Select();
    } else {
        handled = false;
    }
    // Only a press that was used starts the delay again, so idle frames do not hold back the next
    // one.
    if (handled) {
        m_inputDelay.Restart();
    }
}

}  // namespace velmora
