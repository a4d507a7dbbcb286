#pragma once

#include <memory>
#include <vector>

#include "campaigns/driver/championship/MarvekChampionshipPilotDataList.h"
#include "ui/screens/InputDelay.h"
#include "ui/screens/ViewController.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace velmora {

class CarStatsComponent;
class MarvekF1CarModelComponentHandler;
struct MarvekPilot;

/// The teams of the chosen difficulty on a carousel of turning formula cars. The player picks a team and a helmet,
/// and confirming starts a new season in that car.
class MarvekChampionshipCarSelectionView : public ViewController {
public:
    /// Where the keys' and the pad's focus is: an arrow above, or back, helmet or next below.
    enum class ccUIStatus { TopLeft, TopRight, BottomLeft, BottomRight, BottomCentre };

    /// The carousel's spacing, in metres.
    static constexpr float CarDistance = 5.5f;
    /// How long the cars are kept out of sight while they are set out, and before the screen leaves.
    static constexpr float kPlaceCarsSeconds = 0.3f;
    static constexpr float kHideCarsSeconds = 0.1f;

    static void Describe(engine::Schema<MarvekChampionshipCarSelectionView>& p_schema);

    void OnLeftClicked();
    void OnRightClicked();
    /// The centre car's next helmet.
    void OnUpClicked();
    void OnBackButtonClick() override;
    void OnNextButtonClick() override;

    /// The list index of the team in the centre.
    int ChosenCar() const { return m_chosenCar; }
    bool IsCarSelected() const { return m_carSelected; }
    ccUIStatus GamepadSelectedButton() const { return m_gamepadSelectedButton; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDownClicked();
    /// Left and right move along the bottom row; above, they turn the carousel.
    void OnSideClicked(ccUIStatus p_arrow, int p_increment);
    void UpdateSelectedButton() const;
    /// The name of the helmet that the centre car wears, which is the one it will race in.
    void ShowHelmetName(const std::string& p_helmetId);
    engine::Routine TryPlaceAllCarsAtTheView();
    /// Hides the cars at once and leaves for the state a little later, as the screen slides out.
    engine::Routine InvokeNextState(std::string p_state);
    static void PlayClip(const engine::Handle<engine::ClipPlayer>& p_player, std::string_view p_clip);
    /// The clip of a locked or an open team, whenever the centre team's lock changes.
    void PlayLockedAnimation(bool p_unlocked);

    void InitializeCarModels();
    void UnloadCarModels();
    void IncrementCarSelection(int p_increment);
    void IncrementHelmetSelection(int p_increment);
    void UpdateCarPosition();
    void SetPlayerCar();
    void UpdateCarTeamInfo();
    void ShowLockState(bool p_unlocked);
    int CarCount() const { return static_cast<int>(m_teams.size()); }
    const std::vector<std::string>& HelmetsOf(const MarvekCarModelTeam& p_team) const;

    engine::Handle<engine::Object> m_carsTransform;
    engine::Handle<CarStatsComponent> m_barController;
    engine::Handle<engine::Image> m_teamLogo;
    engine::Handle<engine::Text> m_teamTitle;
    engine::Handle<engine::Text> m_teamSubtitle;
    engine::Handle<engine::Text> m_unlockCondition;
    /// Takes the motto's place while the team is locked.
    engine::Handle<engine::Object> m_unlockPanel;
    engine::Handle<engine::Object> m_nextButton;
    engine::Handle<engine::Object> m_nextButtonDisabled;
    engine::Handle<engine::Button> m_backButton;
    engine::Handle<engine::Button> m_leftArrow;
    engine::Handle<engine::Button> m_rightArrow;
    engine::Handle<engine::Button> m_helmetButton;
    engine::Handle<engine::Text> m_helmetName;
    /// The screen's way in and out.
    engine::Handle<engine::ClipPlayer> m_contentAnimation;
    /// The locked and the open look; a player of its own, so that a turn during the way in cuts nothing short.
    engine::Handle<engine::ClipPlayer> m_lockAnimation;
    float m_turnSeconds = 0.3f;

    std::shared_ptr<MarvekPilot> m_playerPilot;
    std::vector<MarvekCarModelTeam> m_teams;
    std::vector<bool> m_unlocked;
    std::vector<int> m_helmetIndexList;
    std::vector<engine::Handle<MarvekF1CarModelComponentHandler>> m_cars;
    std::vector<engine::Handle<engine::Object>> m_holders;
    std::vector<engine::Operation> m_moves;
    int m_selectedCarIndex = 0;
    int m_chosenCar = 0;
    bool m_carSelected = false;
    ccUIStatus m_gamepadSelectedButton = ccUIStatus::TopRight;
    /// Where the line of cars stands in view; it waits far above while the cars are set out.
    engine::Vec3 m_carsInView{0.0f};
    bool m_hasPlacedAllCarsAtTheView = false;
    bool m_lastTeamUnlocked = true;
    InputDelay m_inputDelay;
};

}  // namespace velmora
