#pragma once

#include <optional>
#include <vector>

#include "road/tyres/TireBoundsListener.h"
#include "road/view/LaneTextures.h"

namespace engine {
class ParticleEmitter;
}

namespace velmora {

class RoadCar;
class RoadCarView;

/// A tyre listener that throws up the dust, spray or smoke of the ground under each tyre.
class ParticleInstantiator : public TireBoundsListener {
public:
    static void Describe(engine::Schema<ParticleInstantiator>& p_schema);

    void Initialize() override;
    /// The cross-section under the car; null until the first segment is known.
    const TrackTextureInfo* TrackInfo() const { return m_textureInfo ? m_textureInfo->TrackInfo.get() : nullptr; }

private:
    /// One copy of a ground's particle template, at one tyre.
    struct Effect {
        engine::Handle<engine::Object> original;
        std::vector<engine::Handle<engine::ParticleEmitter>> emitters;
        bool emitting = false;

        void SetEmitting(bool p_emitting);
    };

    /// The effects that one tyre has needed so far.
    struct Trail {
        std::vector<Effect> effects;
        std::optional<std::size_t> current;
        float speedTolerance = 0.0f;  // km/h

        void Select(const TrackParticle& p_ground, engine::Object& p_parent);
        void SetEmitting(bool p_emitting);
        void SetPaused(bool p_paused);
    };

    void Update() override;
    void OnDisable() override;
    void HandleTireChange(const Tyre& p_tyre) override;
    void OnInitializeTexture(const SplineTextureInfo& p_segment, const std::shared_ptr<engine::Texture>& p_fade);
    void EnterSegment(const SplineTextureInfo& p_segment);
    void OnPause(bool p_paused);
    /// Turns the particles and the nitro glows behind the player's model, whose yaw is in degrees.
    void FollowModelYaw(float p_modelYaw);
    RoadCar* Car() const;

    float m_particleAngleOffset = 1.0f;

    engine::Handle<RoadCarView> m_view;
    std::optional<SplineTextureInfo> m_textureInfo;
    Trail m_leftTrail;
    Trail m_rightTrail;
    std::vector<engine::Handle<engine::Object>> m_nitroParticles;
    std::optional<float> m_cachedRotationY;
};

}  // namespace velmora
