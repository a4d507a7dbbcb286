#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/Curve.h"
#include "engine/base/Math.h"

namespace velmora {

/// How a car handles. A car model overrides the top speed, the acceleration, the steering and the tank.
struct CarData : engine::Asset {
    static void Describe(engine::Schema<CarData>& p_schema);

    float MaxSpeedInKPH = 500.0f;
    float ZeroToMaxSpeedInSeconds = 6.0f;
    float MaxFuel = 100.0f;
    float SteeringAccelFactor = 0.9f;
    float DriftingAccelFactor = 0.0f;
    engine::Curve GearCurve;
    float BrakingSpeedThreshold = 180.0f;  // km/h
    float BrakingForce = 150.0f;
    float LesserBrakingForce = 30.0f;
    engine::Curve RPMCurve;
    engine::Curve TurningCurve;
    /// The km/h from which the car steers at full strength.
    float SpeedThreshold = 100.0f;
    float TurningStrength = 12.0f;
    float RelativeCurveForce = 76.0f;
    float BoostMultiplierOnCollisionFromTheBack = 0.2f;
    std::string GroupName;
    int CarId = 0;
    engine::Color GroupColor{0.0f, 0.0f, 0.0f, 0.0f};
};

/// What a collision does to a car.
struct CollisionData : engine::Asset {
    static void Describe(engine::Schema<CollisionData>& p_schema);

    float SpeedBoost = 0.0f;
    float SpeedLoss = 0.0f;
    float LateralForce = 0.0f;
    float LateralSpeedLoss = 0.0f;
    float SpeedDifferenceFactor = 0.0f;
};

/// A loss of speed that builds up while its cause lasts.
struct FrictionDebuffData : engine::Asset {
    static void Describe(engine::Schema<FrictionDebuffData>& p_schema);

    float MaxSpeedDebuffInKPH = 500.0f;
    float ZeroToMaxDebuffInSeconds = 6.0f;
    engine::Curve AccelerationCurve;
    float StabilizationSpeed = 50.0f;
};

/// The loss of speed off the road.
struct TerrainFrictionData : FrictionDebuffData {};

/// The loss of speed in a drift.
struct DriftFrictionData : FrictionDebuffData {
    static void Describe(engine::Schema<DriftFrictionData>& p_schema);

    float DebuffDelay = 1.0f;  // seconds
};

/// A car's nitro.
struct NitroEngineData : engine::Asset {
    static void Describe(engine::Schema<NitroEngineData>& p_schema);

    int NumberOfUses = 3;
    float NitroDuration = 2.0f;  // seconds
    float MaxSpeedBuffInKPH = 100.0f;
    float MaxSpeedWhileUsingBoost = 700.0f;  // km/h
    float ZeroToMaxBuffInSeconds = 6.0f;
    engine::Curve AccelerationCurve;
    float StabilizationSpeed = 50.0f;
};

/// The change of speed on slopes.
struct SlopeEngineData : engine::Asset {
    static void Describe(engine::Schema<SlopeEngineData>& p_schema);

    float MaxSpeedDownhillKPH = 25.0f;
    float MaxSpeedUphillKPH = -25.0f;
    float TimeUntilMaxSpeed = 1.0f;  // seconds
    float BrakeForce = 50.0f;
    engine::Curve AccelerationCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace velmora
