#pragma once

#include "road/props/Collidable.h"

namespace velmora {

class BaseCar;
struct CollisionData;
class ICarTrackView;

/// Marks a car's model as something to bump into, and holds what a bump costs that car.
class CarCollidable : public Collidable {
public:
    CarCollidable() { m_applyLateralImpact = true; }

    /// Takes the player's or the rivals' collision data, as the view says.
    void Initialize(engine::Handle<ICarTrackView> p_view);
    void SetValuesFromData(const CollisionData& p_data);
    void SetColliderState(bool p_on);
    void ApplyLateralImpact(float p_force, float p_sign);

    engine::Handle<ICarTrackView> View() const { return m_view; }
    BaseCar& Car() const;
    float GetCurrentSpeed() const;
    float GetCurrentSpeedInKPH() const;

    /// Running into a car costs this many km/h, plus the factor times the difference in metres a second.
    float SpeedLoss() const { return m_speedLoss; }
    float SpeedDifferenceFactor() const { return m_speedDifferenceFactor; }
    float LateralSpeedLoss() const { return m_lateralSpeedLoss; }

private:
    engine::Handle<ICarTrackView> m_view;
    float m_speedLoss = 0.0f;
    float m_speedDifferenceFactor = 0.0f;
    float m_lateralSpeedLoss = 0.0f;
};

}  // namespace velmora
