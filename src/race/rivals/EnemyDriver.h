#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class BaseCar;
class EnemyCar;

/// A rival's mind. While the car is in sight it picks the place across the road to steer to, and fires the nitro.
class EnemyDriver : public engine::Component {
public:
    enum class EDriverState { Hovering, Overtaking, BlockingPlayer, BlockingLane };
    /// Whether the rival hurries after the player, or waits.
    enum class ERubberbandState { Inactive, Forward, Backward };

    void SetController(engine::Handle<EnemyCar> p_car) { m_controller = p_car; }
    void SetCarInFront(engine::Handle<BaseCar> p_car) { m_carInFront = p_car; }
    engine::Handle<BaseCar> CarInFront() const { return m_carInFront; }
    EDriverState CurrentState() const { return m_driverState; }
    ERubberbandState TrackBalanceState() const;

    /// Faster in later laps and far behind the player; slower far ahead of the player and in corners.
    float GetSpeedMultiplier() const;
    /// Picks up the weave from where the car is now.
    void RecalculateHoverTimer();
    /// Does that once a block has lasted this long.
    void BlockHover(float p_seconds);

protected:
    void OnCreate() override;

private:
    void Update() override;

    void Act();
    EDriverState ChooseState();
    void UseNitro();
    void Hover();
    float HoverOffsetAt(float p_timer) const;
    void Pass();
    void KeepToTheRoad();
    void AvoidPlayerCollision();
    void BlockLane();
    bool ShouldBlockPlayer() const;
    bool ShouldAvoidCollisionWhenPassing() const;
    /// With no car in front, this takes the player as that car.
    bool ShouldOvertake();

    engine::Handle<EnemyCar> m_controller;
    engine::Handle<BaseCar> m_carInFront;
    EDriverState m_driverState = EDriverState::Hovering;
    float m_hoverTimer = 0.0f;  // one weave across the road and back for each whole number
    bool m_hoversRightFirst = true;
    float m_passingFactor = 0.0f;
    bool m_isAvoidingCollision = false;
    int m_blockedLaneCounter = 0;
    float m_lastBlockTime = 0.0f;
    float m_nitroTimer = 0.0f;
};

}  // namespace velmora
