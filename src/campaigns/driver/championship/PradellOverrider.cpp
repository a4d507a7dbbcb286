/*
 * Swaps a race's rivals, rubber banding and reference speed for those of a preset. A routine begun
 * in `OnStart` waits for the application, picks the set by game mode and, in a championship, by
 * difficulty, then hands it to `ApplyOverrides`. `HolderOf` turns the preset into components on an
 * inactive child object, which is built once and kept with its set. The apply functions carry the
 * groups, the banding and the set's speed from there into the scene and its `RaceData`.
 */
#include "campaigns/driver/championship/PradellOverrider.h"

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "core/roots/GxApplication.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineEnemies.h"
#include "road/tracks/TrackScene.h"

namespace velmora {

namespace {

// Searches without `IncludeInactive`, so the groups on the inactive holder are not mistaken for
// the race's own. The handle is empty when nothing is found, and callers have to test it.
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
    // Has to come before the groups are collected, as it gives the holder a group for each rival;
    // collected earlier, `wanted` could lack some of them.
    MarvekChampionshipSaveData::Current()->OverrideWithRandomMarvekPilots(p_override);
    const auto wanted = p_override.GetAllInChildren<SplineEnemies>(engine::Search::IncludeInactive);
    const auto groups = ResizeRivalGroups(first->GetObject(), wanted.size());
    for (std::size_t index = 0; index < groups.size(); ++index) {
        groups[index]->SetGroup(*wanted[index]);
        // Drawn again rather than copied, so that each group's first car is its named rival's.
        groups[index]->Randomize();
    }
    p_raceData.UpdateEnemiesInfo(groups);
}

// The race takes the banding even if the scene has no `SplineBanding` to receive it.
void ApplyBandingOverride(const engine::Object& p_override, RaceData& p_race) {
    p_race.RubberBanding = p_override.Get<SplineBanding>()->BandingData();
    if (const engine::Handle<SplineBanding> banding = ScanSceneForComponent<SplineBanding>()) {
        banding->SetBandingData(p_race.RubberBanding);
    }
}

// Zero keeps the race's own speed: with 0 a reference of 60 stays 60, with 72 it becomes 72.
void ApplySpeedOverride(float p_newSpeed, RaceData& p_race) {
    if (p_newSpeed != 0.0f) {
        p_race.ReferencePlayerSpeed = p_newSpeed;
    }
}

}  // namespace

void PradellOverrider::Overrides::Describe(engine::Schema<Overrides>& p_schema) {
    p_schema.Field("preset", &Overrides::Preset).Required();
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
    // Waited even when the application already exists, so the overrides never land in the same
    // frame as `OnStart`.
    co_await engine::NextFrame{};
    if (StaticData::SelectedGameMode() == GameModeType::MarvekCareer) {
        ApplyOverrides(m_career);
    } else if (StaticData::SelectedGameMode() == GameModeType::MarvekChampionship) {
        ApplyOverrides(ChampionshipOverrides());
    }
}

// In the order career, easy, medium, hard, with null where a set has no preset. The pointers are
// borrowed; the sets keep the ownership.
std::array<const RivalPreset*, 4> PradellOverrider::Sets() const {
    return {m_career.Preset.get(), m_easy.Preset.get(), m_medium.Preset.get(), m_hard.Preset.get()};
}

// Returns the member itself and not a copy, because `HolderOf` stores the object it builds in it.
// With no difficulty chosen, the race still gets overrides, from the easy set.
PradellOverrider::Overrides& PradellOverrider::ChampionshipOverrides() {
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

void PradellOverrider::ApplyOverrides(Overrides& p_overrides) {
    const engine::Handle<RaceDataManager> raceData = ScanSceneForComponent<RaceDataManager>();
    if (!raceData || !p_overrides.Preset) {
        return;
    }
    engine::Object& holder = HolderOf(p_overrides);
    ApplyEnemyOverride(holder, *raceData);
    ApplyBandingOverride(holder, *raceData->Data());
    ApplySpeedOverride(p_overrides.ReferencePlayerSpeed, *raceData->Data());
}

engine::Object& PradellOverrider::HolderOf(Overrides& p_overrides) {
    if (!p_overrides.Holder) {
        engine::Object& holder = engine::Object::Create("override_groups", GetObject());
        holder.SetActive(false);
        for (const RivalGroup& group : p_overrides.Preset->Groups) {
            holder.Add<SplineEnemies>().SetGroup(group);
        }
        // Works from a copy of the preset's banding, so the pointer that is passed on does not
        // lead into the preset itself.
        holder.Add<SplineBanding>().SetBandingData(std::make_shared<RubberBandingData>(p_overrides.Preset->Banding));
        p_overrides.Holder = holder;
    }
    return *p_overrides.Holder;
}

}  // namespace velmora
