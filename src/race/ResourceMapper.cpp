/*
 * Holds the data and prefabs that a race shares, and shows brief collision particles from a pool.
 * Describe names the fields that scene data fills, and OnCreate then builds the pool from the
 * particle templates among them. SpawnParticle lends objects out of that pool with an end time,
 * and Update gives them back when it has passed.
 */
#include "race/ResourceMapper.h"

#include "engine/scene/ObjectPool.h"
#include "engine/scene/Schema.h"
#include "progression/items/CarModel.h"
#include "progression/modes/GameMode.h"
#include "progression/tuning/CarData.h"
#include "progression/tuning/CarMotorSoundsDataList.h"

namespace velmora {

namespace {

constexpr float kParticleSeconds = 0.8f;
// Limits both kinds of particle together, not each kind.
constexpr int kMostParticlesAtOnce = 4;

}  // namespace

void ResourceMapper::MinimapPrefabList::Describe(engine::Schema<MinimapPrefabList>& p_schema) {
    p_schema.Field("player_prefab", &MinimapPrefabList::PlayerPrefab);
    p_schema.Field("enemy_prefab", &MinimapPrefabList::EnemyPrefab);
    p_schema.Field("first_place_prefab", &MinimapPrefabList::FirstPlacePrefab);
}

void ResourceMapper::ParticlePrefabs::Describe(engine::Schema<ParticlePrefabs>& p_schema) {
    p_schema.Field("frontal_collision_particle", &ParticlePrefabs::FrontalCollisionParticle);
    p_schema.Field("lateral_collision_particle", &ParticlePrefabs::LateralCollisionParticle);
}

void ResourceMapper::Describe(engine::Schema<ResourceMapper>& p_schema) {
    p_schema.Field("car_model_list", &ResourceMapper::m_carModelList).Required();
    // Not required, unlike the standard list above, so CarModelList can answer null in a mode that
    // drives formula cars.
    p_schema.Field("marvek_car_model_list", &ResourceMapper::m_marvekCarModelList);
    p_schema.Field("base_player_data", &ResourceMapper::m_basePlayerData).Required();
    p_schema.Field("motor_sounds_data", &ResourceMapper::m_motorSoundsData).Required();
    p_schema.Field("drift_friction_data", &ResourceMapper::m_driftFrictionData).Required();
    p_schema.Field("base_slope_engine_data", &ResourceMapper::m_baseSlopeEngineData).Required();
    p_schema.Field("player_collision_data", &ResourceMapper::m_playerCollisionData).Required();
    p_schema.Field("enemy_collision_data", &ResourceMapper::m_enemyCollisionData).Required();
    p_schema.Field("base_nitro_data", &ResourceMapper::m_baseNitroData).Required();
    p_schema.Field("enemy_nitro_data", &ResourceMapper::m_enemyNitroData);
    p_schema.Field("player_starting_car", &ResourceMapper::m_playerStartingCar);
    p_schema.Field("enemy_car_prefab", &ResourceMapper::m_enemyCarPrefab);
    p_schema.Field("enemy_debug_info_prefab", &ResourceMapper::m_enemyDebugInfoPrefab);
    p_schema.Field("image_flasher_prefab", &ResourceMapper::m_imageFlasherPrefab);
    p_schema.Field("credits_prefab", &ResourceMapper::m_creditsPrefab);
    p_schema.Field("coin_prefab", &ResourceMapper::m_coinPrefab);
    p_schema.Field("boost_coin_prefab", &ResourceMapper::m_boostCoinPrefab);
    p_schema.Field("golden_coin_prefab", &ResourceMapper::m_goldenCoinPrefab);
    p_schema.Field("minimap_prefabs", &ResourceMapper::m_minimapPrefabs);
    p_schema.Field("particles", &ResourceMapper::m_particles);
}

void ResourceMapper::OnCreate() {
    // The first mapper stays the shared one. A later one removes itself and returns before it
    // makes a pool, so s_instance is not replaced.
    if (s_instance) {
        engine::Destroy(*this);
        return;
    }
    s_instance = this;
    m_particlePool = engine::Object::Create("particles", GetObject()).Add<engine::ObjectPool>();
    m_shownParticles.reserve(kMostParticlesAtOnce);
    // Either kind may fill all the places by itself, so each reserves the full number. A template
    // that is not set is skipped.
    for (const Template& particle : {m_particles.FrontalCollisionParticle, m_particles.LateralCollisionParticle}) {
        if (particle) {
            m_particlePool->Reserve(*particle, kMostParticlesAtOnce);
        }
    }
}

// Asks for the current mode on every call, so the answer follows a change of mode. It returns a
// reference to the member, which lasts no longer than this mapper.
const std::shared_ptr<CarModelDataList>& ResourceMapper::CarModelList() const {
    return CurrentGameMode().DrivesFormulaCars() ? m_marvekCarModelList : m_carModelList;
}

void ResourceMapper::SpawnParticle(Template p_particle, engine::Vec3 p_worldPosition) {
    // A missing template or a full list drops the particle silently; one already showing is never
    // cut short for a new one.
    if (p_particle && std::ssize(m_shownParticles) < kMostParticlesAtOnce) {
        // The pool spawns in its own object's space, so the world position is converted first.
        const engine::Vec3 position = m_particlePool->GetObject().ToLocal(p_worldPosition);
        // Spawned at 10.0 seconds, a particle is due back at 10.8; if four are showing at 10.5, a
        // fifth request is dropped.
        m_shownParticles.push_back(
            {m_particlePool->Spawn(*p_particle, position), engine::Time::Now() + kParticleSeconds});
    }
}

void ResourceMapper::Update() {
    // Checking the front is enough: particles are appended in order of time and all last equally
    // long, so the first is the first to end. Different durations would break this. The loop
    // returns several in one frame when they are due together.
    while (!m_shownParticles.empty() && m_shownParticles.front().until <= engine::Time::Now()) {
        // The object goes back to the pool before its entry is erased, as the entry holds the
        // handle to it.
        engine::ObjectPool::Return(*m_shownParticles.front().object);
        m_shownParticles.erase(m_shownParticles.begin());
    }
}

}  // namespace velmora
