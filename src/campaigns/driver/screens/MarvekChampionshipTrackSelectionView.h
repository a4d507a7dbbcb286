#pragma once

#include <string>
#include <vector>

#include "ui/screens/ViewController.h"

namespace engine {
class Text;
}

namespace velmora {

class MarvekRacerModelBinding;

/// The season: a button for each race (run, next, to come), the next race's name, and the standings of all twenty
/// drivers. It leads on to the race, back to the mode screen, or, through a popup, out of the season.
class MarvekChampionshipTrackSelectionView : public ViewController {
public:
    static void Describe(engine::Schema<MarvekChampionshipTrackSelectionView>& p_schema);

    void OnNextButtonClick() override;
    void OnBackButtonClick() override;
    void OnAbortButtonClick();
    void OnAbortConfirmation();
    void OnAbortCancel();

    const std::string& CurrentTrack() const { return m_currentTrack; }

private:
    void OnEnable() override;
    void InitializeTrackButtons();
    void ShowTotalScore();
    void SetTopInfo();

    std::vector<engine::Handle<engine::Object>> m_raceButtons;
    engine::Handle<engine::Object> m_rankingLayoutContent;
    engine::Handle<engine::Text> m_countryName;
    engine::Handle<engine::Text> m_difficultyName;
    engine::Handle<engine::Text> m_raceNumber;

    std::string m_currentTrack;
    int m_currentIndex = 0;
};

}  // namespace velmora
