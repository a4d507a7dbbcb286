/*
 * Runs the car choice before a championship season: a ring of team cars, a helmet for each car and
 * a lock panel for cars not yet won. Enabling the screen rebuilds the cars out of sight, and a
 * routine brings them into view after a short wait. A turn changes the ring offset
 * m_selectedCarIndex, from which SetPlayerCar derives m_chosenCar, the index shared by the
 * parallel lists of teams, cars, holders and lock flags. Confirming sets m_carSelected, which
 * freezes the ring and the helmets until the next rebuild, and starts the season before the screen
 * changes.
 */
#include "campaigns/driver/screens/MarvekChampionshipCarSelectionView.h"

#include <algorithm>
#include <array>

#include "campaigns/driver/MarvekPilot.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/championship/MarvekUnlockTriggersManager.h"
#include "campaigns/driver/race/MarvekF1CarModelComponentHandler.h"
#include "campaigns/driver/rankings/MarvekTeamImageController.h"
#include "core/input/InputSourceManager.h"
#include "core/sound/Sonvale.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/cars/CarStatsComponent.h"
#include "progression/Lists.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/localization/TextLocalization.h"
#include "race/views/TransformUtils.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {

namespace {

/// Far above the studio, where the cars are out of its camera's sight.
constexpr engine::Vec3 kOutOfSight{0.0f, 10000.0f, 0.0f};
constexpr float kShowroomTurnDegrees = 215.0f;  // the nose towards the viewer, and a flank

const MarvekChampionshipPilotDataList& PilotList() {
    return *MarvekReferences::Instance()->ChampionshipPilotDataList;
}

// Looks the model up by comparing ItemId with the id that CarIdOf gives for the enum value.
// HelmetsOf and OnNextButtonClick take a null result as a car without helmets or engine sound.
std::shared_ptr<CarModel> ModelOf(MarvekCarModelsEnum p_car) {
    return Lists::FindBy(engine::Assets::Load<CarModelDataList>("MarvekCarModelDataList")->CarModels, &CarModel::ItemId,
                         CarIdOf(p_car));
}

// The result is a localization key, which ShowLockState localizes and puts in capitals. A rule
// outside the three championships is logged, and its error text takes the same path to the panel.
std::string_view CategoryOf(MarvekUnlockTriggersManager::Rule p_rule) {
    using Rule = MarvekUnlockTriggersManager::Rule;
    switch (p_rule) {
        case Rule::FinishEasyChampionship:
            return "pilot_category";
        case Rule::FinishMediumChampionship:
            return "challenger_category";
        case Rule::FinishHardChampionship:
            return "legend_category";
        default:
            engine::LogError("Unlock Rule error!");
            return "Unlock Rule error!";
    }
}

// An empty result means that there is no sting for this motor type; OnNextButtonClick tests for it
// and plays nothing.
std::string_view EngineStingOf(MotorType p_type) {
    switch (p_type) {
        case MotorType::FORMULA_1_FIRST_ERA:
            return "sfx_ui_race_totalscoreshine_f1_firstera";
        case MotorType::FORMULA_1_SECOND_ERA:
            return "sfx_ui_race_totalscoreshine_f1_secondera";
        case MotorType::FORMULA_1_THIRD_ERA:
            return "sfx_ui_race_totalscoreshine_f1_thirdera";
        default:
            return {};
    }
}

// Brings any value into 0..p_count-1, negative ones included. C++ keeps the sign in a remainder,
// so -1 of 5 gives -1, then -1 + 5 = 4, and the second remainder brings sums of 5 or more back
// into range. A count of zero or less gives 0 instead of a division by zero.
int Wrapped(int p_value, int p_count) {
    return p_count <= 0 ? 0 : ((p_value % p_count) + p_count) % p_count;
}

}  // namespace

// Ties the schema's names to the members. The handles without Required() may be empty and are
// tested before use: the bar controller in UpdateCarTeamInfo, the two clip players in PlayClip.
void MarvekChampionshipCarSelectionView::Describe(engine::Schema<MarvekChampionshipCarSelectionView>& p_schema) {
    using Self = MarvekChampionshipCarSelectionView;
    p_schema.Base<ViewController>();
    p_schema.Field("cars_transform", &Self::m_carsTransform).Required();
    p_schema.Field("bar_controller", &Self::m_barController);
    p_schema.Field("team_logo", &Self::m_teamLogo).Required();
    p_schema.Field("team_title", &Self::m_teamTitle).Required();
    p_schema.Field("team_subtitle", &Self::m_teamSubtitle).Required();
    p_schema.Field("unlock_condition", &Self::m_unlockCondition).Required();
    p_schema.Field("unlock_panel", &Self::m_unlockPanel).Required();
    p_schema.Field("next_button", &Self::m_nextButton).Required();
    p_schema.Field("next_button_disabled", &Self::m_nextButtonDisabled).Required();
    p_schema.Field("back_button", &Self::m_backButton).Required();
    p_schema.Field("left_arrow", &Self::m_leftArrow).Required();
    p_schema.Field("right_arrow", &Self::m_rightArrow).Required();
    p_schema.Field("helmet_button", &Self::m_helmetButton).Required();
    p_schema.Field("helmet_name", &Self::m_helmetName).Required();
    p_schema.Field("content_animation", &Self::m_contentAnimation);
    p_schema.Field("lock_animation", &Self::m_lockAnimation);
    p_schema.Field("turn_seconds", &Self::m_turnSeconds);
    p_schema.Method("OnLeftClicked", &Self::OnLeftClicked);
    p_schema.Method("OnRightClicked", &Self::OnRightClicked);
    p_schema.Method("OnUpClicked", &Self::OnUpClicked);
    p_schema.Method("OnBackButtonClick", &Self::OnBackButtonClick);
    p_schema.Method("OnNextButtonClick", &Self::OnNextButtonClick);
}

void MarvekChampionshipCarSelectionView::OnCreate() {
    // Keeps the place where the cars are in view. It has to be read before InitializeCarModels
    // moves the transform out of sight, or the cars would later be "brought back" to that far
    // point.
    m_carsInView = m_carsTransform->LocalPosition();
}

void MarvekChampionshipCarSelectionView::OnEnable() {
    // An offset of 0 puts the first team in the middle, whatever was chosen on an earlier visit;
    // the helmet choices do survive in m_helmetIndexList.
    m_selectedCarIndex = 0;
    // The screen comes in with the open look: the first team is always an open one.
    PlayLockedAnimation(true);
    InitializeCarModels();
    PlayClip(m_contentAnimation, "select_car_in_marvek");
    Start(TryPlaceAllCarsAtTheView());
    ViewController::OnEnable();
    // Set after the base class has done its own enabling, so that the focus chosen here is applied
    // last. Confirm on either arrow counts as next, so the player can accept the first car at
    // once.
    m_gamepadSelectedButton = ccUIStatus::TopRight;
    UpdateSelectedButton();
}

// Until this has run, turns still work but place the cars directly, because UpdateCarPosition
// slides them only once m_hasPlacedAllCarsAtTheView is set.
engine::Routine MarvekChampionshipCarSelectionView::TryPlaceAllCarsAtTheView() {
    co_await engine::Seconds(kPlaceCarsSeconds);
    if (!m_hasPlacedAllCarsAtTheView) {
        m_carsTransform->SetLocalPosition(m_carsInView);
        m_hasPlacedAllCarsAtTheView = true;
    }
    UpdateCarTeamInfo();
}

// Takes the state name by value, since the routine keeps running after its caller has returned and
// a view of the caller's temporary string would dangle. The first wait lets the cars stay for part
// of the closing clip; they then leave sight before the state changes.
engine::Routine MarvekChampionshipCarSelectionView::InvokeNextState(std::string p_state) {
    co_await engine::Seconds(kHideCarsSeconds);
    m_carsTransform->SetLocalPosition(kOutOfSight);
    co_await engine::Seconds(kPlaceCarsSeconds);
    UIStateManager::ChangeState(p_state);
}

void MarvekChampionshipCarSelectionView::PlayClip(const engine::Handle<engine::ClipPlayer>& p_player,
                                                  std::string_view p_clip) {
    if (p_player) {
        p_player->PlayForward(p_clip);
    }
}

void MarvekChampionshipCarSelectionView::OnDisable() {
    UnloadCarModels();
}

// Returns a reference to the model's own list. The static empty list gives the case without a
// model something that outlives the call.
const std::vector<std::string>& MarvekChampionshipCarSelectionView::HelmetsOf(const MarvekCarModelTeam& p_team) const {
    static const std::vector<std::string> kNone;
    const std::shared_ptr<CarModel> model = ModelOf(p_team.TeamCarModel);
    return model ? model->Helmets : kNone;
}

// Builds one holder with a car for each team, then places and selects through the same methods
// that a turn uses. The old cars go first, so a second call does not leave two sets in the scene.
void MarvekChampionshipCarSelectionView::InitializeCarModels() {
    UnloadCarModels();
    m_carSelected = false;
    m_hasPlacedAllCarsAtTheView = false;
    m_carsTransform->SetLocalPosition(kOutOfSight);
    m_teams = PilotList().GetOrderedMarvekCarModelTeam();
    const MarvekChampionshipSaveData& season = *MarvekChampionshipSaveData::Current();
    // StaticData gets the same pilot object as m_playerPilot, so the team and car that
    // SetPlayerCar later writes into it show there too without a new assignment.
    m_playerPilot = MarvekChampionshipSaveData::MakePlayerPilot(m_teams.front(), 0);
    StaticData::Marvek::SelectedMarvekPilot = m_playerPilot;
    StaticData::CarId = CarIdOf(m_playerPilot->CarName);
    // Each place of the list keeps the helmet that was last chosen there.
    m_helmetIndexList.resize(std::max(m_helmetIndexList.size(), m_teams.size()), 0);

    for (std::size_t index = 0; index < m_teams.size(); ++index) {
        const MarvekCarModelTeam& team = m_teams[index];
        engine::Object& holder = engine::Object::Create("car", m_carsTransform);
        holder.SetLayer(m_carsTransform->Layer());
        // The turn is set on the holder, which is also what slides, so the model keeps its own
        // transform beneath it.
        holder.SetLocalEuler({0.0f, kShowroomTurnDegrees, 0.0f});
        const std::shared_ptr<CarModel> model = ModelOf(team.TeamCarModel);
        engine::Handle<engine::Object> car = engine::Instantiate(*model->ModelPrefab(), holder);
        TransformUtils::ChangeLayersRecursively(*car, m_carsTransform->Layer());
        const engine::Handle<MarvekF1CarModelComponentHandler> handler = car->Get<MarvekF1CarModelComponentHandler>();
        // Each car carries a pilot of its own team, so that its helmets are looked up in its own model's list.
        handler->InitializeCarSelectionPilot(MarvekChampionshipSaveData::MakePlayerPilot(team, 0));
        // The lock state is read from the season once per rebuild. SetPlayerCar and
        // OnNextButtonClick go by this stored flag.
        const bool unlocked = season.IsCarUnlocked(team.TeamCarModel);
        handler->SetCarLocker(unlocked);
        m_unlocked.push_back(unlocked);
        m_cars.push_back(handler);
        m_holders.push_back(holder);
    }
    // One empty move per holder, needed before the selection below because UpdateCarPosition
    // indexes this list.
    m_moves.assign(m_holders.size(), {});
    // An increment of 0 selects without turning and without a sound: it fills in the chosen car,
    // the lock state, the texts and the remembered helmet.
    IncrementCarSelection(0);
    for (std::size_t index = 0; index < m_holders.size(); ++index) {
        m_moves[index].Stop();
    }
    // With a single car the selection above returns before placing anything, so this call is what
    // puts that car in the middle.
    UpdateCarPosition();
    UpdateCarTeamInfo();
}

// Can be called repeatedly, as the lists are empty afterwards. It runs both on disabling and at
// the start of a rebuild.
void MarvekChampionshipCarSelectionView::UnloadCarModels() {
    // The moves stop before the holders are destroyed, because their callbacks hold references to
    // those holders and would otherwise write to dead objects.
    for (engine::Operation& move : m_moves) {
        move.Stop();
    }
    for (const engine::Handle<engine::Object>& holder : m_holders) {
        if (holder) {
            engine::Destroy(*holder);
        }
    }
    m_moves.clear();
    m_holders.clear();
    m_cars.clear();
    m_unlocked.clear();
}

// Handles at most one press per frame, with confirm before the directions. Each handled press
// restarts the delay, and until that is over further input is ignored.
void MarvekChampionshipCarSelectionView::Update() {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    if (!input || !TakesInput() || !m_inputDelay.IsOver()) {
        return;
    }
    const auto handled = [this] { m_inputDelay.Restart(); };
    if (input->WasConfirmButtonPressedThisFrame()) {
        handled();
        if (m_gamepadSelectedButton == ccUIStatus::BottomLeft) {
            OnBackButtonClick();
        } else if (m_gamepadSelectedButton == ccUIStatus::BottomCentre) {
            OnUpClicked();
        } else {
            OnNextButtonClick();
        }
    } else if (input->WasLeftButtonPressedThisFrame() || input->WasLeftBumperButtonPressedThisFrame()) {
        handled();
        OnSideClicked(ccUIStatus::TopLeft, 1);
    } else if (input->WasRightButtonPressedThisFrame() || input->WasRightBumperButtonPressedThisFrame()) {
        handled();
        OnSideClicked(ccUIStatus::TopRight, -1);
    } else if (input->WasUpButtonPressedThisFrame()) {
        handled();
        OnUpClicked();
    } else if (input->WasDownButtonPressedThisFrame()) {
        handled();
        OnDownClicked();
    }
}

// On the bottom row left and right move the focus and leave the ring alone; elsewhere they turn
// the ring and focus the matching arrow. The bumpers take the same path.
void MarvekChampionshipCarSelectionView::OnSideClicked(ccUIStatus p_arrow, int p_increment) {
    // The bottom row from left to right, round and round; an increment of 1 is a press of left.
    static constexpr std::array kBottomRow{ccUIStatus::BottomLeft, ccUIStatus::BottomCentre, ccUIStatus::BottomRight};
    if (const auto* at = std::ranges::find(kBottomRow, m_gamepadSelectedButton); at != kBottomRow.end()) {
        // The increment is subtracted because left is +1 for the ring but one step down in the
        // row: from BottomCentre, 1 - 1 = 0 is BottomLeft, and from BottomLeft, 0 - 1 = -1 wraps
        // to 2, BottomRight.
        const int place = static_cast<int>(at - kBottomRow.begin()) - p_increment;
        m_gamepadSelectedButton =
            kBottomRow.at(static_cast<std::size_t>(Wrapped(place, static_cast<int>(kBottomRow.size()))));
        UpdateSelectedButton();
        return;
    }
    m_gamepadSelectedButton = p_arrow;
    UpdateSelectedButton();
    IncrementCarSelection(p_increment);
}

// Down switches between the arrows and the bottom row in both directions, since up is taken by the
// helmets. The centre has no arrow above it and goes to the right one.
void MarvekChampionshipCarSelectionView::OnDownClicked() {
    switch (m_gamepadSelectedButton) {
        case ccUIStatus::TopLeft:
            m_gamepadSelectedButton = ccUIStatus::BottomLeft;
            break;
        case ccUIStatus::TopRight:
            m_gamepadSelectedButton = ccUIStatus::BottomRight;
            break;
        case ccUIStatus::BottomLeft:
            m_gamepadSelectedButton = ccUIStatus::TopLeft;
            break;
        case ccUIStatus::BottomRight:
        case ccUIStatus::BottomCentre:
            m_gamepadSelectedButton = ccUIStatus::TopRight;
            break;
    }
    UpdateSelectedButton();
}

void MarvekChampionshipCarSelectionView::UpdateSelectedButton() const {
    // An arrow shows the focus while it is the way the carousel last turned; below, back or whichever next shows.
    const engine::Handle<engine::Object> next = m_nextButton->IsActiveSelf() ? m_nextButton : m_nextButtonDisabled;
    // The status value is used as the index, so this order has to match the numeric values of
    // ccUIStatus: left arrow, right arrow, back, next, helmet.
    const std::array<engine::Handle<engine::Button>, 5> targets{m_leftArrow, m_rightArrow, m_backButton,
                                                                next->Get<engine::Button>(), m_helmetButton};
    if (const engine::Handle<engine::Button> target = targets.at(static_cast<std::size_t>(m_gamepadSelectedButton))) {
        target->Select();
    }
}

// Unlike OnSideClicked, this turns the ring wherever the focus was, and takes the focus to the
// arrow.
void MarvekChampionshipCarSelectionView::OnLeftClicked() {
    m_gamepadSelectedButton = ccUIStatus::TopLeft;
    UpdateSelectedButton();
    IncrementCarSelection(1);
}

void MarvekChampionshipCarSelectionView::OnRightClicked() {
    m_gamepadSelectedButton = ccUIStatus::TopRight;
    UpdateSelectedButton();
    IncrementCarSelection(-1);
}

void MarvekChampionshipCarSelectionView::OnUpClicked() {
    IncrementHelmetSelection(1);
}

// Turns the ring by p_increment, where 1 is left and -1 is right; 0 refreshes the selection
// silently. Once a car is confirmed the ring no longer turns. A single car cannot turn either, but
// its team and lock state still have to be set.
void MarvekChampionshipCarSelectionView::IncrementCarSelection(int p_increment) {
    if (CarCount() <= 1 || m_carSelected) {
        if (CarCount() == 1) {
            SetPlayerCar();
        }
        return;
    }
    if (p_increment != 0) {
        Sonvale::Play("sfx_ui_buttonselect");
    }
    m_selectedCarIndex = Wrapped(m_selectedCarIndex + p_increment, CarCount());
    UpdateCarPosition();
    // Has to come before the helmet step, which reads the m_chosenCar set here. The 0 there puts
    // the car's remembered helmet back on.
    SetPlayerCar();
    IncrementHelmetSelection(0);
}

// Lays the cars out around the middle: the first half of the places runs to the right, the rest to
// the left. With five cars, places 0, 1 and 2 stand at 0, 1 and 2 times CarDistance, places 3 and
// 4 at -2 and -1 times.
void MarvekChampionshipCarSelectionView::UpdateCarPosition() {
    const int count = CarCount();
    for (int index = 0; index < count; ++index) {
        const int place = (index + m_selectedCarIndex) % count;
        const float x = place <= count / 2 ? CarDistance * static_cast<float>(place)
                                           : -CarDistance * static_cast<float>(count - place);
        engine::Object& holder = *m_holders[static_cast<std::size_t>(index)];
        const engine::Vec3 target{x, 0.0f, 0.0f};
        engine::Operation& move = m_moves[static_cast<std::size_t>(index)];
        // A turn may come while the last slide is still running. Stopping it keeps two moves from
        // pulling at one holder, and the new slide starts from wherever the car is now.
        move.Stop();
        // Only the cars that stay in sight slide; the others jump round behind the edges.
        const bool inSight = place == 0 || place == 1 || place == count - 1;
        // With five cars, a left turn takes the car at place 2 to place 3, from twice CarDistance
        // on the right to twice on the left; sliding would carry it across the whole view. A turn
        // time of zero or less makes all cars jump.
        if (!inSight || !m_hasPlacedAllCarsAtTheView || m_turnSeconds <= 0.0f) {
            holder.SetLocalPosition(target);
            continue;
        }
        move = engine::TweenValue(*this, holder.LocalPosition(), target, m_turnSeconds,
                                  [&holder](engine::Vec3 p_at) { holder.SetLocalPosition(p_at); });
    }
}

void MarvekChampionshipCarSelectionView::SetPlayerCar() {
    // Finds the car at place 0, whose index plus the offset is a multiple of the count. With five
    // cars and an offset of 2 this is 5 - 2 = 3, and (3 + 2) % 5 = 0; an offset of 0 gives 5,
    // wrapped to 0.
    m_chosenCar = Wrapped(CarCount() - m_selectedCarIndex, CarCount());
    const MarvekCarModelTeam& team = m_teams[static_cast<std::size_t>(m_chosenCar)];
    m_playerPilot->Team = team.PilotTeam;
    m_playerPilot->CarName = team.TeamCarModel;
    // Must be set before UpdateCarTeamInfo, which hands this id to the stat bars.
    StaticData::CarId = CarIdOf(team.TeamCarModel);
    ShowLockState(m_unlocked[static_cast<std::size_t>(m_chosenCar)]);
    UpdateCarTeamInfo();
}

// Steps the chosen car's helmet, round and round: with four helmets, 3 + 1 wraps to 0. The
// reference writes the new index into m_helmetIndexList, where OnNextButtonClick later finds it. A
// car without helmets keeps index 0 and leaves the shown name as it is.
void MarvekChampionshipCarSelectionView::IncrementHelmetSelection(int p_increment) {
    if (m_carSelected || m_teams.empty()) {
        return;
    }
    if (p_increment != 0) {
        Sonvale::Play("sfx_ui_buttonselect");
    }
    const auto chosen = static_cast<std::size_t>(m_chosenCar);
    const int helmets = static_cast<int>(HelmetsOf(m_teams[chosen]).size());
    int& helmet = m_helmetIndexList[chosen];
    helmet = Wrapped(helmet + p_increment, helmets);
    if (helmets > 0) {
        m_cars[chosen]->UpdateHelmetColor(helmet);
        // The name is read back from the pilot in the car, so the helmet has to be changed first.
        ShowHelmetName(m_cars[chosen]->MarvekPilotInCar()->HelmetColor);
    }
}

void MarvekChampionshipCarSelectionView::ShowHelmetName(const std::string& p_helmetId) {
    m_helmetName->SetText(TextLocalization::Localize("helmet_" + p_helmetId));
}

// Plays a clip only when the lock state differs from the last one shown, so turning between two
// open cars does not repeat the unlocking clip.
void MarvekChampionshipCarSelectionView::PlayLockedAnimation(bool p_unlocked) {
    if (p_unlocked == m_lastTeamUnlocked) {
        return;
    }
    m_lastTeamUnlocked = p_unlocked;
    PlayClip(m_lockAnimation, p_unlocked ? "select_car_disabled_opposite" : "select_car_disabled");
}

// Keeps exactly one of the two next buttons active, which UpdateSelectedButton relies on to find
// its target, and swaps the team's motto for the unlock panel when the car is locked.
void MarvekChampionshipCarSelectionView::ShowLockState(bool p_unlocked) {
    PlayLockedAnimation(p_unlocked);
    m_nextButton->SetActive(p_unlocked);
    m_nextButtonDisabled->SetActive(!p_unlocked);
    m_unlockPanel->SetActive(!p_unlocked);
    m_teamSubtitle->GetObject().SetActive(p_unlocked);
    if (p_unlocked) {
        return;
    }
    const MarvekCarModelsEnum car = m_teams[static_cast<std::size_t>(m_chosenCar)].TeamCarModel;
    const auto* trigger = PilotList().TriggersManager->GetUnlockTriggerFromRewardModel(car);
    if (!trigger) {
        // Without a trigger the text is cleared, or the condition of the locked car shown before
        // would remain.
        m_unlockCondition->SetText({});
        return;
    }
    // The team comes from the trigger's CarID, the car named in the condition, while the locked
    // car is the trigger's reward.
    const std::string team = engine::ToUpper(TextLocalization::Localize(PilotList().GetTeamByCarModel(trigger->CarID)));
    const std::string category = engine::ToUpper(TextLocalization::Localize(CategoryOf(trigger->UnlockRule)));
    m_unlockCondition->SetText(engine::Format(TextLocalization::Localize("marvek_unlock_condition"), team, category));
}

// The team's id serves three times: for the logo, as the key of the name, and with "_motto" added
// as the key of the motto.
void MarvekChampionshipCarSelectionView::UpdateCarTeamInfo() {
    if (m_teams.empty()) {
        return;
    }
    const MarvekCarModelTeam& team = m_teams[static_cast<std::size_t>(m_chosenCar)];
    m_teamLogo->SetTexture(MarvekTeamImageController::GetMarvekTeamSprite(team.PilotTeam));
    m_teamTitle->SetText(engine::ToUpper(TextLocalization::Localize(team.PilotTeam)));
    m_teamSubtitle->SetText(TextLocalization::Localize(team.PilotTeam + "_motto"));
    if (m_barController) {
        m_barController->OnCarModelChange(StaticData::CarId, false);
    }
}

void MarvekChampionshipCarSelectionView::OnBackButtonClick() {
    PlayClip(m_contentAnimation, "select_car_in_opposite");
    Start(InvokeNextState(std::string(UIStates::MarvekChampionshipDifficultySelection)));
}

void MarvekChampionshipCarSelectionView::OnNextButtonClick() {
    // A second press while the first is being confirmed would draw and save another season.
    if (m_carSelected || m_teams.empty()) {
        return;
    }
    const auto chosen = static_cast<std::size_t>(m_chosenCar);
    // Confirm on the gamepad arrives here for a locked car too, so the lock is tested again, not
    // left to the disabled button.
    if (!m_unlocked[chosen]) {
        Sonvale::Play("sfx_ui_backmenu");
        return;
    }
    // Set before the season starts and cleared again by InitializeCarModels, so the choice cannot
    // change during the closing clip and the waits of InvokeNextState.
    m_carSelected = true;
    const MarvekCarModelTeam& team = m_teams[chosen];
    StaticData::CarId = CarIdOf(team.TeamCarModel);
    Log(fmt::format("The championship starts in {}", StaticData::CarId));
    // The season gets a new pilot made with the chosen helmet index; m_playerPilot was made with
    // index 0 and SetPlayerCar updates just its team and car.
    std::shared_ptr<MarvekPilot> pilot = MarvekChampionshipSaveData::MakePlayerPilot(team, m_helmetIndexList[chosen]);
    const std::shared_ptr<CarModel> model = ModelOf(team.TeamCarModel);
    MarvekChampionshipSaveData::Current()->StartSeason(std::move(pilot));
    if (const std::string_view sting = model ? EngineStingOf(model->MotorType) : std::string_view(); !sting.empty()) {
        Sonvale::Play(sting);
    }
    PlayClip(m_contentAnimation, "select_car_in_opposite");
    Start(InvokeNextState(std::string(UIStates::MarvekChampionshipTrackSelection)));
}

}  // namespace velmora
