#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class RaceCollectible;

/// Anything that a car can touch, with what the touch does to the car.
class Collidable : public engine::Component {
public:
    static void Describe(engine::Schema<Collidable>& p_schema);

    /// Told whenever a car touches, stays on or leaves the object.
    virtual void Collided() {}

    /// In km/h: a change of speed, or a cap on it when `OverrideSpeed` holds.
    float SpeedBoost() const { return m_speedBoost; }
    bool OverrideSpeed() const { return m_overrideSpeed; }
    float LateralForce() const { return m_lateralForceOnHit; }
    bool LateralImpact() const { return m_applyLateralImpact; }
    bool IsTrigger() const { return m_isTrigger; }
    engine::Object& Transform() const { return GetObject(); }

    engine::Handle<RaceCollectible> GetRaceCollectible() const { return m_raceCollectible; }
    void SetRaceCollectible(engine::Handle<RaceCollectible> p_pickup) { m_raceCollectible = p_pickup; }
    bool IsCollectible() const { return static_cast<bool>(m_raceCollectible); }

protected:
    float m_speedBoost = 0.0f;
    float m_lateralForceOnHit = 20.0f;
    bool m_overrideSpeed = false;
    bool m_applyLateralImpact = false;
    bool m_isTrigger = false;

private:
    engine::Handle<RaceCollectible> m_raceCollectible;
};

/// A touchable prop, whose colliders are on only while it rides the road.
class PropCollidable : public Collidable {
public:
    void Collided() override;
    virtual void ObjectReturnedToPool();
    /// Has no effect between a touch and the return to the pool.
    virtual void SetCollider(bool p_enabled);

protected:
    void OnCreate() override;

private:
    void SetState(bool p_enabled);

    std::vector<engine::Handle<engine::Collider>> m_colliders;  // those that were authored enabled
    bool m_state = true;
    bool m_justCollided = false;
};

}  // namespace velmora
