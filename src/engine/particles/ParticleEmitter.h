#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Random.h"
#include "engine/render/Renderable.h"

namespace engine {

/// Throws out copies of a small mesh. A particle's path is a formula of its age, so a step costs only the births.
class ParticleEmitter : public Renderable {
public:
    static void Describe(Schema<ParticleEmitter>& p_schema);

    /// Starts with the burst, or goes on after a pause.
    void Play();
    /// Freezes the particles where they are.
    void Pause() { m_paused = true; }
    /// No more are born; the living ones finish.
    void Stop() { m_playing = false; }
    void Clear() { m_particles.clear(); }
    void Emit(int p_count);

    bool IsPlaying() const { return m_playing && !m_paused; }
    /// Switches the steady stream without restarting anything.
    void SetEmitting(bool p_emitting) { m_emitting = p_emitting; }
    bool IsEmitting() const { return m_emitting; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Submit(DrawList& p_list) override;
    void SubmitSamples(DrawList& p_list) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 Origin;
        Vec3 Velocity;
        float Birth;
        float Life;
        float Size;
        float Phase;  // from 0 to 1; picks the colour and the first angle
    };

    void LateUpdate() override;
    void Spawn(float p_birth);
    Vec3 Scatter(Vec3 p_extent);
    Vec3 PositionAt(const Particle& p_particle, float p_age) const;
    /// The mesh for a particle this many of its own sizes from the camera: the recipe's coarser level from midway.
    const Mesh& MeshAt(float p_sizesAway) const;

    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<Mesh> m_farMesh;  // for particles of a few pixels; with one, those below a pixel are left out
    bool m_billboard = false;
    bool m_playOnEnable = true;
    bool m_worldSpace = false;  // whether particles stay behind when the emitter moves
    bool m_emitting = true;
    float m_rate = 0.0f;  // a second
    int m_burst = 0;
    float m_duration = 0.0f;  // seconds of the stream; 0 is endless
    Vec2 m_life{1.0f};        // seconds, least and most
    Vec2 m_size{1.0f};        // least and most
    Vec3 m_area{0.0f};        // half the box they are born in
    Vec3 m_velocity{0.0f};
    Vec3 m_spread{0.0f};  // the most that is added to the velocity, either way
    Vec3 m_acceleration{0.0f};
    float m_drag = 0.0f;  // a second
    float m_spin = 0.0f;  // degrees a second
    std::vector<Color> m_colors;
    Curve m_sizeOverLife;
    Curve m_alphaOverLife;

    std::vector<Particle> m_particles;
    Random m_random;
    float m_clock = 0.0f;
    float m_streamStart = 0.0f;
    float m_owed = 0.0f;  // the fraction of a particle that the stream has not yet thrown
    bool m_playing = false;
    bool m_paused = false;
};

}  // namespace engine
