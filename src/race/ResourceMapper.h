/*
 * Hands out one set of shared car data, templates and particle effects through a single static
 * handle. Tuning data comes back as references to shared pointers, single templates as handles by
 * value, and the two template groups as references into the component itself. Car contacts rely on
 * it during a race: they read a length share from `CarModelList`, take a template from `Particles`
 * and pass that to `SpawnParticle`.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ObjectPool;
}

namespace velmora {

// Forward declarations are enough here because a `shared_ptr` member may point to an incomplete
// type; a file that reads the data must include its definition.
struct CarData;
struct CarModelDataList;
struct CarMotorSoundsDataList;
struct CollisionData;
struct DriftFrictionData;
struct NitroEngineData;
struct SlopeEngineData;

/// Where races and menus find the cars' shared tuning assets and templates.
class ResourceMapper : public engine::Component {
public:
    using Template = engine::Handle<engine::Object>;

    struct MinimapPrefabList {
        static void Describe(engine::Schema<MinimapPrefabList>& p_schema);

        Template PlayerPrefab;
        Template EnemyPrefab;
        Template FirstPlacePrefab;
    };

    struct ParticlePrefabs {
        static void Describe(engine::Schema<ParticlePrefabs>& p_schema);

        Template FrontalCollisionParticle;
        Template LateralCollisionParticle;
    };

    static void Describe(engine::Schema<ResourceMapper>& p_schema);
    // The contact code dereferences this handle without a check, so the component must exist
    // before the first contact between cars.
    static engine::Handle<ResourceMapper> Instance() { return s_instance; }

    /// The formula cars in the driver campaign, else the road cars.
    const std::shared_ptr<CarModelDataList>& CarModelList() const;
    Template PlayerStartingCar() const { return m_playerStartingCar; }
    // The const covers the pointer and not the data: a write through it reaches every holder of
    // the same object. Copy the `shared_ptr`, rather than keep the reference, to hold the data
    // beyond this component's life.
    const std::shared_ptr<CarData>& BasePlayerData() const { return m_basePlayerData; }
    const std::shared_ptr<CarMotorSoundsDataList>& MotorSoundsData() const { return m_motorSoundsData; }
    const std::shared_ptr<DriftFrictionData>& GetDriftFrictionData() const { return m_driftFrictionData; }
    const std::shared_ptr<SlopeEngineData>& BaseSlopeEngineData() const { return m_baseSlopeEngineData; }
    const std::shared_ptr<CollisionData>& PlayerCollisionData() const { return m_playerCollisionData; }
    const std::shared_ptr<CollisionData>& EnemyCollisionData() const { return m_enemyCollisionData; }
    const std::shared_ptr<NitroEngineData>& BaseNitroData() const { return m_baseNitroData; }
    const std::shared_ptr<NitroEngineData>& EnemyNitroData() const { return m_enemyNitroData; }

    Template EnemyCarPrefab() const { return m_enemyCarPrefab; }
    Template EnemyDebugInfoPrefab() const { return m_enemyDebugInfoPrefab; }
    Template ImageFlasherPrefab() const { return m_imageFlasherPrefab; }
    Template CreditsPrefab() const { return m_creditsPrefab; }
    Template CoinPrefab() const { return m_coinPrefab; }
    Template BoostCoinPrefab() const { return m_boostCoinPrefab; }
    Template GoldenCoinPrefab() const { return m_goldenCoinPrefab; }
    const MinimapPrefabList& MinimapPrefabs() const { return m_minimapPrefabs; }
    const ParticlePrefabs& Particles() const { return m_particles; }

    /// Shows one of `Particles` for a moment, unless too many are showing already.
    void SpawnParticle(Template p_particle, engine::Vec3 p_worldPosition);

protected:
    void OnCreate() override;

private:
    // The end is stored as an absolute time, so an entry needs no countdown of its own, only a
    // comparison with the current time.
    struct ShownParticle {
        engine::Handle<engine::Object> object;
        float until;  // engine time
    };

    void Update() override;

    // Being inline, this is one handle for the whole program and needs no definition in a source
    // file.
    static inline engine::Handle<ResourceMapper> s_instance;

    std::shared_ptr<CarModelDataList> m_carModelList;
    std::shared_ptr<CarModelDataList> m_marvekCarModelList;
    std::shared_ptr<CarData> m_basePlayerData;
    std::shared_ptr<CarMotorSoundsDataList> m_motorSoundsData;
    std::shared_ptr<DriftFrictionData> m_driftFrictionData;
    std::shared_ptr<SlopeEngineData> m_baseSlopeEngineData;
    std::shared_ptr<CollisionData> m_playerCollisionData;
    std::shared_ptr<CollisionData> m_enemyCollisionData;
    std::shared_ptr<NitroEngineData> m_baseNitroData;
    std::shared_ptr<NitroEngineData> m_enemyNitroData;
    Template m_playerStartingCar;
    Template m_enemyCarPrefab;
    Template m_enemyDebugInfoPrefab;
    Template m_imageFlasherPrefab;
    Template m_creditsPrefab;
    Template m_coinPrefab;
    Template m_boostCoinPrefab;
    Template m_goldenCoinPrefab;
    MinimapPrefabList m_minimapPrefabs;
    ParticlePrefabs m_particles;

    engine::Handle<engine::ObjectPool> m_particlePool;
    std::vector<ShownParticle> m_shownParticles;
};

}  // namespace velmora
