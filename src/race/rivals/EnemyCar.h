#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "race/cars/BaseCar.h"

namespace velmora {

class EnemyCarTrackView;
struct EnemyDriverData;

/// A rival's place on the road's curve: the component beside its `CurvePosition`.
class EnemyCarSplineController : public engine::Component {
public:
    engine::Handle<CurvePosition> Position() const { return m_position; }
    float GetCarPercent() const;
    /// The slope in degrees, as y.
    engine::Vec3 GetCarAngle() const;

protected:
    void OnCreate() override;

private:
    engine::Handle<CurvePosition> m_position;
};

/// A rival. It always has the throttle down, and steers to the offset that its `EnemyDriver` asks for.
class EnemyCar : public BaseCar {
public:
    /// The index counts from the front of the grid.
    EnemyCar(engine::Handle<CurvePosition> p_evaluator, std::shared_ptr<EnemyDriverData> p_driverData, int p_gridIndex);

    const EnemyDriverData& DriverData() const { return *m_driverData; }
    int DebugId() const { return m_debugId; }
    engine::Handle<EnemyCarTrackView> EnemyView() const { return m_enemyView; }
    void SetEnemyView(engine::Handle<EnemyCarTrackView> p_view);
    EnemyCarPropertyManager& EnemyProperties() const;
    float CurrentRubberBandBonusKPH() const;
    const CarLateralController& LateralController() const { return m_lateralController; }

    void InitializeEngine() override;
    void Update() override;
    bool IsInSight() const override;
    bool IsTurning() const { return m_isTurning; }
    void SetIsAccelerating(bool p_on) { m_engine->SetIsAccelerating(p_on); }

    void SetShouldSteer(bool p_shouldSteer) { m_shouldSteer = p_shouldSteer; }
    float DesiredOffset() const { return m_desiredOffset; }
    /// The factor scales how briskly the car goes there.
    void SetDesiredOffset(float p_desired, float p_factor);
    float LastSteeringFactor() const { return m_lastSteeringFactor; }
    void SetSteeringFactor(float p_factor) { m_lastSteeringFactor = p_factor; }
    bool HasArrivedAtDesiredOffset() const;
    void ForceLateralOffset(float p_offset) override;
    void ApplyLateralImpact(float p_force, float p_forceSign) override;
    /// For the next two seconds dirt slows this car, as it never does otherwise.
    void CollidedWithPlayer();

protected:
    std::unique_ptr<CarEngine> CreateEngine() override;
    void OnActivation() override;
    void OnTireChanged(bool p_insideCurb, bool p_insideDirt) override;
    void RegainControl() override;
    void TreatCollisionStay(Collidable& p_other) override;
    void DoBackCollision(CarCollidable& p_other) override;

private:
    void Steer();
    void OffsetCarFromCollision(const CarCollidable& p_other);

    std::shared_ptr<EnemyDriverData> m_driverData;
    engine::Handle<EnemyCarTrackView> m_enemyView;
    int m_debugId;
    float m_desiredOffset = 0.0f;
    float m_lastSteeringFactor;
    float m_lastPlayerCollisionTime = 0.0f;
    bool m_justCollidedWithPlayer = false;
    bool m_shouldSteer = false;
    bool m_isTurning = false;
};

}  // namespace velmora
