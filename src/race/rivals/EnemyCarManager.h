#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "race/rivals/EnemyDebugInfo.h"

namespace velmora {

class BaseCar;
struct CarData;
class EnemyCar;
class EnemyCarSplineController;
struct EnemyDriverData;
struct SplineEnemyInfo;

/// Owns the rivals: builds them on the grid, steps them, and shows those that are within the player's view.
class EnemyCarManager : public engine::Component {
public:
    static void Describe(engine::Schema<EnemyCarManager>& p_schema);

    EnemyCarManager();
    ~EnemyCarManager() override;

    /// Finds the track followers that were placed in the scene. They race if the race data lists no rivals.
    void InitSplineCars();
    /// Builds the rivals, once the road is baked and the player's car exists.
    void Initialize();

    int EnemyCarCount() const { return static_cast<int>(m_enemyCars.size()); }
    bool IsUsingPreexistingCars() const { return m_isUsingPreexistingCars; }
    const CarData& DefaultData() const { return *m_enemyData; }
    /// How far a rival gets from a standing start, in no unit: it only orders the grid.
    static float CalculateEnemyPositionAfterSeconds(const SplineEnemyInfo& p_info, int p_seconds);

    /// In grid order.
    std::span<const std::unique_ptr<EnemyCar>> EnemyCars() const { return m_cars; }
    /// Shows, hides and places the rivals; both arguments are shares of a lap. They come in order of appearance.
    std::span<const engine::Handle<EnemyCar>> GetCarsInSight(float p_percent, float p_viewDistance);
    bool IsPlayerOnMyLane(const BaseCar& p_car) const;
    /// The bits of `EnemyDebugInfo::DebugAttribute` that the debug labels show.
    int DebugAttributes() const { return m_debugAttributes; }

protected:
    void OnStart() override;

private:
    void Update() override;

    void CreateSplineCars();
    void BuildRival(int p_index, const SplineEnemyInfo* p_info);
    CarData CreateCarData(const SplineEnemyInfo* p_info) const;
    std::shared_ptr<EnemyDriverData> CreateDriverData(const SplineEnemyInfo* p_info) const;
    void ActivateRivals();
    void CalculateClosestCars();
    engine::Handle<BaseCar> FindCarInFront(std::size_t p_place) const;

    float m_nextCarCalcInterval = 0.5f;  // seconds; below 0 is never
    std::shared_ptr<CarData> m_enemyData;
    std::shared_ptr<EnemyDriverData> m_driverData;
    engine::Handle<engine::Object> m_defaultEnemySplineCar;
    bool m_forcePreexistingEnemyCars = false;
    int m_debugAttributes = EnemyDebugInfo::CurrentSpeed | EnemyDebugInfo::MaxSpeed | EnemyDebugInfo::HoverFactor |
                            EnemyDebugInfo::DriverState;

    std::vector<engine::Handle<EnemyCarSplineController>> m_enemyCars;
    std::vector<std::unique_ptr<EnemyCar>> m_cars;
    std::vector<engine::Handle<BaseCar>> m_orderedCars;  // with the player, by their place in the lap
    std::vector<engine::Handle<EnemyCar>> m_carsInSight;
    bool m_isUsingPreexistingCars = false;
    float m_nextCarCalcTimer = 0.0f;
};

}  // namespace velmora
