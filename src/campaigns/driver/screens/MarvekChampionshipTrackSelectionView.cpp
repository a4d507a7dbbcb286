#include "campaigns/driver/screens/MarvekChampionshipTrackSelectionView.h"

#include "campaigns/RaceRecords.h"
#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipWeatherRandomizer.h"
#include "campaigns/driver/rankings/MarvekRacerModelBinding.h"
#include "campaigns/driver/screens/MarvekTrackPanelView.h"
#include "core/roots/GxMap.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "road/sky/EnvironmentManager.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {

namespace {

constexpr std::array<std::string_view, 3> kDifficultyKeys{"pilot", "challenger", "legend"};

MarvekChampionshipSaveData& Season() {
    return *MarvekChampionshipSaveData::Current();
}

}  // namespace

void ShowFlagOfRace(engine::Image& p_image, std::string_view p_raceId) {
    const std::shared_ptr<engine::Texture> flag = FlagOfRace(p_raceId);
    p_image.SetTexture(flag);
    p_image.GetObject().SetActive(flag != nullptr);
}

void MarvekChampionshipTrackSelectionView::Describe(engine::Schema<MarvekChampionshipTrackSelectionView>& p_schema) {
    using Self = MarvekChampionshipTrackSelectionView;
    p_schema.Base<ViewController>();
    p_schema.Field("race_buttons", &Self::m_raceButtons).Required();
    p_schema.Field("ranking_layout_content", &Self::m_rankingLayoutContent).Required();
    p_schema.Field("country_name", &Self::m_countryName).Required();
    p_schema.Field("difficulty_name", &Self::m_difficultyName).Required();
    p_schema.Field("race_number", &Self::m_raceNumber).Required();
    p_schema.Field("flag", &Self::m_flag).Required();
    p_schema.Field("track_panel_view", &Self::m_trackPanelView).Required();
    p_schema.Field("environment_background", &Self::m_environmentBackground);
    p_schema.Field("env_manager", &Self::m_envManager);
    p_schema.Field("weather_database", &Self::m_weatherDatabase).Required();
    p_schema.Method("OnNextButtonClick", &Self::OnNextButtonClick);
    p_schema.Method("OnBackButtonClick", &Self::OnBackButtonClick);
    p_schema.Method("OnAbortButtonClick", &Self::OnAbortButtonClick);
    p_schema.Method("OnAbortConfirmation", &Self::OnAbortConfirmation);
    p_schema.Method("OnAbortCancel", &Self::OnAbortCancel);
}

void MarvekChampionshipTrackSelectionView::OnEnable() {
    InitializeTrackButtons();
    ShowTotalScore();
    SetTopInfo();
    UpdateBackgroundEnvironment();
    ViewController::OnEnable();
}

void MarvekChampionshipTrackSelectionView::UpdateBackgroundEnvironment() {
    const std::shared_ptr<Race>& race = StaticData::GetRace();
    if (!m_envManager || !m_environmentBackground || !race) {
        return;
    }
    m_environmentBackground->SetActive(true);
    const std::shared_ptr<RaceUIData> backdrop = GxMap::GetCachedUIData(race->ItemId);
    if (!backdrop) {
        return;
    }
    // The race item keeps its own weather: the preview only plays the drawn one, so nothing needs restoring.
    const std::string weather = ChampionshipWeatherOf(*race, *m_weatherDatabase, m_currentIndex);
    const int preview = ++m_previewNumber;
    const auto playSky = [this, preview, weather](bool p_success, std::shared_ptr<engine::AnimationClip> p_clip) {
        if (preview != m_previewNumber) {
            return;
        }
        if (p_success) {
            m_envManager->SetAnimation(std::move(p_clip));
        } else {
            engine::LogError("[BonusRaceComponent] Something wrong with loading animation {}", weather);
        }
    };
    RaceUIData::GetAnimationClipFromBundle(weather, {this, playSky});
    m_envManager->SetBackground(backdrop->DayTexture, backdrop->NightTexture, backdrop->AlphaTexture);
}

void MarvekChampionshipTrackSelectionView::HideBackground() {
    ++m_previewNumber;
    if (m_environmentBackground) {
        m_environmentBackground->SetActive(false);
    }
}

void MarvekChampionshipTrackSelectionView::InitializeTrackButtons() {
    const auto& races = Season().RaceDataList;
    // The next race is the last of the leading run of open races.
    m_currentIndex = 0;
    for (std::size_t index = 0; index < races.size(); ++index) {
        if (!MarvekChampionshipSaveData::IsRaceUnlocked(races[index]->ItemId)) {
            break;
        }
        m_currentIndex = static_cast<int>(index);
    }
    m_currentTrack = races.empty() ? std::string() : races[static_cast<std::size_t>(m_currentIndex)]->ItemId;
    MarvekChampionshipGameModeData::Current()->CurrentChampionshipEventIndex = m_currentIndex;

    for (std::size_t index = 0; index < m_raceButtons.size(); ++index) {
        engine::Object& button = *m_raceButtons[index];
        button.SetActive(index < races.size());
        if (index >= races.size()) {
            continue;
        }
        const int slot = static_cast<int>(index);
        const int best = races[index]->BestPosition;
        button.Find("past")->SetActive(slot < m_currentIndex);
        button.Find("present")->SetActive(slot == m_currentIndex);
        button.Find("future")->SetActive(slot > m_currentIndex);
        const std::array<std::string_view, 3> trophies{"gold", "silver", "bronze"};
        for (std::size_t place = 0; place < trophies.size(); ++place) {
            button.Find("past")->Find(trophies[place])->SetActive(best == static_cast<int>(place) + 1);
        }
        button.Find("number")->Get<engine::Text>()->SetText(std::to_string(slot + 1));
        // A race to come keeps its circuit to itself.
        if (const engine::Handle<engine::Object> flag = button.Find("flag")) {
            flag->SetActive(false);
            if (slot <= m_currentIndex) {
                ShowFlagOfRace(*flag->Get<engine::Image>(), races[index]->ItemId);
            }
        }
    }
    if (!m_currentTrack.empty()) {
        StaticData::SetRace(GameItemContainer::MarvekInstance().GetRaceById(m_currentTrack));
        m_trackPanelView->SelectChampionshipRace(StaticData::GetRace(), true);
    }
}

void MarvekChampionshipTrackSelectionView::ShowTotalScore() {
    std::vector<MarvekChampionshipSaveData::Racer> racers = Season().GetRacersData();
    std::ranges::stable_sort(racers, std::ranges::greater(), &MarvekChampionshipSaveData::Racer::TotalScore);
    const auto rows = m_rankingLayoutContent->GetAllInChildren<MarvekRacerModelBinding>();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index >= racers.size()) {
            rows[index]->ClearScoreValues();
            continue;
        }
        const MarvekPilot& pilot = *racers[index].PilotData;
        const bool isPlayer = racers[index].PilotData == Season().GetMarvekChampionshipPlayerData();
        rows[index]->InitializePilotItemTrackSelection(static_cast<int>(index) + 1, pilot.Name, pilot.Team,
                                                       engine::RoundToInt(racers[index].TotalScore), isPlayer, false);
    }
}

void MarvekChampionshipTrackSelectionView::SetTopInfo() {
    const int difficulty = static_cast<int>(MarvekChampionshipGameModeData::Current()->SelectedDifficulty());
    const std::string_view key = kDifficultyKeys.at(static_cast<std::size_t>(std::clamp(difficulty, 1, 3) - 1));
    m_difficultyName->SetText(engine::ToUpper(TextLocalization::Localize(key)));
    const std::shared_ptr<Race> race = StaticData::GetRace();
    m_countryName->SetText(race ? engine::ToUpper(TextLocalization::Localize(race->ItemName)) : std::string());
    ShowFlagOfRace(*m_flag, m_currentTrack);
    m_raceNumber->SetText(
        fmt::format("{} {}/{}", TextLocalization::Localize("race"), m_currentIndex + 1, Season().RaceDataList.size()));
}

void MarvekChampionshipTrackSelectionView::OnNextButtonClick() {
    HideBackground();
    const std::shared_ptr<MarvekPilot> player = Season().GetMarvekChampionshipPlayerData();
    StaticData::CarId = CarIdOf(player->CarName);
    StaticData::Marvek::SelectedMarvekPilot = player;
    UIStateManager::ChangeState(UIStates::MarvekStrategyCardSelection);
}

void MarvekChampionshipTrackSelectionView::OnBackButtonClick() {
    HideBackground();
    UIStateManager::ChangeState(UIStates::MarvekModeSelection);
}

void MarvekChampionshipTrackSelectionView::OnAbortButtonClick() {
    UIStateManager::ChangeState(UIStates::MarvekAbortChampionship);
}

void MarvekChampionshipTrackSelectionView::OnAbortConfirmation() {
    HideBackground();
    UIStateManager::HidePopup();
    Season().ResetChampionship();
    UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
}

void MarvekChampionshipTrackSelectionView::OnAbortCancel() {
    UIStateManager::HidePopup();
}

void MarvekChampionshipTrackSelectionView::Check(engine::CheckReport& p_report) const {
    if (m_rankingLayoutContent) {
        MarvekRacerModelBinding::CheckRowsOfEveryDriver(*m_rankingLayoutContent, p_report);
    }
}

}  // namespace velmora
