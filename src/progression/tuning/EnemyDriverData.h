#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Curve.h"
#include "engine/base/Math.h"

namespace velmora {

/// How a rival drives. A `Vec2` is the open interval of distances in which a behaviour applies, and a factor is the
/// share of its steering that the rival uses for it.
struct EnemyDriverData : engine::Asset {
    static void Describe(engine::Schema<EnemyDriverData>& p_schema);

    /// When false, it passes the player only below `PlayerMaxSpeedFactorToAlwaysPass` of the player's top speed.
    bool AvoidCollisionWhenPassing = true;
    float FactorWhenPassing = 0.5f;
    engine::Vec2 DistanceOffsetToTryAndPass{0.0f};
    float PlayerMaxSpeedFactorToAlwaysPass = 0.5f;

    bool HoverOverTrack = true;
    float HoverSpeed = 2.0f;
    /// The place across the road, from 0 to 1, over the hover timer.
    engine::Curve HoverCurve;
    float FactorWhenHovering = 0.2f;

    bool TryToBlockPlayer = true;
    engine::Vec2 BlockWithinDistance{0.0f};
    float FactorWhenBlocking = 0.3f;

    bool DeaccelerateWhenNearPlayer = true;
    engine::Vec2 PlayerOffsetToDeaccelerate{0.0f};
    float DeaccelerationFactor = 40.0f;

    int NumberOfLaneBlocks = 0;
    float TimeBetweenLaneBlocks = 3.0f;  // seconds
    engine::Vec2 DistanceToBlockLane{5.0f, 20.0f};
    float LaneBlockFactor = 1.2f;

    int NumberOfNitros = 0;
    float TimeBeforeFirstNitro = 10.0f;  // seconds
    engine::Vec2 DistanceToNitro{0.0f, 10.0f};

    /// Further than the distance behind the player it gains this share of its speed, and as far ahead it loses it.
    bool ActivateTrackBalance = false;
    float TrackBalanceDistance = 0.0f;
    float TrackBalanceBuffFactor = 0.0f;

    /// It gains this share of its speed with each completed lap, up to the count.
    bool ActivateLapBalance = false;
    int BalancedLapCount = 0;
    float LapBalanceBuffFactor = 0.0f;
};

}  // namespace velmora
