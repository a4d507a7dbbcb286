/*
 * Presents the end of a championship season, either as a podium with cars or, when m_isFail is
 * set, as a defeat text. Enabling the screen sets the title, the studio objects and the music, and
 * fills the standings from the season save. The podium path then places the cars and starts a
 * routine that turns their wheels, waits and opens the results state, while the defeat path
 * finishes at once. The save must stay untouched until the next button is clicked, since that
 * click resets the season and then leads to an unseen reward or back to the difficulty choice.
 */
#include "campaigns/driver/screens/MarvekChampionshipEndingView.h"

#include "audio/AudioManager.h"
#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/race/MarvekF1CarModelComponentHandler.h"
#include "campaigns/driver/rankings/MarvekRacerModelBinding.h"
#include "campaigns/driver/rankings/MarvekTeamImageController.h"
#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/hud/HudController.h"
#include "progression/Lists.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "race/views/TransformUtils.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {

namespace {

constexpr std::size_t kPodiumPlaces = 3;

MarvekChampionshipSaveData& Season() {
    return *MarvekChampionshipSaveData::Current();
}

/// Highest total first; equal totals keep the rivals' order, with the player after them.
std::vector<MarvekChampionshipSaveData::Racer> Standings() {
    std::vector<MarvekChampionshipSaveData::Racer> racers = Season().GetRacersData();
    std::ranges::stable_sort(racers, std::ranges::greater(), &MarvekChampionshipSaveData::Racer::TotalScore);
    return racers;
}

// Prefers the difficulty of the running mode. If the current mode data is absent or of another
// type, the cast gives null and the difficulty kept in the season save is used.
ChampionshipDifficulty SelectedDifficulty() {
    const auto mode = std::dynamic_pointer_cast<MarvekChampionshipGameModeData>(StaticData::GameModeData());
    return mode ? mode->SelectedDifficulty() : Season().CurrentChampionshipDifficulty;
}

}  // namespace

void MarvekChampionshipEndingView::Describe(engine::Schema<MarvekChampionshipEndingView>& p_schema) {
    using Self = MarvekChampionshipEndingView;
    p_schema.Base<ViewController>();
    p_schema.Field("car_transforms", &Self::m_carTransforms);
    p_schema.Field("pilot_names", &Self::m_pilotNames);
    p_schema.Field("pilot_team_icons", &Self::m_pilotTeamIcons);
    p_schema.Field("difficulty_title", &Self::m_difficultyTitle).Required();
    p_schema.Field("3d_objects", &Self::m_3dObjects);
    p_schema.Field("standings", &Self::m_standings);
    p_schema.Field("defeat_text", &Self::m_defeatText);
    p_schema.Field("music_to_play", &Self::m_musicToPlay);
    p_schema.Field("default_shadow_material", &Self::m_defaultShadowMaterial);
    p_schema.Field("podium_shadow_material", &Self::m_podiumShadowMaterial);
    p_schema.Field("is_fail", &Self::m_isFail);
    p_schema.Field("wait_present_stop", &Self::m_waitPresentStop);
    p_schema.Field("wait_present_podium", &Self::m_waitPresentPodium);
    p_schema.Method("OnNextButtonClick", &Self::OnNextButtonClick);
}

void MarvekChampionshipEndingView::OnEnable() {
    const ChampionshipDifficulty difficulty = SelectedDifficulty();
    // The title objects must be listed as Easy, Medium, Hard; any value other than Hard or Medium
    // shows the first one.
    const std::size_t title = difficulty == ChampionshipDifficulty::Hard     ? 2
                              : difficulty == ChampionshipDifficulty::Medium ? 1
                                                                             : 0;
    for (std::size_t index = 0; index < m_difficultyTitle.size(); ++index) {
        m_difficultyTitle[index]->SetActive(index == title);
    }
    for (const engine::Handle<engine::Object>& object : m_3dObjects) {
        object->SetActive(true);
    }
    if (const engine::Handle<AudioManager> audio = AudioManager::Instance()) {
        audio->ForceStopMusic();
        // The music has already been stopped here, so a screen without a clip of its own stays
        // without music until OnDisable starts the menus' music again.
        if (m_musicToPlay) {
            audio->PlayMusicClip(m_musicToPlay);
        }
    }
    ShowStandings();
    // The defeat screen runs the base OnEnable straight away. On the podium path that call is left
    // to the end of Present.
    if (m_isFail) {
        ShowDefeatText();
        ViewController::OnEnable();
        return;
    }
    ShowPodium();
    Start(Present());
}

void MarvekChampionshipEndingView::OnDisable() {
    if (const engine::Handle<AudioManager> audio = AudioManager::Instance()) {
        audio->PlayMarvekMusic();
    }
}

void MarvekChampionshipEndingView::ShowStandings() {
    if (!m_standings) {
        return;
    }
    const std::vector<MarvekChampionshipSaveData::Racer> racers = Standings();
    // Inactive rows are fetched as well, so the place number follows the row's position in the
    // hierarchy whether or not the row is showing.
    const auto rows = m_standings->GetAllInChildren<MarvekRacerModelBinding>(engine::Search::IncludeInactive);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Rows beyond the number of racers are emptied, so they do not keep values from an earlier
        // showing.
        if (index >= racers.size()) {
            rows[index]->ClearScoreValues();
            continue;
        }
        const MarvekPilot& pilot = *racers[index].PilotData;
        // The player's row is recognised by comparing pointers, not names, so the racer list has
        // to hold the very pilot object that the season returns as the player.
        rows[index]->InitializePilotItemTrackSelection(
            static_cast<int>(index) + 1, pilot.Name, pilot.Team, engine::RoundToInt(racers[index].TotalScore),
            racers[index].PilotData == Season().GetMarvekChampionshipPlayerData(), false);
    }
}

void MarvekChampionshipEndingView::ShowDefeatText() {
    if (!m_defeatText) {
        return;
    }
    // The stored position counts from 0: a value of 3 is shown as place 4, followed by the ordinal
    // ending for 4.
    const int place = Season().EndChampionshipPlayerPosition() + 1;
    const std::string ordinal = fmt::format("{}{}", place, HudController::GetOrdinal(place));
    m_defeatText->SetText(engine::Format(TextLocalization::Localize("championship_defeat_text"), ordinal));
}

void MarvekChampionshipEndingView::ShowPodium() {
    // Emptied before the mode check, so that Present never turns wheels of cars from an earlier
    // showing.
    m_wheels.clear();
    if (StaticData::SelectedGameMode() != GameModeType::MarvekChampionship) {
        return;
    }
    const std::vector<MarvekChampionshipSaveData::Racer> racers = Standings();
    const auto& cars = engine::Assets::Load<CarModelDataList>("MarvekCarModelDataList")->CarModels;
    // The shortest of the three limits wins: with 20 racers and 2 anchors, just the first 2 places
    // are filled, and no index runs past a list.
    const std::size_t places = std::min({kPodiumPlaces, racers.size(), m_carTransforms.size()});
    for (std::size_t place = 0; place < places; ++place) {
        const std::shared_ptr<MarvekPilot>& pilot = racers[place].PilotData;
        engine::Object& anchor = *m_carTransforms[place];
        // Clears whatever stands on the step, such as the car of an earlier showing, from the last
        // child down so that the remaining indices stay valid.
        for (int child = anchor.ChildCount() - 1; child >= 0; --child) {
            engine::Destroy(anchor.Child(child));
        }
        if (place < m_pilotTeamIcons.size()) {
            m_pilotTeamIcons[place]->SetTexture(MarvekTeamImageController::GetMarvekTeamSprite(pilot->Team));
            m_pilotTeamIcons[place]->GetObject().SetActive(true);
        }
        if (place < m_pilotNames.size()) {
            m_pilotNames[place]->SetText(MarvekRacerModelBinding::ShownName(pilot->Name));
        }
        const auto model = Lists::FindBy(cars, &CarModel::ItemId, CarIdOf(pilot->CarName));
        // The badge and the name are already set at this point, so a driver whose car has no model
        // still appears on the podium, without a car.
        if (!model || !model->ModelPrefab()) {
            continue;
        }
        engine::Handle<engine::Object> car = engine::Instantiate(*model->ModelPrefab(), anchor);
        // The car is a child of its anchor, so zero position and no rotation put it exactly on the
        // step, facing as the anchor does.
        car->SetLocalPosition(engine::Vec3(0.0f));
        car->SetLocalRotation({});
        car->Get<MarvekF1CarModelComponentHandler>()->InitializeNonPlayablePilot(pilot);
        // The studio's camera draws the anchors' layer alone.
        TransformUtils::ChangeLayersRecursively(*car, anchor.Layer());
        ForceMostDetailedLevel(*car);
        SwapShadowMaterial(*car, m_defaultShadowMaterial, m_podiumShadowMaterial);
        for (const char* axle : {"root/sub_root/wheels_front", "root/sub_root/wheels_back"}) {
            // The axles are looked up by their path inside the prefab. A model without such a node
            // is still shown, but those wheels do not turn.
            if (const engine::Handle<engine::Object> wheels = car->Find(axle)) {
                m_wheels.push_back(wheels);
            }
        }
    }
}

void MarvekChampionshipEndingView::ForceMostDetailedLevel(engine::Object& p_model) {
    constexpr float kEveryDistance = 1e9f;  // metres
    for (const engine::Handle<engine::MeshRenderer>& part :
         p_model.GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        // A part whose visible range starts beyond 0 is a coarser level, meant for a distance, and
        // is switched off. One that starts at 0 is the finest and has its range stretched instead;
        // without the switching off, both levels would be drawn over each other.
        if (part->Range().x > 0.0f) {
            part->SetEnabled(false);
        } else {
            part->SetRange({0.0f, kEveryDistance});
            part->SetDetailDistances({kEveryDistance, kEveryDistance});
        }
    }
}

void MarvekChampionshipEndingView::SwapShadowMaterial(engine::Object& p_model,
                                                      const std::shared_ptr<engine::Material>& p_default,
                                                      const std::shared_ptr<engine::Material>& p_podium) {
    if (!p_default || !p_podium) {
        return;
    }
    for (const engine::Handle<engine::MeshRenderer>& part :
         p_model.GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        // Materials are compared by identity, so a copy of the default one does not match. The
        // part is pointed at another material and the shared one is not edited, so other objects
        // that use it keep their look.
        if (part->SharedMaterial() == p_default) {
            part->SetSharedMaterial(p_podium);
        }
    }
}

engine::Routine MarvekChampionshipEndingView::Present() {
    // The cars roll onto their steps; a second showing finds both waits spent and goes straight on.
    while (m_waitPresentStop > 0.0f) {
        m_waitPresentStop -= engine::Time::Delta();
        for (const engine::Handle<engine::Object>& wheels : m_wheels) {
            wheels->Rotate({WheelAnglePerSecond * engine::Time::Delta(), 0.0f, 0.0f});
        }
        co_await engine::NextFrame{};
    }
    while (m_waitPresentPodium > 0.0f) {
        m_waitPresentPodium -= engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    UIStateManager::ChangeState(UIStates::MarvekChampionshipPodiumResults);
    // The base OnEnable runs one frame after the change of state, not in the same frame.
    co_await engine::NextFrame{};
    ViewController::OnEnable();
}

void MarvekChampionshipEndingView::OnNextButtonClick() {
    for (const engine::Handle<engine::Object>& object : m_3dObjects) {
        object->SetActive(false);
    }
    // The reset comes before the search for a reward, so the search sees the save as the reset
    // leaves it. The standings cannot be read from this season afterwards.
    Season().ResetChampionship();
    if (const MarvekUnlockTriggerSave* reward = Season().FirstUnseenReward()) {
        Log(fmt::format("Unlocked: {}", reward->Id));
        UIStateManager::ChangeState(UIStates::MarvekUnlockCar);
        return;
    }
    UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
}

void MarvekChampionshipEndingView::Check(engine::CheckReport& p_report) const {
    if (m_standings) {
        MarvekRacerModelBinding::CheckRowsOfEveryDriver(*m_standings, p_report);
    }
}

}  // namespace velmora
