#include "campaigns/driver/screens/MarvekChampionshipCarSelectionView.h"

#include "audio/library/Sonvale.h"
#include "campaigns/driver/MarvekPilot.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/championship/MarvekUnlockTriggersManager.h"
#include "campaigns/driver/race/MarvekF1CarModelComponentHandler.h"
#include "campaigns/driver/rankings/MarvekTeamImageController.h"
#include "core/util/TransformUtils.h"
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
#include "race/input/InputSourceManager.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {

namespace {

constexpr float kInputDelaySeconds = 0.2f;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kShowroomTurnDegrees = 215.0f;  // the nose towards the viewer, and a flank

const MarvekChampionshipPilotDataList& PilotList() {
    return *MarvekReferences::Instance()->ChampionshipPilotDataList;
}

std::shared_ptr<CarModel> ModelOf(MarvekCarModelsEnum p_car) {
    return Lists::FindBy(engine::Assets::Load<CarModelDataList>("MarvekCarModelDataList")->CarModels, &CarModel::ItemId,
                         CarIdOf(p_car));
}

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

int Wrapped(int p_value, int p_count) {
    return p_count <= 0 ? 0 : ((p_value % p_count) + p_count) % p_count;
}

engine::Routine ChangeStateLater(std::string p_state) {
    co_await engine::Seconds(kLeaveSeconds);
    UIStateManager::ChangeState(p_state);
}

}  // namespace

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
    p_schema.Field("turn_seconds", &Self::m_turnSeconds);
    p_schema.Method("OnLeftClicked", &Self::OnLeftClicked);
    p_schema.Method("OnRightClicked", &Self::OnRightClicked);
    p_schema.Method("OnUpClicked", &Self::OnUpClicked);
    p_schema.Method("OnBackButtonClick", &Self::OnBackButtonClick);
    p_schema.Method("OnNextButtonClick", &Self::OnNextButtonClick);
}

void MarvekChampionshipCarSelectionView::OnEnable() {
    m_selectedCarIndex = 0;
    InitializeCarModels();
    ViewController::OnEnable();
    m_gamepadSelectedButton = ccUIStatus::TopRight;
    UpdateSelectedButton();
}

void MarvekChampionshipCarSelectionView::OnDisable() {
    UnloadCarModels();
}

const std::vector<std::string>& MarvekChampionshipCarSelectionView::HelmetsOf(const MarvekCarModelTeam& p_team) const {
    static const std::vector<std::string> kNone;
    const std::shared_ptr<CarModel> model = ModelOf(p_team.TeamCarModel);
    return model ? model->Helmets : kNone;
}

void MarvekChampionshipCarSelectionView::InitializeCarModels() {
    UnloadCarModels();
    m_carSelected = false;
    m_teams = PilotList().GetOrderedMarvekCarModelTeam();
    const MarvekChampionshipSaveData& season = *MarvekChampionshipSaveData::Current();
    m_playerPilot = MarvekChampionshipSaveData::MakePlayerPilot(m_teams.front(), 0);
    StaticData::Marvek::SelectedMarvekPilot = m_playerPilot;
    StaticData::CarId = CarIdOf(m_playerPilot->CarName);
    // Each place of the list keeps the helmet that was last chosen there.
    m_helmetIndexList.resize(std::max(m_helmetIndexList.size(), m_teams.size()), 0);

    for (const MarvekCarModelTeam& team : m_teams) {
        engine::Object& holder = engine::Object::Create("car", m_carsTransform);
        holder.SetLayer(m_carsTransform->Layer());
        holder.SetLocalEuler({0.0f, kShowroomTurnDegrees, 0.0f});
        const std::shared_ptr<CarModel> model = ModelOf(team.TeamCarModel);
        engine::Handle<engine::Object> car = engine::Instantiate(*model->ModelPrefab, holder);
        TransformUtils::ChangeLayersRecursively(*car, m_carsTransform->Layer());
        const engine::Handle<MarvekF1CarModelComponentHandler> handler = car->Get<MarvekF1CarModelComponentHandler>();
        handler->InitializeCarSelectionPilot(std::make_shared<MarvekPilot>(m_playerPilot->Copy()));
        const bool unlocked = season.IsCarUnlocked(team.TeamCarModel);
        handler->SetCarLocker(unlocked);
        m_unlocked.push_back(unlocked);
        m_cars.push_back(handler);
        m_holders.push_back(holder);
    }
    m_moves.assign(m_holders.size(), {});
    IncrementCarSelection(0);
    for (std::size_t index = 0; index < m_holders.size(); ++index) {
        m_moves[index].Stop();
    }
    UpdateCarPosition();
    UpdateCarTeamInfo();
}

void MarvekChampionshipCarSelectionView::UnloadCarModels() {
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

void MarvekChampionshipCarSelectionView::Update() {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    if (!input || !TakesInput() || engine::Time::Now() <= m_lastInputTime + kInputDelaySeconds) {
        return;
    }
    const auto handled = [this] { m_lastInputTime = engine::Time::Now(); };
    if (input->WasConfirmButtonPressedThisFrame()) {
        handled();
        if (m_gamepadSelectedButton == ccUIStatus::BottomLeft) {
            OnBackButtonClick();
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

void MarvekChampionshipCarSelectionView::OnSideClicked(ccUIStatus p_arrow, int p_increment) {
    if (m_gamepadSelectedButton == ccUIStatus::BottomLeft || m_gamepadSelectedButton == ccUIStatus::BottomRight) {
        m_gamepadSelectedButton =
            m_gamepadSelectedButton == ccUIStatus::BottomLeft ? ccUIStatus::BottomRight : ccUIStatus::BottomLeft;
        UpdateSelectedButton();
        return;
    }
    m_gamepadSelectedButton = p_arrow;
    UpdateSelectedButton();
    IncrementCarSelection(p_increment);
}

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
            m_gamepadSelectedButton = ccUIStatus::TopRight;
            break;
    }
    UpdateSelectedButton();
}

void MarvekChampionshipCarSelectionView::UpdateSelectedButton() const {
    // An arrow shows the focus while it is the way the carousel last turned; below, back or whichever next shows.
    const engine::Handle<engine::Object> next = m_nextButton->IsActiveSelf() ? m_nextButton : m_nextButtonDisabled;
    const std::array<engine::Handle<engine::Button>, 4> targets{m_leftArrow, m_rightArrow, m_backButton,
                                                                next->Get<engine::Button>()};
    if (const engine::Handle<engine::Button> target = targets.at(static_cast<std::size_t>(m_gamepadSelectedButton))) {
        target->Select();
    }
}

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
    SetPlayerCar();
    IncrementHelmetSelection(0);
}

void MarvekChampionshipCarSelectionView::UpdateCarPosition() {
    const int count = CarCount();
    for (int index = 0; index < count; ++index) {
        const int place = (index + m_selectedCarIndex) % count;
        const float x = place <= count / 2 ? CarDistance * static_cast<float>(place)
                                           : -CarDistance * static_cast<float>(count - place);
        engine::Object& holder = *m_holders[static_cast<std::size_t>(index)];
        const engine::Vec3 target{x, 0.0f, 0.0f};
        engine::Operation& move = m_moves[static_cast<std::size_t>(index)];
        move.Stop();
        // Only the cars that stay in sight slide; the others jump round behind the edges.
        const bool inSight = place == 0 || place == 1 || place == count - 1;
        if (!inSight || m_turnSeconds <= 0.0f) {
            holder.SetLocalPosition(target);
            continue;
        }
        move = engine::TweenValue(*this, holder.LocalPosition(), target, m_turnSeconds,
                                  [&holder](engine::Vec3 p_at) { holder.SetLocalPosition(p_at); });
    }
}

void MarvekChampionshipCarSelectionView::SetPlayerCar() {
    m_chosenCar = Wrapped(CarCount() - m_selectedCarIndex, CarCount());
    const MarvekCarModelTeam& team = m_teams[static_cast<std::size_t>(m_chosenCar)];
    m_playerPilot->Team = team.PilotTeam;
    m_playerPilot->CarName = team.TeamCarModel;
    StaticData::CarId = CarIdOf(team.TeamCarModel);
    ShowLockState(m_unlocked[static_cast<std::size_t>(m_chosenCar)]);
    UpdateCarTeamInfo();
}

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
    }
}

void MarvekChampionshipCarSelectionView::ShowLockState(bool p_unlocked) {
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
        m_unlockCondition->SetText({});
        return;
    }
    const std::string team = engine::ToUpper(TextLocalization::Localize(PilotList().GetTeamByCarModel(trigger->CarID)));
    const std::string category = engine::ToUpper(TextLocalization::Localize(CategoryOf(trigger->UnlockRule)));
    m_unlockCondition->SetText(engine::Format(TextLocalization::Localize("marvek_unlock_condition"), team, category));
}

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
    Start(ChangeStateLater(std::string(UIStates::MarvekChampionshipDifficultySelection)));
}

void MarvekChampionshipCarSelectionView::OnNextButtonClick() {
    // A second press while the first is being confirmed would draw and save another season.
    if (m_carSelected || m_teams.empty()) {
        return;
    }
    const auto chosen = static_cast<std::size_t>(m_chosenCar);
    if (!m_unlocked[chosen]) {
        Sonvale::Play("sfx_ui_backmenu");
        return;
    }
    m_carSelected = true;
    const MarvekCarModelTeam& team = m_teams[chosen];
    StaticData::CarId = CarIdOf(team.TeamCarModel);
    Log(fmt::format("The championship starts in {}", StaticData::CarId));
    std::shared_ptr<MarvekPilot> pilot = MarvekChampionshipSaveData::MakePlayerPilot(team, m_helmetIndexList[chosen]);
    const std::shared_ptr<CarModel> model = ModelOf(team.TeamCarModel);
    MarvekChampionshipSaveData::Current()->StartSeason(std::move(pilot));
    if (const std::string_view sting = model ? EngineStingOf(model->MotorType) : std::string_view(); !sting.empty()) {
        Sonvale::Play(sting);
    }
    Start(ChangeStateLater(std::string(UIStates::MarvekChampionshipTrackSelection)));
}

}  // namespace velmora
