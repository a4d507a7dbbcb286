#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaigns/driver/screens/DriverRaceStrip.h"
#include "engine/animation/Tween.h"
#include "ui/screens/InputDelay.h"
#include "ui/screens/ViewController.h"

namespace engine {
class Box;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace velmora {

class EnvironmentManager;
class MarvekTrackButtonManager;
class MarvekTrackPanelView;
struct RaceTimelineEvent;

/// A chapter's strip: one button for each race, and one for the story after each race that has one.
struct CareerStripEntry {
    bool IsNarrative = false;
    /// The race, or for a story the race that it follows.
    int RaceIndex = 0;
};

/// The strip of a chapter whose races say which of them a story follows.
std::vector<CareerStripEntry> BuildCareerStrip(const std::vector<std::shared_ptr<RaceTimelineEvent>>& p_races);
/// Which of the six splashes a story button opens: one for each of the first four chapters, two in the last.
int NarrativeSplashIndex(int p_chapterIndex, int p_buttonIndex);
/// Which splash a race unlocks on its return: the chapter's, or in the last chapter the second after race 2.
int SplashIndexAfterRace(int p_chapterIndex, int p_raceIndex);

/// The chapter screen of the career: its races and stories, and the selected race's panel, marks and sky.
class MarvekCareerTrackSelectionView : public ViewController {
public:
    static constexpr float kTweenMovementDuration = 0.2f;  // seconds
    static constexpr int kChapterCount = 5;

    static void Describe(engine::Schema<MarvekCareerTrackSelectionView>& p_schema);

    /// A press on a strip button selects it.
    void OnStripButtonClick(int p_buttonIndex);
    void OnNextButtonClick() override;
    void OnBackButtonClick() override;
    void OnProgressButtonClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    engine::Routine WaitAndSelect() override;

    void InitializeTrackButtons();
    /// Each answers whether it changed the screen.
    bool CallSplashIfNeeded();
    bool CallCongratulationsIfNeeded();
    void OnButtonSelect(int p_buttonIndex);
    void SelectRace(int p_raceIndex);
    void SelectNarrative(int p_raceIndex, bool p_isOpen);
    void SetupScreen(bool p_isNarrative, bool p_isUnlocked);
    void SetFlagInfo(const std::string& p_raceId);
    void UpdateBackgroundEnvironment();
    void SetupPradellsMarks(const RaceTimelineEvent& p_race);
    void OnConfirmationAction();
    /// Every frame: eases the strip towards the selection for a while after each new one.
    void UpdateParentPosition(int p_index);
    void FitStripToView();
    void HideRaceScenery();
    void Leave(std::string_view p_state);

    std::vector<engine::Handle<engine::Text>> m_pradellsMarksTexts;
    std::vector<engine::Handle<engine::Object>> m_pradellsMarksChecks;
    std::vector<engine::Handle<MarvekTrackButtonManager>> m_raceButtons;
    engine::Handle<engine::Object> m_environmentBackground;
    engine::Handle<EnvironmentManager> m_envManager;
    engine::Handle<engine::Text> m_panelText;
    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Text> m_countryName;
    engine::Handle<engine::Text> m_raceNumber;
    engine::Handle<engine::Image> m_flag;
    engine::Handle<engine::Graphic> m_titleBg;
    engine::Handle<engine::Box> m_contentParent;
    engine::Handle<engine::Object> m_minimap;
    engine::Handle<engine::Object> m_narrativeLockedText;
    engine::Handle<MarvekTrackPanelView> m_trackPanelView;
    engine::Handle<engine::Object> m_narrativePanel;
    engine::Handle<engine::Object> m_raceObjects;
    engine::Handle<engine::Object> m_lockedObjects;
    engine::Handle<engine::Object> m_unlockedObjects;
    engine::Handle<engine::Button> m_progressButton;

    std::vector<std::shared_ptr<RaceTimelineEvent>> m_raceList;
    std::vector<CareerStripEntry> m_strip;
    std::array<int, kChapterCount> m_selectedTrackIndexes{-1, -1, -1, -1, -1};
    int m_selectedButtonIndex = 0;
    int m_narrativeSplashIndex = 0;
    bool m_progressButtonSelected = false;
    bool m_leftByProgressButton = false;  // back from the progress screen, the focus returns to its button
    bool m_nextButtonSelected = false;
    InputDelay m_inputDelay;
    /// Counts the selections, so that a sky that arrives late for an earlier one is dropped.
    int m_selectionNumber = 0;
    float m_stripViewWidth = 0.0f;        // canvas units, as the strip was last fitted to
    std::optional<float> m_stripSpacing;  // as the content has it
    /// Six in view at first, and as many as fit once the view is measured.
    RaceStrip m_raceStrip{kDriverRaceStrip};
};

}  // namespace velmora
