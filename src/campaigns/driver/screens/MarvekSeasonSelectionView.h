#pragma once

#include <vector>

#include "ui/screens/InputDelay.h"
#include "ui/screens/ViewController.h"

namespace engine {
class Text;
}

namespace velmora {

/// The career's chapters, each open once the one before it was finished, and the button that replays the ending.
class MarvekSeasonSelectionView : public ViewController {
public:
    static constexpr int kSeasonCount = 5;

    static void Describe(engine::Schema<MarvekSeasonSelectionView>& p_schema);

    /// 1-based. A second press on the chosen chapter goes on to its races.
    void OnSeasonButtonClick(int p_season);
    void SelectSeason(int p_season);
    void OnNextButtonClick() override;
    void OnBackButtonClick() override;
    void OpenMarvekCredits();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    engine::Routine WaitAndSelect() override;

    bool IsOpen(int p_season) const;
    /// The nearest open chapter in that direction, or the current one when that is closed.
    void StepSeason(int p_step);

    std::vector<engine::Handle<engine::Button>> m_buttonsList;
    std::vector<engine::Handle<engine::Text>> m_percentageBySeasonText;
    /// Shown on each chapter that is still closed.
    std::vector<engine::Handle<engine::Object>> m_locks;
    engine::Handle<engine::Button> m_creditsButton;
    engine::Handle<engine::Text> m_bottomText;

    int m_lastSelectedSeason = 1;
    bool m_isCreditsButtonSelected = false;
    bool m_isShowingCreditsButton = false;
    InputDelay m_inputDelay;
};

/// A chapter's completion, trophies and marks; after its last race, a congratulation that leads on.
class MarvekCareerProgressView : public ViewController {
public:
    static void Describe(engine::Schema<MarvekCareerProgressView>& p_schema);

    void OnButtonClick();
    void OnNextButtonClick() override { OnButtonClick(); }
    void OnBackButtonClick() override { OnButtonClick(); }

private:
    void OnEnable() override;
    void InitializeProgressData();

    std::vector<engine::Handle<engine::Object>> m_chapterImages;
    engine::Handle<engine::Text> m_pradellsMarksCount;
    engine::Handle<engine::Text> m_pradellsMarksTotal;
    engine::Handle<engine::Text> m_trophyMarksCount;
    engine::Handle<engine::Text> m_trophyMarksTotal;
    engine::Handle<engine::Text> m_chapterName;
    engine::Handle<engine::Text> m_percentageCompleted;
    /// Shown only when the chapter has just been finished.
    engine::Handle<engine::Object> m_congratulations;
};

}  // namespace velmora
