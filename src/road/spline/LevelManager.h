#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class AnimationClip;
class Texture;
}  // namespace engine

namespace velmora {

struct RaceData;

/// A level that is kept as a template of its road, rather than as a scene.
class LevelData : public engine::Asset {
public:
    static void Describe(engine::Schema<LevelData>& p_schema);

    engine::Handle<engine::Object> Spline;
    std::shared_ptr<engine::Texture> DayTexture;
    std::shared_ptr<engine::Texture> NightTexture;
    std::shared_ptr<engine::Texture> AlphaTexture;
    std::shared_ptr<engine::AnimationClip> EnvironmentAnimationClip;
    std::shared_ptr<RaceData> GameplayData;
    float FinishLinePercentage = 0.0f;
    int NumberOfLaps = 0;
    float MinimapScale = 0.0f;
    float MinimapRotation = 0.0f;
};

/// Tells the minimap how to show the race, and can load a level from a data asset.
class LevelManager : public engine::Component {
public:
    /// 0 leaves the minimap its own scale.
    float MinimapScale() const { return m_minimapScale; }
    float MinimapRotation() const { return m_minimapRotation; }
    void SetMinimap(float p_scale, float p_rotationDegrees);

    const std::shared_ptr<LevelData>& Data() const { return m_data; }
    void SetLevelData(std::shared_ptr<LevelData> p_data);
    void Load(const std::string& p_level);
    void LoadCurrent();
    void SetInfo();
    void Clear();

private:
    std::shared_ptr<LevelData> m_data;
    float m_minimapScale = 0.0f;
    float m_minimapRotation = 0.0f;
};

}  // namespace velmora
