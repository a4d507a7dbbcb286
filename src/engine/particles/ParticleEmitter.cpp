/*
 * Throws particles and draws each as a copy of a mesh. `Spawn` draws a particle's random values
 * once and nothing changes them later; `Submit` derives position, size and colour from the age,
 * which is `m_clock` minus the birth time. `LateUpdate` moves that clock, drops the expired and
 * spawns what the stream owes, so holding the clock still freezes the whole picture. Births and
 * the stream's start are both measured on this clock, so it may go back to zero only when no
 * particles are left.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

// Distances in a particle's own sizes. At 720 lines and 55 degrees it is then 18 pixels across, 12, and 1.
constexpr float kMiddleDistance = 40.0f;
constexpr float kFarDistance = 60.0f;
constexpr float kUnseenDistance = 700.0f;

}  // namespace

void ParticleEmitter::Describe(Schema<ParticleEmitter>& p_schema) {
    p_schema.Base<Renderable>();
    p_schema.Field("mesh", &ParticleEmitter::m_mesh).Required();
    p_schema.Field("far_mesh", &ParticleEmitter::m_farMesh);
    p_schema.Field("billboard", &ParticleEmitter::m_billboard);
    p_schema.Field("play_on_enable", &ParticleEmitter::m_playOnEnable);
    p_schema.Field("world_space", &ParticleEmitter::m_worldSpace);
    p_schema.Field("emitting", &ParticleEmitter::m_emitting);
    p_schema.Field("rate", &ParticleEmitter::m_rate);
    p_schema.Field("burst", &ParticleEmitter::m_burst);
    p_schema.Field("duration", &ParticleEmitter::m_duration);
    p_schema.Field("life", &ParticleEmitter::m_life);
    p_schema.Field("size", &ParticleEmitter::m_size);
    p_schema.Field("area", &ParticleEmitter::m_area);
    p_schema.Field("velocity", &ParticleEmitter::m_velocity);
    p_schema.Field("spread", &ParticleEmitter::m_spread);
    p_schema.Field("acceleration", &ParticleEmitter::m_acceleration);
    p_schema.Field("drag", &ParticleEmitter::m_drag);
    p_schema.Field("spin", &ParticleEmitter::m_spin);
    p_schema.Field("colors", &ParticleEmitter::m_colors);
    p_schema.Field("size_over_life", &ParticleEmitter::m_sizeOverLife);
    p_schema.Field("alpha_over_life", &ParticleEmitter::m_alphaOverLife);
    p_schema.Method("Play", &ParticleEmitter::Play);
    p_schema.Method("Stop", &ParticleEmitter::Stop);
    p_schema.Method("Emit", &ParticleEmitter::Emit);
}

// The counter gives each emitter a seed of its own, the same in each run if the order of creation
// is the same. With a burst of 20, a rate of 30 and a longest life of 1.5 s, the room is 20 + 45 +
// 2 = 67.
void ParticleEmitter::OnCreate() {
    static std::uint64_t emittersCreated = 0;
    m_random.Seed(++emittersCreated);
    // Room for all that can live at once, so that emitting never allocates.
    m_particles.reserve(static_cast<std::size_t>(std::max(0, m_burst + CeilToInt(m_rate * m_life.y) + 2)));
}

void ParticleEmitter::OnEnable() {
    Renderable::OnEnable();
    if (m_playOnEnable) {
        Play();
    }
}

// The clear must go with the clock's reset: a particle born at 12 s would have an age of -12 on
// the new clock and outstay its life by that much.
void ParticleEmitter::OnDisable() {
    Renderable::OnDisable();
    m_playing = false;
    m_paused = false;
    m_clock = 0.0f;
    Clear();
}

// After a pause this only resumes, with no new burst. Called while already playing, it restarts
// the duration and throws another burst among the living particles.
void ParticleEmitter::Play() {
    if (std::exchange(m_paused, false)) {
        return;
    }
    m_playing = true;
    m_streamStart = m_clock;
    Emit(m_burst);
}

void ParticleEmitter::Emit(int p_count) {
    for (int index = 0; index < p_count; ++index) {
        Spawn(m_clock);
    }
}

void ParticleEmitter::LateUpdate() {
    if (m_paused || (!m_playing && m_particles.empty())) {
        return;
    }
    m_clock += Time::Delta();
    std::erase_if(m_particles,
                  [&](const Particle& p_particle) { return m_clock - p_particle.Birth >= p_particle.Life; });

    // With no rate, playing ends on the first step after the burst, while the burst's particles
    // live on. It also means that the division by the rate below never meets a zero.
    if (m_rate <= 0.0f || (m_duration > 0.0f && m_clock - m_streamStart > m_duration)) {
        m_playing = false;
    }
    if (m_playing && m_emitting) {
        // At a rate of 90 and steps of 1/60 s, 1.5 are owed: one is born 0.5/90 s ago and 0.5
        // carries over. The next step owes 2 and throws two, born 1/90 s ago and just now.
        for (m_owed += m_rate * Time::Delta(); m_owed >= 1.0f; m_owed -= 1.0f) {
            // Born when it was due, within the step, so that a fast stream does not come in clumps.
            Spawn(m_clock - (m_owed - 1.0f) / m_rate);
        }
    }
}

// The initialisers run in the order of the fields, so reordering them changes which random number
// each one gets.
void ParticleEmitter::Spawn(float p_birth) {
    Particle particle{.Origin = Scatter(m_area),
                      .Velocity = m_velocity + m_random.InsideUnitSphere() * m_spread,
                      .Birth = p_birth,
                      .Life = m_random.Range(m_life.x, m_life.y),
                      .Size = m_random.Range(m_size.x, m_size.y),
                      .Phase = m_random.Value()};
    // Converted once, at birth, so later moves of the emitter don't reach the particle. Otherwise
    // `PositionAt` converts on each draw.
    if (m_worldSpace) {
        particle.Origin = GetObject().ToWorld(particle.Origin);
        particle.Velocity = GetObject().Rotation() * particle.Velocity;
    }
    m_particles.push_back(particle);
}

Vec3 ParticleEmitter::Scatter(Vec3 p_extent) {
    return Vec3{m_random.Range(-1.0f, 1.0f), m_random.Range(-1.0f, 1.0f), m_random.Range(-1.0f, 1.0f)} * p_extent;
}

// Drag shortens the time the velocity acts: with a drag of 2, one second counts as 0.43 s, and no
// age counts for more than 0.5 s. Acceleration is not damped, and follows the world's axes or the
// emitter's according to `m_worldSpace`.
Vec3 ParticleEmitter::PositionAt(const Particle& p_particle, float p_age) const {
    const float coasted = m_drag > 0.0f ? (1.0f - std::exp(-m_drag * p_age)) / m_drag : p_age;
    const Vec3 position = p_particle.Origin + p_particle.Velocity * coasted + m_acceleration * (p_age * p_age / 2.0f);
    return m_worldSpace ? position : GetObject().ToWorld(position);
}

// Adds the meshes that `MeshAt` can choose from, even while no particle lives.
void ParticleEmitter::SubmitSamples(DrawList& p_list) const {
    for (const Mesh* mesh : {m_mesh.get(), m_mesh ? m_mesh->Coarser(1).get() : nullptr, m_farMesh.get()}) {
        if (mesh) {
            p_list.Add(*mesh, *SharedMaterial(), Mat4(1.0f), Tint());
        }
    }
}

// Needs `m_mesh`, which `Submit` checks first. At 50 sizes the coarser level is taken, at 61 the
// far mesh; where either is missing, the next finer one stands in.
const Mesh& ParticleEmitter::MeshAt(float p_sizesAway) const {
    if (m_farMesh && p_sizesAway > kFarDistance) {
        return *m_farMesh;
    }
    const Mesh* coarser = p_sizesAway > kMiddleDistance ? m_mesh->Coarser(1).get() : nullptr;
    return coarser ? *coarser : *m_mesh;
}

void ParticleEmitter::Submit(DrawList& p_list) {
    if (m_particles.empty() || !m_mesh) {
        return;
    }
    const float scale = std::abs(GetObject().WorldScale().y);
    // A billboard turns about its own forward axis and so keeps facing the camera; other meshes
    // tumble about a slanted one.
    const Vec3 spinAxis = m_billboard ? kForward : Normalized(Vec3(1.0f, 2.0f, 3.0f));
    const Mat4& camera = p_list.CameraToWorld();
    const Quat facing = m_billboard ? LookRotation(Vec3(camera[2]), Vec3(camera[1])) : GetObject().Rotation();
    const auto overLife = [](const Curve& p_curve, float p_share) {
        return p_curve.IsEmpty() ? 1.0f : p_curve.Evaluate(p_share);
    };

    for (const Particle& particle : m_particles) {
        const float age = m_clock - particle.Birth;
        const float share = InverseLerp(0.0f, particle.Life, age);
        const Vec3 position = PositionAt(particle, age);
        const float size = particle.Size * scale * overLife(m_sizeOverLife, share);
        const float distance = glm::distance(position, p_list.CameraPosition());
        if (m_farMesh && distance > size * kUnseenDistance) {
            continue;
        }
        const Mesh& mesh = MeshAt(distance / size);
        // The phase spreads the first angles over ten turns: 0.25 gives 900 degrees, which looks
        // like 180. Without spin all stay aligned.
        const float degrees = m_spin == 0.0f ? 0.0f : particle.Phase * 3600.0f + m_spin * age;
        const Mat4 model = ComposeMatrix(position, facing * AngleAxis(degrees, spinAxis), Vec3(size));
        if (!p_list.CanSee(mesh, model)) {
            continue;
        }
        Color color = Tint();
        if (!m_colors.empty()) {
            // The phase never changes, so a particle keeps its colour: 0.5 with four colours gives
            // 498 % 4, the third.
            color = color * m_colors[static_cast<std::size_t>(particle.Phase * 997.0f) % m_colors.size()];
        }
        p_list.Add(mesh, *SharedMaterial(), model, color.WithAlpha(color.a * overLife(m_alphaOverLife, share)));
    }
}

}  // namespace engine
