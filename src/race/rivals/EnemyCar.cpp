/*
 * Runs a rival's steering and its reactions to contact on top of `BaseCar`. `SetDesiredOffset`
 * names a place across the road, and `Steer` closes part of the gap in each `Update`, before the
 * base class has its turn. A touch by the player starts a timer, and while it runs the car takes
 * notice of dirt. `SetEnemyView` must come before activation and before any question about sight,
 * as both go through `m_enemyView`.
 */
#include "race/rivals/EnemyCar.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "progression/tuning/EnemyDriverData.h"
#include "race/GlobalConfiguration.h"
#include "race/ResourceMapper.h"
#include "race/collisions/CarCollidable.h"
#include "race/rivals/EnemyDriver.h"
#include "race/views/EnemyCarTrackView.h"
#include "road/curve/CurvePosition.h"
#include "road/spline/RaceDataManager.h"
#include "road/view/TrackManager.h"

namespace velmora {

namespace {

constexpr float kArrivedWithinMeters = 0.1f;
constexpr float kPlayerContactSeconds = 2.0f;
/// A car that is hit from behind is moved on by this many times the overlap.
constexpr float kPushOutFactor = 1.25f;

}  // namespace

void EnemyCarSplineController::OnCreate() {
    m_position = Get<CurvePosition>();
}

float EnemyCarSplineController::GetCarPercent() const {
    return m_position->CurrentPercent();
}

engine::Vec3 EnemyCarSplineController::GetCarAngle() const {
    return {0.0f, m_position->GetCurrentSlope(), 0.0f};
}

// The first steering factor is read from the member `m_driverData`, because the parameter has been
// moved from by then. `m_driverData` must therefore stay declared before `m_lastSteeringFactor`.
EnemyCar::EnemyCar(engine::Handle<CurvePosition> p_evaluator, std::shared_ptr<EnemyDriverData> p_driverData,
                   int p_gridIndex)
    : BaseCar(p_evaluator, std::make_unique<EnemyCarPropertyManager>()),
      m_driverData(std::move(p_driverData)),
      m_debugId(p_gridIndex),
      m_lastSteeringFactor(m_driverData->FactorWhenHovering) {
    m_curveTolerance = GxApplication::Instance()->Configuration()->EnemyCurveTolerance;
}

void EnemyCar::SetEnemyView(engine::Handle<EnemyCarTrackView> p_view) {
    m_enemyView = p_view;
    SetView(p_view);
}

EnemyCarPropertyManager& EnemyCar::EnemyProperties() const {
    // The cast holds because the constructor hands `BaseCar` an `EnemyCarPropertyManager`.
    return static_cast<EnemyCarPropertyManager&>(PropertyManager());
}

float EnemyCar::CurrentRubberBandBonusKPH() const {
    return EnemyProperties().CurrentRubberBandBonus() / Engine::KPH_TO_UNITS_PER_SECOND;
}

std::unique_ptr<CarEngine> EnemyCar::CreateEngine() {
    const auto& banding = GxApplication::Instance()->GetRaceDataManager()->Data()->RubberBanding;
    return std::make_unique<EnemyCarEngine>(*this, banding ? banding->MaxSpeedFactor : 1.0f);
}

void EnemyCar::InitializeEngine() {
    BaseCar::InitializeEngine();
    m_engine->SetNitroData(ResourceMapper::Instance()->EnemyNitroData());
    // The number of nitros comes from this rival's own driver data, not from the nitro data that
    // the rivals share.
    PropertyManager().SetRemainingNitroUses(m_driverData->NumberOfNitros);
}

void EnemyCar::OnActivation() {
    BaseCar::OnActivation();
    SetIsAccelerating(true);
    m_enemyView->ActivateCollisionsAfterDelay();
}

bool EnemyCar::IsInSight() const {
    return m_enemyView->IsInSight();
}

void EnemyCar::Update() {
    Steer();
    m_isTurning = std::abs(Evaluator()->GetCurrentCurvatureHorizontal()) > m_curveTolerance;
    BaseCar::Update();
    // Each new touch sets the time back to 0, so the two seconds count from the latest one.
    if (m_justCollidedWithPlayer) {
        m_lastPlayerCollisionTime += TimeManager::deltaTime();
        m_justCollidedWithPlayer = m_lastPlayerCollisionTime <= kPlayerContactSeconds;
    }
}

void EnemyCar::Steer() {
    const float gap = m_desiredOffset - LateralOffset();
    if (m_shouldSteer && !LostControl() && !HasArrivedAtDesiredOffset()) {
        // The step is a share of the gap, so the car slows as it gets near. With a gap of 2, a
        // strength of 1, a factor of 0.5 and a frame of 0.02 s it moves 0.02. Such steps never
        // quite close the gap, hence the tolerance in `HasArrivedAtDesiredOffset`.
        m_lateralController.IncrementOffset(gap * GetCurrentTurningStrength() * TimeManager::deltaTime() *
                                            m_lastSteeringFactor);
    }
}

bool EnemyCar::HasArrivedAtDesiredOffset() const {
    return std::abs(m_desiredOffset - LateralOffset()) <= kArrivedWithinMeters;
}

void EnemyCar::SetDesiredOffset(float p_desired, float p_factor) {
    if (p_factor == 0.0f) {
        engine::LogWarning("[EnemyCar::SetDesiredOffset] Sterring factor should probably not be 0!");
    }
    m_desiredOffset = p_desired;
    m_lastSteeringFactor = p_factor;
}

void EnemyCar::ForceLateralOffset(float p_offset) {
    BaseCar::ForceLateralOffset(p_offset);
    // The target moves along with the car; otherwise `Steer` would pull it back to the old one.
    m_desiredOffset = p_offset;
}

void EnemyCar::ApplyLateralImpact(float p_force, float p_forceSign) {
    // A knock replaces the factor of the last steering order, which may have been a gentle one,
    // until the next order sets its own.
    SetSteeringFactor(1.0f);
    BaseCar::ApplyLateralImpact(p_force, p_forceSign);
}

void EnemyCar::RegainControl() {
    BaseCar::RegainControl();
    m_enemyView->Driver()->RecalculateHoverTimer();
}

void EnemyCar::CollidedWithPlayer() {
    m_justCollidedWithPlayer = true;
    m_lastPlayerCollisionTime = 0.0f;
}

void EnemyCar::OnTireChanged(bool p_insideCurb, bool p_insideDirt) {
    // Leaving the dirt is always passed on, so a car that was slowed there recovers even after the
    // two seconds are over.
    if (!p_insideDirt || m_justCollidedWithPlayer) {
        BaseCar::OnTireChanged(p_insideCurb, p_insideDirt);
    }
}

void EnemyCar::TreatCollisionStay(Collidable& p_other) {
    if (!IsInSight()) {
        return;
    }
    // While the contact lasts the push is repeated, after the first one in `DoBackCollision`. The
    // cast relies on a back contact being recorded only for another car.
    if (RecordedContact(p_other) == Contact::Back) {
        OffsetCarFromCollision(static_cast<CarCollidable&>(p_other));
    }
    BaseCar::TreatCollisionStay(p_other);
}

void EnemyCar::DoBackCollision(CarCollidable& p_other) {
    OffsetCarFromCollision(p_other);
    BaseCar::DoBackCollision(p_other);
}

void EnemyCar::OffsetCarFromCollision(const CarCollidable& p_other) {
    // Measures how far the other car's front reaches past this car's rear. With the front at z
    // 10.4 and the rear at 10.0 the overlap is 0.4, and the car is moved by 0.5 units, a little
    // more than needed to part them.
    const float overlap = p_other.View()->Bounds().Max().z - View()->Bounds().Min().z;
    Evaluator()->ForceOffset(overlap * kPushOutFactor * TrackManager::UNIT_TO_OFFSET);
}

}  // namespace velmora
