#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "ui/screens/InputDelay.h"
#include "ui/screens/ViewController.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace velmora {

class CarStatsComponent;
class MarvekSteeringWheelAnimationController;

/// Plays a formula car's nitro clips: the fuel flame on the car, the speed flame on its wing.
class MarvekStrategyNitroAnimationController {
public:
    static constexpr std::string_view m_nitro_in_fuel = "marvek_nitro_in_fuel";
    static constexpr std::string_view m_nitro_in_speed = "marvek_nitro_in_speed";
    static constexpr std::string_view m_nitroOutName = "nitro_out";

    void InitFuelAnimation(engine::Object& p_model);
    void InitSpeedAnimation(engine::Object& p_object);
    void SetFuel(bool p_on) const;
    void SetSpeed() const;

private:
    engine::Handle<engine::ClipPlayer> m_animation;
};

/// The pilot's car behind the cards: it turns to each card and shows off what the card does.
class MarvekStrategyCardsCarModelController : public engine::Component {
public:
    static constexpr float kHiddenHeight = 10000.0f;
    static constexpr float kRevealDelaySeconds = 0.3f;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kWheelDegreesPerSecond = 900.0f;
    static constexpr float kSprayMenuSpeed = 50.0f;

    static void Describe(engine::Schema<MarvekStrategyCardsCarModelController>& p_schema);

    void Initialize();
    void OnCardSelected(int p_index, bool p_isFirst);
    /// Out of sight after that many seconds of game time, whatever was waiting to show it.
    void InvokeHideCarModel(float p_delay);

private:
    void Update() override;
    void OnDisable() override;
    void InitializeCarModel();
    void SetupWheelsForTurning(engine::Object& p_model);
    void SetupWheelVfx(engine::Object& p_model);
    engine::Routine MoveCarParentLater(float p_delay, float p_height);

    engine::Handle<engine::Object> m_carParent;
    engine::Handle<engine::Object> m_modelsParent;
    engine::Handle<engine::Object> m_aerodynamics;
    engine::Handle<engine::Object> m_carReference;
    std::array<engine::Vec3, 3> m_cardsRotationAngles{engine::Vec3(0.0f, 0.0f, 0.0f), engine::Vec3(0.0f, -45.0f, 0.0f),
                                                      engine::Vec3(0.0f, -110.0f, 0.0f)};
    std::vector<engine::Handle<engine::Object>> m_wheelTransformsToRotate;
    engine::Handle<MarvekSteeringWheelAnimationController> m_steeringWheelAnimationController;
    MarvekStrategyNitroAnimationController m_fuelAnimation;
    MarvekStrategyNitroAnimationController m_speedAnimation;
    int m_cardIndex = 0;
    bool m_wheelsSetupComplete = false;
    engine::Operation m_move;
    engine::Operation m_turn;
};

/// Before each race of the driver campaign: one of three strategy cards, shown on the pilot's car in 3D.
class MarvekStrategySelectionView : public ViewController {
public:
    static constexpr int kCardCount = 3;
    static constexpr float kHideCarDelay = 0.1f;  // seconds

    static void Describe(engine::Schema<MarvekStrategySelectionView>& p_schema);

    /// A press on the chosen card starts the race; on another it chooses that one.
    void OnStrategyButtonClick(int p_index);
    void SelectStrategyCard(int p_index);
    void OnNextButtonClick() override;
    void OnBackButtonClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    engine::Routine ShowCar();
    void PlayInOutAnimation(bool p_enter) const;
    void Leave();

    std::vector<engine::Handle<engine::Button>> m_cardButtonList;
    engine::Handle<MarvekStrategyCardsCarModelController> m_carModelController;
    std::vector<engine::Handle<engine::Object>> m_cardDescriptionList;
    engine::Handle<CarStatsComponent> m_carStatsComponent;
    engine::Handle<engine::Image> m_teamLogo;
    engine::Handle<engine::Text> m_teamTitle;
    engine::Handle<engine::Text> m_teamSubtitle;
    engine::Handle<engine::ClipPlayer> m_contentAnimation;
    /// The card buttons' texts, filled from the race's cards.
    std::vector<engine::Handle<engine::Text>> m_cardTitles;
    std::vector<engine::Handle<engine::Text>> m_cardTaglines;
    std::vector<engine::Handle<engine::Text>> m_cardDescriptions;
    bool m_firstSetUp = true;
    bool m_isLeaving = false;
    InputDelay m_inputDelay;
};

}  // namespace velmora
