#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "race/cars/CarLateralController.h"
#include "race/cars/LapTimeCounter.h"
#include "race/engines/CarEngine.h"
#include "race/stats/CarPropertyManager.h"
#include "road/car/RoadCar.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace velmora {

class CarCollidable;
class CarFeedback;
class Collidable;
class CurvePosition;
class ICarTrackView;

/// One car of a race, as the simulation knows it. It is a plain object that its owner steps; a `CurvePosition` moves
/// it along the road and a view draws it. Speeds are in metres a second unless they are named KPH.
///
/// Set one up in this order: `SetView`, `SetBaseData`, `SetCarModel`, `InitializeEngine`, `InitializeModel`.
class BaseCar : public engine::Tracked, public RoadCar {
public:
    /// Where the other car is, in a contact.
    enum class Contact { Left, Right, Front, Back };

    BaseCar(const BaseCar&) = delete;
    BaseCar& operator=(const BaseCar&) = delete;
    ~BaseCar() override;

    engine::Event<int> OnLapChange;
    /// Both with the nitro uses that remain.
    engine::Event<int> OnNitro;
    engine::Event<int> OnNitroEnd;
    engine::Event<> OnNitroFail;

    engine::Handle<ICarTrackView> View() const { return m_trackView; }
    void SetView(engine::Handle<ICarTrackView> p_view);
    virtual void SetBaseData(const CarData& p_data);
    virtual void SetCarModel(std::shared_ptr<CarModel> p_model);
    virtual void InitializeEngine();
    void InitializeModel(const engine::Object& p_template);

    /// A car is active from the start of the race.
    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool p_active);
    virtual void Update();
    void LateUpdate() { m_lateralController.ClearOffsetDelta(); }

    virtual bool IsPlayer() const { return false; }
    virtual bool IsInSight() const { return true; }
    const std::string& RacerName() const { return m_racerName; }
    void SetRacerName(std::string p_name) { m_racerName = std::move(p_name); }
    /// The leader's is 0.
    int RacePosition() const { return m_racePosition; }
    void SetRacePosition(int p_position) { m_racePosition = p_position; }
    /// By race position; any car comes after none.
    int CompareTo(const BaseCar* p_other) const;
    /// In laps since the line.
    float CurrentTravelled() const override;

    engine::Handle<CurvePosition> Evaluator() const override { return m_curvePosition; }
    LapTimeCounter& LapTimes() { return m_lapTimeCounter; }
    const LapTimeCounter& LapTimes() const { return m_lapTimeCounter; }
    ICarPropertyManager& PropertyManager() const { return *m_propertyManager; }
    /// Null before `InitializeEngine`.
    CarEngine* GetCarEngine() const { return m_engine.get(); }

    // These are 0 until the car has an engine. Reading a rival's `CurrentSpeed` advances its rubber band.
    float CurrentSpeed() const override;
    float CurrentSpeedKPH() const override;
    float CurrentSpeedKPHMasked() const;
    float NormalizedSpeed() const override;
    float MaxSpeed() const;
    float MaxSpeedKPH() const override;
    float MaxTurningStrength() const;
    float GetCurrentTurningStrength() const;
    float ZeroToMaxInSeconds() const { return m_propertyManager->GetCarZeroToMax(); }
    bool IsAccelerating() const override { return m_accelOverride && m_engine && m_engine->IsAccelerating(); }
    void ApplySpeedBoost(float p_speedKPH, bool p_override);
    /// In degrees; rivals ignore slopes.
    virtual float GetTrackSlopeAngle() const { return 0.0f; }

    bool IsNitroOn() const override { return m_engine && m_engine->IsNitroOn(); }
    bool CanUseNitro() const;
    virtual void DoNitro();

    /// Metres right of the centre line.
    float LateralOffset() const override { return m_lateralController.CurrentOffset(); }
    float LateralOffsetDelta() const override { return m_lateralController.CurrentOffsetDelta(); }
    virtual void ForceLateralOffset(float p_offset) { m_lateralController.SetCurrentOffset(p_offset); }
    /// Keeps the car on the road's narrowest stretch.
    void SetTutorialMaxOffset() { m_lateralController.ForceMinimumMaxOffset(); }
    /// Knocks the car sideways and out of control. A sign of 0 pushes towards the centre line.
    virtual void ApplyLateralImpact(float p_force, float p_forceSign);
    /// The metres by which the corner pushed the car in the last step.
    virtual float GetCurrentCurveLateralForce() const { return 0.0f; }
    float GetCarWidth() const;

    bool IsDrifting() const override { return m_isDriftingFromTimer || m_isDriftingFromHardTurn || m_lostControl; }
    bool LostControl() const { return m_lostControl; }
    /// The km/h above which the car can drift.
    float DriftSpeedTolerance() const { return m_driftSpeedTolerance; }
    /// How many seconds of hard steering start a drift, in a corner and on a straight; the surface sets them.
    float DriftTimeCurveTolerance() const { return m_driftTimeCurveTolerance; }
    void SetDriftTimeCurveTolerance(float p_seconds) override { m_driftTimeCurveTolerance = p_seconds; }
    float DriftTimeStraightTolerance() const { return m_driftTimeStraightTolerance; }
    void SetDriftTimeStraightTolerance(float p_seconds) override { m_driftTimeStraightTolerance = p_seconds; }

    /// The view passes on its model's contacts.
    void Collided(engine::Collider& p_other);
    void CollidedStay(engine::Collider& p_other);
    void CollidedExit(engine::Collider& p_other);
    bool IsColliding() const { return m_isColliding; }
    /// Where the car was before the contact began.
    engine::Vec3 CollisionLastWorldPosition() const { return m_collisionLastWorldPosition; }
    float CollisionLastLateralOffset() const { return m_collisionLastLateralOffset; }
    /// Puts the car back to where it was across the road before the contact.
    void RestoreLateralOffset() { ForceLateralOffset(m_collisionLastLateralOffset); }

protected:
    BaseCar(engine::Handle<CurvePosition> p_evaluator, std::unique_ptr<ICarPropertyManager> p_propertyManager);

    virtual std::unique_ptr<CarEngine> CreateEngine();
    virtual void OnActivation();
    virtual void OnTireChanged(bool p_insideCurb, bool p_insideDirt);
    virtual void RegainControl() { m_lostControl = false; }
    virtual float DriftTimeTolerance() const { return m_driftTimeCurveTolerance; }
    /// Lights the nitro for its whole duration, without spending a use.
    void StartNitro();
    void SpendNitroUse();

    // The contact model; these are in BaseCarCollisions.cpp.
    virtual void TreatCollision(Collidable& p_other);
    virtual void TreatCollisionStay(Collidable& p_other);
    virtual void TreatCollisionExit(Collidable& p_other);
    virtual void DoFrontCollision(CarCollidable& p_other, float p_speedDifference);
    virtual void DoBackCollision(CarCollidable& p_other);
    virtual void DoLateralCollision(CarCollidable& p_other, float p_sign);
    std::optional<Contact> RecordedContact(const Collidable& p_other) const;

    CarLateralController m_lateralController;
    std::unique_ptr<CarEngine> m_engine;
    float m_curveTolerance = 0.0f;  // degrees
    bool m_accelOverride = true;    // when false, the car reports no acceleration whatever its engine does
    bool m_driftTimerRunning = false;
    bool m_isDriftingFromHardTurn = false;

private:
    struct RecordedContactSide {
        engine::Handle<const Collidable> other;
        Contact side;
    };

    void SetIsNitroOn(bool p_on);
    void UpdateNitro();
    void UpdateDriftTimer();
    void VerifyTrackPosition();
    void HandleLapChange(int p_newLap);
    void HandleGameFinish();

    void RememberContactFreePlace();
    void RecordContact(Collidable& p_other, Contact p_side);
    void ApplyFrontCollisionDebuff(CarCollidable& p_other, float p_speedDifference);
    void ShowSparks(engine::Handle<engine::Object> p_particle, const CarCollidable& p_other) const;

    engine::Handle<CurvePosition> m_curvePosition;
    engine::Handle<ICarTrackView> m_trackView;
    engine::Handle<CarFeedback> m_carFeedback;
    std::unique_ptr<ICarPropertyManager> m_propertyManager;
    LapTimeCounter m_lapTimeCounter;
    std::string m_racerName;
    int m_racePosition = 0;
    bool m_isActive = false;
    float m_nitroTimer = 0.0f;

    bool m_lostControl = false;
    bool m_isDriftingFromTimer = false;
    float m_driftTimer = 0.0f;
    float m_driftSpeedTolerance = 0.0f;
    float m_driftTimeCurveTolerance = 0.0f;
    float m_driftTimeStraightTolerance = 0.0f;

    std::vector<RecordedContactSide> m_collisionMap;
    bool m_isColliding = false;
    float m_frontalCollisionDuration = 0.0f;
    engine::Vec3 m_collisionLastWorldPosition{0.0f};
    float m_collisionLastLateralOffset = 0.0f;
};

}  // namespace velmora
