#include "campaigns/driver/championship/PradellOverrider.h"

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "core/roots/GxApplication.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineEnemies.h"
#include "road/tracks/TrackSummary.h"

namespace velmora {

namespace {

template <class T>
engine::Handle<T> ScanSceneForComponent() {
    const engine::Handle<T> found = engine::FindInScenes<T>();
    if (!found) {
        engine::LogInfo("No {} found in this Scene", engine::ShortTypeName(typeid(T)));
    }
    return found;
}

/// Gives the race as many rival groups as the override has, and makes them its copies.
void ApplyEnemyOverride(engine::Object& p_override, RaceDataManager& p_raceData) {
    const engine::Handle<SplineEnemies> first = ScanSceneForComponent<SplineEnemies>();
    if (!first) {
        return;
    }
    engine::Object& owner = first->GetObject();
    std::vector<engine::Handle<SplineEnemies>> groups = owner.GetAll<SplineEnemies>();
    MarvekChampionshipSaveData::Current()->OverrideWithRandomMarvekPilots(p_override);
    const auto wanted = p_override.GetAllInChildren<SplineEnemies>(engine::Search::IncludeInactive);

    while (groups.size() < wanted.size()) {
        groups.emplace_back(owner.Add<SplineEnemies>());
    }
    while (groups.size() > wanted.size()) {
        engine::Destroy(*groups.front());
        groups.erase(groups.begin());
    }
    for (std::size_t index = 0; index < groups.size(); ++index) {
        groups[index]->SetGroup(*wanted[index]);
        groups[index]->Enemies = wanted[index]->Enemies;
    }
    p_raceData.UpdateEnemiesInfo(groups);
}

void ApplyBandingOverride(const engine::Object& p_override, RaceData& p_race) {
    p_race.RubberBanding = p_override.Get<SplineBanding>()->BandingData();
    if (const engine::Handle<SplineBanding> banding = ScanSceneForComponent<SplineBanding>()) {
        banding->SetBandingData(p_race.RubberBanding);
    }
}

}  // namespace

void PradellOverrider::Overrides::Describe(engine::Schema<Overrides>& p_schema) {
    p_schema.Field("enemy_splines_object", &Overrides::EnemySplinesObject).Required();
    p_schema.Field("spline_banding_object", &Overrides::SplineBandingObject).Required();
    p_schema.Field("reference_player_speed", &Overrides::ReferencePlayerSpeed);
}

void PradellOverrider::Describe(engine::Schema<PradellOverrider>& p_schema) {
    p_schema.Field("career", &PradellOverrider::m_career);
    p_schema.Field("easy", &PradellOverrider::m_easy);
    p_schema.Field("medium", &PradellOverrider::m_medium);
    p_schema.Field("hard", &PradellOverrider::m_hard);
    p_schema.Field("music_to_use", &PradellOverrider::m_musicToUse);
}

void PradellOverrider::OnStart() {
    Start(OverrideWhenRaceIsSetUp());
}

engine::Routine PradellOverrider::OverrideWhenRaceIsSetUp() {
    while (!GxApplication::Instance()) {
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    if (StaticData::SelectedGameMode() == GameModeType::MarvekCareer) {
        ApplyOverrides(m_career);
    } else if (StaticData::SelectedGameMode() == GameModeType::MarvekChampionship) {
        ApplyOverrides(ChampionshipOverrides());
    }
}

const PradellOverrider::Overrides& PradellOverrider::ChampionshipOverrides() const {
    switch (MarvekChampionshipGameModeData::Instance()->SelectedDifficulty()) {
        case ChampionshipDifficulty::Hard:
            return m_hard;
        case ChampionshipDifficulty::Medium:
            return m_medium;
        case ChampionshipDifficulty::Easy:
            return m_easy;
        default:
            engine::LogError("No difficulty was set for this race.");
            return m_easy;
    }
}

void PradellOverrider::ApplyOverrides(const Overrides& p_overrides) {
    const engine::Handle<RaceDataManager> raceData = ScanSceneForComponent<RaceDataManager>();
    if (!raceData) {
        return;
    }
    ApplyEnemyOverride(*p_overrides.EnemySplinesObject, *raceData);
    ApplyBandingOverride(*p_overrides.SplineBandingObject, *raceData->Data());
    if (p_overrides.ReferencePlayerSpeed != 0.0f) {
        raceData->Data()->ReferencePlayerSpeed = p_overrides.ReferencePlayerSpeed;
    }
}

void MarvekChampionshipWeatherRandomizer::Describe(engine::Schema<MarvekChampionshipWeatherRandomizer>& p_schema) {
    p_schema.Field("weather_database", &MarvekChampionshipWeatherRandomizer::m_weatherDatabase).Required();
}

void MarvekChampionshipWeatherRandomizer::OnCreate() {
    if (StaticData::SelectedGameMode() != GameModeType::MarvekChampionship || !StaticData::GetRace()) {
        return;
    }
    m_race = GameItemContainer::Instance().GetRaceById(StaticData::GetRace()->ItemId);
    if (!m_race || !engine::FindInScenes<SplineBackground>(engine::Search::IncludeInactive)) {
        engine::LogInfo("Not able to load Weather, splineBackground is null");
        return;
    }
    const int slot = MarvekChampionshipGameModeData::Instance()->CurrentChampionshipEventIndex;
    const int draw = MarvekChampionshipSaveData::Current()->RandomWeatherIndexes.at(static_cast<std::size_t>(slot));
    m_race->Animation = m_weatherDatabase->GetRandomWeatherFromIndex(slot, draw);
}

void MarvekChampionshipWeatherRandomizer::OnDisable() {
    // Not what the race had when the scene began: the track screen's preview has put the drawn weather there already.
    if (m_race) {
        m_race->Animation = m_race->AuthoredAnimation;
    }
}

}  // namespace velmora
