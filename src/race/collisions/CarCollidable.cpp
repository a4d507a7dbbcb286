#include "race/collisions/CarCollidable.h"

#include "progression/tuning/CarData.h"
#include "race/ResourceMapper.h"
#include "race/cars/BaseCar.h"
#include "race/views/ICarTrackView.h"

namespace velmora {

void CarCollidable::Initialize(engine::Handle<ICarTrackView> p_view) {
    m_view = p_view;
    const ResourceMapper& resources = *ResourceMapper::Instance();
    const CollisionData& data = *(Car().IsPlayer() ? resources.PlayerCollisionData() : resources.EnemyCollisionData());
    m_speedBoost = data.SpeedBoost;
    m_overrideSpeed = false;
    m_lateralForceOnHit = data.LateralForce;
    m_speedLoss = data.SpeedLoss;
    m_lateralSpeedLoss = data.LateralSpeedLoss;
    m_speedDifferenceFactor = data.SpeedDifferenceFactor + 1.0f;
}

BaseCar& CarCollidable::Car() const {
    return *m_view->Controller();
}

}  // namespace velmora
