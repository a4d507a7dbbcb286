#pragma once

#include "race/views/ICarTrackView.h"
#include "road/props/TrackObjectPositioner.h"

namespace velmora {

class EnemyCar;
class EnemyDriver;
class RivalFader;

/// Shows a rival at its depth on the bent road while it is in sight, and parks it far away while it is not.
class EnemyCarTrackView : public TrackObjectPositioner, public ICarTrackView {
public:
    engine::Handle<BaseCar> Controller() const override;
    void SetController(engine::Handle<BaseCar> p_car) override;
    engine::Object& CarTransform() const override { return GetObject(); }
    void InitializeModel(const engine::Object& p_template) override;
    void SetBrakeLightOn(bool p_on) override;

    EnemyCar* GetEnemyCar() const { return m_controller.Get(); }
    /// The driver starts disabled.
    void CreateDriver();
    engine::Handle<EnemyDriver> Driver() const { return m_driver; }
    /// Contacts count from now on; the driver takes the wheel a few seconds later.
    void ActivateCollisionsAfterDelay();

    bool IsInSight() const { return m_shouldUpdate; }
    void Appeared();
    void Vanished();
    void SetPositionInfo(float p_playerPercent, float p_playerViewDistance, float p_rivalPercent);
    /// How far down the visible road the rival is, from 0 to 1.
    float DistanceToPlayer() const { return m_distanceToPlayer; }

private:
    void LateUpdate() override;

    void Place();
    /// The depth that the rival may take: never one inside or beyond a player that it has run into.
    float StopAtPlayer(float p_depth);
    void FaceAlongRoad();
    void SetShown(bool p_shown);
    void StartDriving();

    engine::Handle<EnemyCar> m_controller;
    engine::Handle<EnemyDriver> m_driver;
    engine::Handle<RivalFader> m_fader;
    float m_collisionActivationDelay = 2.0f;  // seconds
    float m_distanceToPlayer = 0.0f;
    bool m_isFormulaCar = false;
    bool m_shouldUpdate = false;
    bool m_hasJustAppeared = true;
};

}  // namespace velmora
