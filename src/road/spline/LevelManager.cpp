/*
 * Keeps the current level and hands its parts to the race's other managers. Load and SetLevelData
 * both replace the stored level, but only Load passes it on at once; after SetLevelData it takes
 * LoadCurrent or SetInfo to do so. Clear empties the managers but leaves the stored level, which
 * lets LoadCurrent set the same one up again.
 */
#include "road/spline/LevelManager.h"

#include "core/roots/GxApplication.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "road/sky/EnvironmentManager.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineManager.h"

namespace velmora {

void LevelData::Describe(engine::Schema<LevelData>& p_schema) {
    p_schema.Field("spline", &LevelData::Spline).Required();
    p_schema.Field("day_texture", &LevelData::DayTexture);
    p_schema.Field("night_texture", &LevelData::NightTexture);
    p_schema.Field("alpha_texture", &LevelData::AlphaTexture);
    p_schema.Field("environment_animation_clip", &LevelData::EnvironmentAnimationClip);
    p_schema.Field("gameplay_data", &LevelData::GameplayData);
    p_schema.Field("finish_line_percentage", &LevelData::FinishLinePercentage);
    p_schema.Field("number_of_laps", &LevelData::NumberOfLaps);
    p_schema.Field("minimap_scale", &LevelData::MinimapScale);
    p_schema.Field("minimap_rotation", &LevelData::MinimapRotation);
}

void LevelManager::SetMinimap(float p_scale, float p_rotationDegrees) {
    m_minimapScale = p_scale;
    m_minimapRotation = p_rotationDegrees;
}

void LevelManager::SetLevelData(std::shared_ptr<LevelData> p_data) {
    // Read before the move below, which leaves p_data null.
    SetMinimap(p_data->MinimapScale, p_data->MinimapRotation);
    m_data = std::move(p_data);
}

void LevelManager::Load(const std::string& p_level) {
    const std::string path = fmt::format("LevelData/{}_level", p_level);
    std::shared_ptr<LevelData> level = engine::Assets::TryLoad<LevelData>(path);
    // A failed load leaves the previous level in place, both here and in the managers.
    if (!level) {
        engine::LogError("Couldn't find LevelData from Resources path={}", path);
        return;
    }
    m_data = std::move(level);
    SetInfo();
}

void LevelManager::LoadCurrent() {
    if (m_data) {
        Clear();
        SetInfo();
    }
}

// Needs a stored level with a spline, since both are dereferenced here.
void LevelManager::SetInfo() {
    const GxApplication& race = *GxApplication::Instance();
    race.Spline()->SetSpline(*m_data->Spline);
    // The race data is shared, not copied, so rivals written by RaceDataManager::UpdateEnemiesInfo
    // end up in the level's own data too.
    race.GetRaceDataManager()->SetData(m_data->GameplayData);
}

void LevelManager::Clear() {
    const GxApplication& race = *GxApplication::Instance();
    race.Spline()->Clear();
    race.GetRaceDataManager()->Clear();
    race.Environment()->Clear();
}

}  // namespace velmora
