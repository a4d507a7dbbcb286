#pragma once

#include <optional>

#include "engine/base/Handle.h"

namespace engine {
class Object;
}

namespace velmora {

class CurvePosition;

/// A car as the road sees it, the player's or a rival's: what the camera, the sky, the weather, the tyres' particles
/// and the props read of it. The race's cars implement it. Speeds are in metres a second unless they are named KPH.
class RoadCar {
public:
    virtual ~RoadCar() = default;

    /// The car's place on the road.
    virtual engine::Handle<CurvePosition> Evaluator() const = 0;
    /// Reading a rival's advances its rubber band.
    virtual float CurrentSpeed() const = 0;
    virtual float CurrentSpeedKPH() const = 0;
    virtual float MaxSpeedKPH() const = 0;
    /// From 0 at rest to 1 at the car's top speed.
    virtual float NormalizedSpeed() const = 0;
    virtual bool IsAccelerating() const = 0;
    virtual bool IsNitroOn() const = 0;
    virtual bool IsDrifting() const = 0;
    /// In laps since the line.
    virtual float CurrentTravelled() const = 0;
    /// Metres right of the centre line, and the metres moved sideways in the last step.
    virtual float LateralOffset() const = 0;
    virtual float LateralOffsetDelta() const = 0;
    /// How many seconds of hard steering start a drift, in a corner and on a straight: the surface under the car sets
    /// them.
    virtual void SetDriftTimeCurveTolerance(float p_seconds) = 0;
    virtual void SetDriftTimeStraightTolerance(float p_seconds) = 0;
};

/// The view that shows a car on the road, as the tyres' particles on its object read it. The race's views implement it.
class RoadCarView {
public:
    virtual ~RoadCarView() = default;

    /// Null until the view has its car.
    virtual RoadCar* CarOnRoad() const = 0;
    /// The copy of the car's model.
    virtual engine::Handle<engine::Object> ModelTransform() const = 0;
    /// Only the player's view has a cockpit.
    virtual bool IsInCockpitView() const { return false; }
    /// In degrees, from 0 to 360: the yaw of the player's model, which the particles behind it turn with. A rival's
    /// view has none.
    virtual std::optional<float> ModelYaw() const { return std::nullopt; }
};

}  // namespace velmora
