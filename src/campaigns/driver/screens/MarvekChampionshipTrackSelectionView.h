#pragma once

#include <string>
#include <vector>

#include "ui/screens/ViewController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace velmora {

class EnvironmentManager;
class MarvekRacerModelBinding;
class MarvekTrackPanelView;
struct MarvekChampionshipWeatherDatabase;

/// Shows a race's flag on the image, or hides the image when the race has none.
void ShowFlagOfRace(engine::Image& p_image, std::string_view p_raceId);

/// The season: a button for each race (run, next, to come), the next race's name, and the standings of all twenty
/// drivers. It leads on to the race, back to the mode screen, or, through a popup, out of the season.
class MarvekChampionshipTrackSelectionView : public ViewController {
public:
    static void Describe(engine::Schema<MarvekChampionshipTrackSelectionView>& p_schema);
    void Check(engine::CheckReport& p_report) const override;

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
    void UpdateBackgroundEnvironment();
    void HideBackground();

    std::vector<engine::Handle<engine::Object>> m_raceButtons;
    engine::Handle<engine::Object> m_rankingLayoutContent;
    engine::Handle<engine::Text> m_countryName;
    engine::Handle<engine::Text> m_difficultyName;
    engine::Handle<engine::Text> m_raceNumber;
    engine::Handle<engine::Image> m_flag;
    engine::Handle<MarvekTrackPanelView> m_trackPanelView;
    /// The sky behind the screen, which previews the drawn weather.
    engine::Handle<engine::Object> m_environmentBackground;
    engine::Handle<EnvironmentManager> m_envManager;
    std::shared_ptr<MarvekChampionshipWeatherDatabase> m_weatherDatabase;
    /// Tells a sky that arrives late from the one that is wanted now.
    int m_previewNumber = 0;

    std::string m_currentTrack;
    int m_currentIndex = 0;
};

}  // namespace velmora
