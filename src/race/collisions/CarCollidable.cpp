/*
 * Ties a car's collider to its controller and holds the costs of a bump. Initialize has to come
 * first, because the car and its speed are reached through the view, while a lateral impact
 * without a view does nothing.
 */
#include "race/collisions/CarCollidable.h"

#include "progression/tuning/CarData.h"
#include "race/ResourceMapper.h"
#include "race/cars/BaseCar.h"
#include "race/views/ICarTrackView.h"

namespace velmora {

void CarCollidable::Initialize(engine::Handle<ICarTrackView> p_view) {
    // Stored before the data is chosen, since Car() reads it.
    m_view = p_view;
    const ResourceMapper& resources = *ResourceMapper::Instance();
    SetValuesFromData(*(Car().IsPlayer() ? resources.PlayerCollisionData() : resources.EnemyCollisionData()));
}

void CarCollidable::SetValuesFromData(const CollisionData& p_data) {
    m_speedBoost = p_data.SpeedBoost;
    m_overrideSpeed = false;
    m_lateralForceOnHit = p_data.LateralForce;
    m_speedLoss = p_data.SpeedLoss;
    m_lateralSpeedLoss = p_data.LateralSpeedLoss;
    // The one added makes the speed difference count in full when the data says 0. With 0.5 the
    // factor is 1.5, so a difference of 10 m/s adds 15 km/h to the loss.
    m_speedDifferenceFactor = p_data.SpeedDifferenceFactor + 1.0f;
}

void CarCollidable::SetColliderState(bool p_on) {
    GetObject().GetInChildren<engine::Collider>()->SetEnabled(p_on);
}

void CarCollidable::ApplyLateralImpact(float p_force, float p_sign) {
    if (m_view) {
        m_view->ApplyLateralImpact(p_force, p_sign);
    }
}

float CarCollidable::GetCurrentSpeed() const {
    return Car().CurrentSpeed();
}

float CarCollidable::GetCurrentSpeedInKPH() const {
    return Car().CurrentSpeedKPH();
}

BaseCar& CarCollidable::Car() const {
    return *m_view->Controller();
}

}  // namespace velmora
