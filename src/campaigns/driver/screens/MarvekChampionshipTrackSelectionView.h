#pragma once

#include <string>
#include <vector>

#include "campaigns/driver/screens/DriverRaceStrip.h"
#include "engine/base/Math.h"
#include "ui/screens/ViewController.h"

namespace engine {
class Box;
class Graphic;
class Image;
class ScrollView;
class Text;
class Texture;
}  // namespace engine

namespace velmora {

class EnvironmentManager;
class MarvekRacerModelBinding;
class MarvekTrackPanelView;
struct MarvekChampionshipWeatherDatabase;

/// Shows a race's flag on the image, or hides the image when the race has none.
void ShowFlagOfRace(engine::Image& p_image, std::string_view p_raceId);

/// One race of the season's row: run (with its flag and the trophy of its best place), next (with its flag), or to
/// come (a race to come keeps its circuit to itself).
class MarvekChampionshipTrackImageManager : public engine::Component {
public:
    enum class TrackStatus { None, Past, Present, Future };
    enum class TrophyColor { Gold, Silver, Bronze, None };

    static void Describe(engine::Schema<MarvekChampionshipTrackImageManager>& p_schema);

    void Initialize(TrackStatus p_trackStatus, std::string_view p_raceId, TrophyColor p_trophyColor);
    /// The trophy of a best place from 1; any other place, the out-of-fuel 0 among them, has none.
    static TrophyColor TrophyOfBestPosition(int p_bestPosition);

private:
    void SetFlagImage(std::string_view p_raceId);
    void SetTrophyIcon(TrophyColor p_trophyColor);

    engine::Handle<engine::Object> m_pastParent;
    engine::Handle<engine::Object> m_presentParent;
    engine::Handle<engine::Object> m_futureParent;
    engine::Handle<engine::Image> m_pastFlagImage;
    engine::Handle<engine::Image> m_presentFlagImage;
    engine::Handle<engine::Object> m_goldTrophy;
    engine::Handle<engine::Object> m_silverTrophy;
    engine::Handle<engine::Object> m_bronzeTrophy;
};

/// A title bar in the colour of the season's difficulty: bronze, grey or gold.
class MarvekChampionshipTitle : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekChampionshipTitle>& p_schema);

private:
    void OnEnable() override;

    engine::Handle<engine::Graphic> m_bg;
    std::vector<std::string> m_colorHexKey{"#A26648", "#747C86", "#FEBB00"};
};

/// The season: a button for each race (run, next, to come), the next race's name, and the standings of all twenty
/// drivers. It leads on to the race, back to the mode screen, or, through a popup, out of the season.
class MarvekChampionshipTrackSelectionView : public ViewController {
public:
    /// How far up or down a press of the keys moves the standings, of their whole range.
    static constexpr float kKeyScrollStep = 0.25f;
    static constexpr float kMiniMapDelay = 0.1f;  // seconds

    static void Describe(engine::Schema<MarvekChampionshipTrackSelectionView>& p_schema);
    void Check(engine::CheckReport& p_report) const override;

    void OnNextButtonClick() override;
    void OnBackButtonClick() override;
    void OnAbortButtonClick();
    void OnAbortConfirmation();
    void OnAbortCancel();
    /// The standings' arrows: one above while rows lie above, one below while rows lie below.
    void UpdateRankingScroll(engine::Vec2 p_rectValue);
    void EnableMiniMap();

    const std::string& CurrentTrack() const { return m_currentTrack; }

private:
    struct DifficultyInfo {
        std::string DifficultyKey;
        std::string DifficultyHexColor;
        std::shared_ptr<engine::Texture> DifficultyIcon;
    };

    void OnEnable() override;
    void Update() override;
    engine::Routine EnableMiniMapLater();
    void InitializeTrackButtons();
    void ShowTotalScore();
    void UpdateParentPosition();
    void SetTopInfo();
    void UpdateBackgroundEnvironment();
    void HideBackground();
    const DifficultyInfo& SelectedDifficultyInfo() const;

    std::vector<engine::Handle<engine::Object>> m_raceButtons;
    engine::Handle<engine::Box> m_contentParent;
    RaceStrip m_raceStrip{kDriverRaceStrip};
    engine::Handle<engine::Object> m_rankingLayoutContent;
    engine::Handle<engine::ScrollView> m_rankingScroll;
    engine::Handle<engine::Object> m_topRankingArrow;
    engine::Handle<engine::Object> m_bottomRankingArrow;
    engine::Handle<engine::Text> m_countryName;
    engine::Handle<engine::Text> m_difficultyName;
    engine::Handle<engine::Text> m_raceNumber;
    engine::Handle<engine::Image> m_flag;
    engine::Handle<engine::Image> m_difficultyIcon;
    std::shared_ptr<engine::Texture> m_easyLogo;
    std::shared_ptr<engine::Texture> m_mediumLogo;
    std::shared_ptr<engine::Texture> m_hardLogo;
    engine::Handle<MarvekTrackPanelView> m_trackPanelView;
    engine::Handle<engine::Object> m_miniMap;
    /// The sky behind the screen, which previews the drawn weather.
    engine::Handle<engine::Object> m_environmentBackground;
    engine::Handle<EnvironmentManager> m_envManager;
    std::shared_ptr<MarvekChampionshipWeatherDatabase> m_weatherDatabase;
    /// Tells a sky that arrives late from the one that is wanted now.
    int m_previewNumber = 0;

    std::vector<DifficultyInfo> m_difficultyInfoList;
    std::string m_currentTrack;
    int m_currentIndex = 0;
    float m_shownScrollPosition = -1.0f;
};

}  // namespace velmora
