#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "road/weather/IWeatherEventHandler.h"

namespace engine {
class AnimationClip;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace velmora {

struct WeatherHandling;

/// Owns the backdrop's materials and its clip, and carries the weather's effect on handling.
class EnvironmentManager : public engine::Component, public IWeatherEventHandler {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;

    static void Describe(engine::Schema<EnvironmentManager>& p_schema);

    /// The night texture falls back to the day texture.
    void SetBackground(TexturePtr p_day, TexturePtr p_night, TexturePtr p_alpha);
    void SetSun(TexturePtr p_texture);
    void SetClouds(TexturePtr p_texture);
    void SetSnow(TexturePtr p_texture);
    /// Plays the clip from a fresh state; no clip changes nothing.
    void SetAnimation(std::shared_ptr<engine::AnimationClip> p_clip);
    void Clear();

    TexturePtr GetDayTexture() const;
    TexturePtr GetNightTexture() const;
    TexturePtr GetAlphaTexture() const;
    TexturePtr GetSunTexture() const;
    TexturePtr GetCloudTexture() const;
    const std::shared_ptr<engine::AnimationClip>& GetAnimation() const { return m_clip; }
    engine::Handle<engine::Object> GetDefaultSign() const { return m_defaultSign; }
    engine::Handle<engine::Object> GetDefaultFinishLine() const { return m_defaultFinishLine; }
    const TexturePtr& GetDefaultDayTexture() const { return m_defaultDayTexture; }
    const TexturePtr& GetDefaultNightTexture() const { return m_defaultNightTexture; }
    const TexturePtr& GetDefaultAlphaTexture() const { return m_defaultAlphaTexture; }
    const TexturePtr& GetDefaultDayTextureSmall() const { return m_defaultDayTextureSmall; }
    const TexturePtr& GetDefaultNightTextureSmall() const { return m_defaultNightTextureSmall; }
    const TexturePtr& GetDefaultAlphaTextureSmall() const { return m_defaultAlphaTextureSmall; }
    const std::shared_ptr<engine::AnimationClip>& GetDefaultEnvironmentAnimation() const {
        return m_defaultEnvironmentAnimation;
    }

    /// Each start adds a fixed amount to the two values below, and each stop takes it away.
    void StartRain(float p_transitionDuration) override;
    void StopRain(float p_transitionDuration) override;
    void StartSnow(float p_transitionDuration) override;
    void StopSnow(float p_transitionDuration) override;
    /// Multiplies the push in a curve.
    float WeatherCurveFactor() const { return m_weatherCurveFactor; }
    /// Seconds added to the steering filter.
    float WeatherInputFilter() const { return m_weatherInputFilter; }

private:
    void OnStart() override;
    void PlayDefaultClip();
    void ChangeRain(float p_sign);
    void ChangeSnow(float p_sign);
    void ChangeHandling(float p_sign, const WeatherHandling& p_weather);

    engine::Handle<engine::MeshRenderer> m_backgroundMesh;
    engine::Handle<engine::MeshRenderer> m_skyMesh;
    engine::Handle<engine::MeshRenderer> m_cloudMesh;
    std::vector<engine::Handle<engine::MeshRenderer>> m_snowMeshs;
    engine::Handle<engine::Object> m_defaultSign;
    engine::Handle<engine::Object> m_defaultFinishLine;
    TexturePtr m_defaultDayTexture;
    TexturePtr m_defaultNightTexture;
    TexturePtr m_defaultAlphaTexture;
    TexturePtr m_defaultDayTextureSmall;
    TexturePtr m_defaultNightTextureSmall;
    TexturePtr m_defaultAlphaTextureSmall;
    std::shared_ptr<engine::AnimationClip> m_defaultEnvironmentAnimation;

    std::shared_ptr<engine::AnimationClip> m_clip;
    float m_weatherCurveFactor = 1.0f;
    float m_weatherInputFilter = 0.0f;
};

}  // namespace velmora
