/*
 * Lets the player pick one of three strategy cards before a race, with the pilot's car in 3D
 * behind them. Enabling the view fills in the team and card texts, then starts a routine that
 * builds the car and selects the stored card two frame ends later. Presses and polled input both
 * end in SelectStrategyCard, which stores the index in StaticData::Marvek::SelectedCardIndex,
 * updates the descriptions and stats, and passes the index to the car controller. Going on or back
 * runs Leave, which blocks further input until the view is enabled again.
 */
#include "campaigns/driver/screens/MarvekStrategySelectionView.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekPilot.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/race/FormulaCarParts.h"
#include "campaigns/driver/race/MarvekF1CarModelComponentHandler.h"
#include "campaigns/driver/rankings/MarvekTeamImageController.h"
#include "campaigns/driver/screens/CareerScreens.h"
#include "core/flow/LoadingManager.h"
#include "core/input/InputSourceManager.h"
#include "core/sound/Sonvale.h"
#include "core/time/TimeManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "menus/cars/CarStatsComponent.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/views/TransformUtils.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {

namespace {

// Listed in card order: SelectStrategyCard indexes this array directly with the card index, after
// its own range check.
constexpr std::string_view kCardSounds[MarvekStrategySelectionView::kCardCount] = {
    "sfx_ui_buttonselect_racestrategy_tires", "sfx_ui_buttonselect_racestrategy_aerodynamic",
    "sfx_ui_buttonselect_racestrategy_fuel"};
// These indices must agree with the order of kCardSounds and of the controller's rotation angles,
// since the same number is used for all of them.
constexpr int kTyresCard = 0;
constexpr int kAerodynamicsCard = 1;
constexpr int kFuelCard = 2;

// Null when no pilot is chosen, so callers have to test the result before reading the car.
std::shared_ptr<CarModel> CarOfSelectedPilot() {
    const std::shared_ptr<MarvekPilot>& pilot = StaticData::Marvek::SelectedMarvekPilot;
    return pilot ? GameItemContainer::MarvekInstance().GetGameItem<CarModel>(CarIdOf(pilot->CarName)) : nullptr;
}

// The sound follows the engine era of the pilot's car. Without a car, or with another motor type,
// the race starts without it.
void PlayStartSound() {
    const std::shared_ptr<CarModel> car = CarOfSelectedPilot();
    if (!car) {
        return;
    }
    switch (car->MotorType) {
        case MotorType::FORMULA_1_FIRST_ERA:
            Sonvale::Play("sfx_ui_race_totalscoreshine_f1_firstera");
            break;
        case MotorType::FORMULA_1_SECOND_ERA:
            Sonvale::Play("sfx_ui_race_totalscoreshine_f1_secondera");
            break;
        case MotorType::FORMULA_1_THIRD_ERA:
            Sonvale::Play("sfx_ui_race_totalscoreshine_f1_thirdera");
            break;
        default:
            break;
    }
}

// The text lists are optional in the schema, so a list shorter than the number of cards, or one
// with an empty handle in it, is skipped. The index must not be negative, because only the upper
// end is tested.
void SetText(const std::vector<engine::Handle<engine::Text>>& p_texts, int p_index, std::string_view p_key) {
    if (p_index < std::ssize(p_texts) && p_texts.at(static_cast<std::size_t>(p_index))) {
        p_texts.at(static_cast<std::size_t>(p_index))->SetText(TextLocalization::Localize(p_key));
    }
}

}  // namespace

// Both Init methods write the same m_animation, so one instance serves either the fuel flame or
// the speed flame. If the nitro node isn't found the handle becomes null and the play methods do
// nothing.
void MarvekStrategyNitroAnimationController::InitFuelAnimation(engine::Object& p_model) {
    const engine::Handle<engine::Object> nitro = p_model.Find("root/sub_root/nitro");
    m_animation = nitro ? nitro->Get<engine::ClipPlayer>() : nullptr;
}

void MarvekStrategyNitroAnimationController::InitSpeedAnimation(engine::Object& p_object) {
    m_animation = p_object.Get<engine::ClipPlayer>();
}

void MarvekStrategyNitroAnimationController::SetFuel(bool p_on) const {
    if (m_animation) {
        m_animation->Play(p_on ? m_nitro_in_fuel : m_nitroOutName);
    }
}

// This has no counterpart that plays an out clip; the car controller ends the speed effect by
// deactivating the aerodynamics object.
void MarvekStrategyNitroAnimationController::SetSpeed() const {
    if (m_animation) {
        m_animation->Play(m_nitro_in_speed);
    }
}

void MarvekStrategyCardsCarModelController::Describe(engine::Schema<MarvekStrategyCardsCarModelController>& p_schema) {
    using Self = MarvekStrategyCardsCarModelController;
    p_schema.Field("car_parent", &Self::m_carParent).Required();
    p_schema.Field("models_parent", &Self::m_modelsParent).Required();
    // Not required, so each use of m_aerodynamics tests the handle first.
    p_schema.Field("aerodynamics", &Self::m_aerodynamics);
}

// The model has to exist before its wheels and effects can be looked up, so InitializeCarModel
// runs first. The flag that lets Update work is raised last, and also when no car could be built;
// the wheel list is then empty and nothing turns.
void MarvekStrategyCardsCarModelController::Initialize() {
    m_modelsParent->SetActive(true);
    InitializeCarModel();
    if (m_carReference) {
        SetupWheelsForTurning(*m_carReference);
        SetupWheelVfx(*m_carReference);
    }
    m_wheelsSetupComplete = true;
}

void MarvekStrategyCardsCarModelController::InitializeCarModel() {
    for (const engine::Handle<engine::Object>& old : m_carParent->Children()) {
        engine::Destroy(*old);
    }
    // These refer to parts of the model just destroyed. Without clearing the list,
    // SetupWheelsForTurning would append the new wheels behind the old ones.
    m_carReference = nullptr;
    m_wheelTransformsToRotate.clear();
    m_steeringWheelAnimationController = nullptr;
    // Out of sight while the model settles, then into view.
    m_carParent->SetLocalPosition({0.0f, kHiddenHeight, 0.0f});
    // A move left over from an earlier hide or reveal would otherwise set the height of the new
    // car at the wrong moment.
    m_move.Stop();
    m_move = Start(MoveCarParentLater(kRevealDelaySeconds, 0.0f));
    const std::shared_ptr<CarModel> car = CarOfSelectedPilot();
    if (!car || !car->ModelPrefab()) {
        return;
    }
    m_carReference = engine::Instantiate(*car->ModelPrefab(), m_carParent);
    // The car sits at the origin of its parent, so moving the parent alone is enough to hide or
    // reveal it.
    m_carReference->SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_fuelAnimation.InitFuelAnimation(*m_carReference);
    if (m_aerodynamics) {
        m_speedAnimation.InitSpeedAnimation(*m_aerodynamics);
    }
    if (const auto handler = m_carReference->Get<MarvekF1CarModelComponentHandler>()) {
        handler->InitializeCarSelectionPilot(StaticData::Marvek::SelectedMarvekPilot);
    }
    // The new model takes over its parent's layer all the way down, so whatever selects objects by
    // layer treats the car like its parent.
    TransformUtils::ChangeLayersRecursively(*m_carReference, m_carParent->Layer());
}

// The front rims are collected one by one, while the rear wheels turn as a single node. A path the
// model doesn't have is left out, so a car with different parts still works with fewer turning
// wheels.
void MarvekStrategyCardsCarModelController::SetupWheelsForTurning(engine::Object& p_model) {
    for (const std::string_view path :
         {"root/sub_root/wheels_movable_front/Wheel_L/wheels_rim_L",
          "root/sub_root/wheels_movable_front/Wheel_R/wheels_rim_R", "root/sub_root/wheels_back"}) {
        if (const engine::Handle<engine::Object> wheel = p_model.Find(path)) {
            m_wheelTransformsToRotate.push_back(wheel);
        }
    }
}

void MarvekStrategyCardsCarModelController::SetupWheelVfx(engine::Object& p_model) {
    m_steeringWheelAnimationController = p_model.GetInChildren<MarvekSteeringWheelAnimationController>();
    if (m_steeringWheelAnimationController) {
        m_steeringWheelAnimationController->SetupTiresVfxForCarSelectionUse();
    }
}

// Wheels and spray run only while the tyres card is chosen. The angle is scaled by frame time to
// keep the speed even: at 900 degrees per second, a frame of 0.02 s turns each wheel by 18
// degrees.
void MarvekStrategyCardsCarModelController::Update() {
    if (!m_wheelsSetupComplete || m_cardIndex != kTyresCard) {
        return;
    }
    if (m_steeringWheelAnimationController) {
        m_steeringWheelAnimationController->TiresVfxUpdate(kSprayMenuSpeed);
    }
    const float degrees = kWheelDegreesPerSecond * TimeManager::deltaTime();
    for (const engine::Handle<engine::Object>& wheel : m_wheelTransformsToRotate) {
        if (wheel) {
            wheel->Rotate({degrees, 0.0f, 0.0f});
        }
    }
}

// The old card's effect is ended before the new one's begins. p_isFirst forces this even for an
// unchanged index: m_cardIndex survives OnDisable, so coming back with the fuel card still chosen
// would otherwise leave the newly built car without its flame. p_index must be 0 to 2, as the
// angle lookup throws outside that range.
void MarvekStrategyCardsCarModelController::OnCardSelected(int p_index, bool p_isFirst) {
    if (p_index != m_cardIndex || p_isFirst) {
        if (m_cardIndex == kFuelCard) {
            m_fuelAnimation.SetFuel(false);
        }
        if (m_cardIndex == kAerodynamicsCard && m_aerodynamics) {
            m_aerodynamics->SetActive(false);
        }
        m_cardIndex = p_index;
        if (p_index == kFuelCard) {
            m_fuelAnimation.SetFuel(true);
        }
        if (p_index == kAerodynamicsCard && m_aerodynamics) {
            m_aerodynamics->SetActive(true);
            m_speedAnimation.SetSpeed();
        }
    }
    // The parent of m_carParent is what turns, which keeps the rotation apart from the height
    // changes made on m_carParent itself.
    const engine::Handle<engine::Object> turntable = m_carParent->Parent();
    if (!turntable) {
        return;
    }
    // Two turns running together would both write the rotation. The new one starts from the
    // current rotation, so a quick change of cards carries on from where the car stands, for
    // example from -45 towards -110 degrees within 0.2 s.
    m_turn.Stop();
    m_turn =
        engine::TweenValue(*this, turntable->LocalRotation(),
                           engine::FromEuler(m_cardsRotationAngles.at(static_cast<std::size_t>(p_index))), kTurnSeconds,
                           [turntable](engine::Quat p_rotation) { turntable->SetLocalRotation(p_rotation); });
}

void MarvekStrategyCardsCarModelController::InvokeHideCarModel(float p_delay) {
    // A reveal still waiting would bring the car back over the next screen.
    m_move.Stop();
    m_move = Start(MoveCarParentLater(p_delay, kHiddenHeight));
}

// Adds up frame times and moves the parent on the first frame that reaches the delay. With frames
// of 0.04 s, a delay of 0.3 s ends after eight frames, at 0.32 s. While the frame time is zero the
// wait doesn't advance.
engine::Routine MarvekStrategyCardsCarModelController::MoveCarParentLater(float p_delay, float p_height) {
    float waited = 0.0f;
    while (waited < p_delay) {
        co_await engine::NextFrame();
        waited += TimeManager::deltaTime();
    }
    m_carParent->SetLocalPosition({0.0f, p_height, 0.0f});
}

// Stops both operations so that neither moves the car after the screen is gone, and drops the
// model with the handles into it. Lowering the flag keeps Update idle until Initialize has built a
// new car.
void MarvekStrategyCardsCarModelController::OnDisable() {
    m_move.Stop();
    m_turn.Stop();
    if (m_carParent) {
        for (const engine::Handle<engine::Object>& model : m_carParent->Children()) {
            engine::Destroy(*model);
        }
    }
    m_carReference = nullptr;
    m_wheelTransformsToRotate.clear();
    m_wheelsSetupComplete = false;
}

void MarvekStrategySelectionView::Describe(engine::Schema<MarvekStrategySelectionView>& p_schema) {
    using Self = MarvekStrategySelectionView;
    p_schema.Base<ViewController>();
    p_schema.Field("card_button_list", &Self::m_cardButtonList).Required();
    p_schema.Field("car_model_controller", &Self::m_carModelController).Required();
    p_schema.Field("card_description_list", &Self::m_cardDescriptionList).Required();
    p_schema.Field("car_stats_component", &Self::m_carStatsComponent).Required();
    p_schema.Field("team_logo", &Self::m_teamLogo).Required();
    p_schema.Field("team_title", &Self::m_teamTitle).Required();
    p_schema.Field("team_subtitle", &Self::m_teamSubtitle).Required();
    p_schema.Field("content_animation", &Self::m_contentAnimation);
    p_schema.Field("card_titles", &Self::m_cardTitles);
    p_schema.Field("card_taglines", &Self::m_cardTaglines);
    p_schema.Field("card_descriptions", &Self::m_cardDescriptions);
    p_schema.Method("OnStrategyButtonClick", &Self::OnStrategyButtonClick);
}

// Gives the view a starting button from the stored card, before SelectStrategyCard takes over. The
// lookup throws if the button list has no entry for that index.
void MarvekStrategySelectionView::OnCreate() {
    SelectedButton = m_cardButtonList.at(static_cast<std::size_t>(StaticData::Marvek::SelectedCardIndex));
}

void MarvekStrategySelectionView::OnEnable() {
    // Raised on each showing, not just the first: it keeps the automatic selection silent, makes
    // the car controller apply the card anew, and stops a press on the stored card from starting
    // the race before that card has been shown.
    m_firstSetUp = true;
    m_isLeaving = false;
    m_inputDelay.Restart();
    const std::shared_ptr<MarvekPilot>& pilot = StaticData::Marvek::SelectedMarvekPilot;
    const std::string team = pilot ? pilot->Team : std::string();
    const std::shared_ptr<engine::Texture> badge = MarvekTeamImageController::GetMarvekTeamSprite(team);
    m_teamLogo->SetTexture(badge);
    // Without a badge the image is hidden instead of being drawn with no texture.
    m_teamLogo->GetObject().SetActive(badge != nullptr);
    m_teamTitle->SetText(TextLocalization::Localize(team));
    m_teamSubtitle->SetText(TextLocalization::Localize(team + "_motto"));
    for (int index = 0; index < kCardCount; ++index) {
        // When there is no card for an index, its texts keep what they showed before.
        if (const auto card = MarvekUpgradeApplier::GetCard(index)) {
            SetText(m_cardTitles, index, card->CardTitleKey);
            SetText(m_cardTaglines, index, card->CardTaglineKey);
            SetText(m_cardDescriptions, index, card->CardDescriptionKey);
        }
    }
    Start(ShowCar());
}

// Initialize must come before the selection, because OnCardSelected plays clips on the model built
// there. The stored index is read after the wait, so a card pressed in the meantime is kept.
engine::Routine MarvekStrategySelectionView::ShowCar() {
    PlayInOutAnimation(true);
    m_carModelController->Initialize();
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    SelectStrategyCard(StaticData::Marvek::SelectedCardIndex);
}

void MarvekStrategySelectionView::PlayInOutAnimation(bool p_enter) const {
    if (m_contentAnimation) {
        m_contentAnimation->Play(p_enter ? "select_car_in_marvek" : "select_car_in_opposite");
    }
}

void MarvekStrategySelectionView::OnStrategyButtonClick(int p_index) {
    if (!TakesInput() || m_isLeaving) {
        return;
    }
    // With card 1 stored, a press on 1 goes on to the race and a press on 2 selects card 2.
    if (p_index == StaticData::Marvek::SelectedCardIndex && !m_firstSetUp) {
        OnNextButtonClick();
    } else {
        SelectStrategyCard(p_index);
    }
}

void MarvekStrategySelectionView::SelectStrategyCard(int p_index) {
    if (p_index < 0 || p_index >= kCardCount) {
        return;
    }
    for (int index = 0; index < std::ssize(m_cardDescriptionList); ++index) {
        m_cardDescriptionList.at(static_cast<std::size_t>(index))->SetActive(index == p_index);
    }
    // Stored at once, since Update steps from this value and OnStrategyButtonClick compares the
    // next press with it.
    StaticData::Marvek::SelectedCardIndex = p_index;
    if (const auto card = MarvekUpgradeApplier::GetCard(p_index)) {
        std::vector<double> values;
        // Takes just the numbers out of the card's upgrades, in the card's own order, for the
        // stats display.
        std::ranges::transform(card->UpgradeNumbers, std::back_inserter(values), &UpgradeCardValues::Value);
        const std::shared_ptr<MarvekPilot>& pilot = StaticData::Marvek::SelectedMarvekPilot;
        m_carStatsComponent->OnStrategyCardClick(values, pilot ? CarIdOf(pilot->CarName) : "");
    }
    if (!m_firstSetUp) {
        Sonvale::Play(kCardSounds[p_index]);
    }
    SelectedButton = m_cardButtonList.at(static_cast<std::size_t>(p_index));
    // The controller needs the flag as it was for this selection, so it is cleared only after this
    // call.
    m_carModelController->OnCardSelected(p_index, m_firstSetUp);
    m_firstSetUp = false;
    SelectedButton->Select();
}

// Records what is about to be raced before the scene changes. In career mode that is the current
// event and its index, and the lookup throws if the index lies outside the chapter's races. In
// other modes a current championship is marked as played, and the profile is committed only when
// that mark changes.
void MarvekStrategySelectionView::OnNextButtonClick() {
    if (!TakesInput() || m_isLeaving) {
        return;
    }
    if (StaticData::SelectedGameMode() == GameModeType::MarvekCareer) {
        const MarvekCareerGameModeData& career = CareerScreens::Career();
        StaticData::Marvek::LastPlayedRaceEvent =
            CareerScreens::RacesOfCurrentChapter().at(static_cast<std::size_t>(career.CurrentEvent));
        StaticData::Marvek::LastEventPlayedIndex = career.CurrentEvent;
    } else if (const auto championship = MarvekChampionshipSaveData::Current();
               championship && !championship->HasPlayed) {
        championship->HasPlayed = true;
        // Stored at once: a game closed before the race ends must remember it too.
        UserProfilePersistence::Instance().CommitProfile();
    }
    PlayStartSound();
    Leave();
    LoadingManager::LoadScene(EProjectScene::Game, 0.0f, false);
}

// The chosen card stays stored, so it is selected again when this view is next enabled.
void MarvekStrategySelectionView::OnBackButtonClick() {
    if (m_isLeaving) {
        return;
    }
    Leave();
    UIStateManager::ChangeState(StaticData::SelectedGameMode() == GameModeType::MarvekChampionship
                                    ? UIStates::MarvekChampionshipTrackSelection
                                    : UIStates::MarvekCareerTrackSelection);
}

// The flag goes up first and turns away presses, Back and polled input, so a second press can't
// load the scene or change the state twice. The car is hidden 0.1 s later, while the content plays
// its closing clip.
void MarvekStrategySelectionView::Leave() {
    m_isLeaving = true;
    PlayInOutAnimation(false);
    m_carModelController->InvokeHideCarModel(kHideCarDelay);
}

// Polls the current input source, but not while leaving, under a popup or within the input delay.
// Confirm wins if several buttons are pressed in one frame. Stepping calls SelectStrategyCard
// directly, so it can't start the race the way a second press on a card does.
void MarvekStrategySelectionView::Update() {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    if (!input || m_isLeaving || !TakesInput() || UIStateManager::GetTopActiveLayer() == UILayers::Popup ||
        !m_inputDelay.IsOver()) {
        return;
    }
    const int current = StaticData::Marvek::SelectedCardIndex;
    bool handled = true;
    if (input->WasConfirmButtonPressedThisFrame()) {
        OnNextButtonClick();
    } else if (input->WasLeftButtonPressedThisFrame() || input->WasLeftBumperButtonPressedThisFrame() ||
               input->WasUpButtonPressedThisFrame()) {
        // The cards stand in a column, so up and down step through them as left and right do.
        SelectStrategyCard((current + kCardCount - 1) % kCardCount);
    } else if (input->WasRightButtonPressedThisFrame() || input->WasRightBumperButtonPressedThisFrame() ||
               input->WasDownButtonPressedThisFrame()) {
        // Both directions wrap: from card 2 this gives 0, and the step back from card 0 gives (0 +
        // 3 - 1) % 3 = 2. Adding the count there keeps the remainder from going negative.
        SelectStrategyCard((current + 1) % kCardCount);
    } else {
        handled = false;
    }
    // Only a press that did something restarts the delay; idle frames let it run out.
    if (handled) {
        m_inputDelay.Restart();
    }
}

}  // namespace velmora
