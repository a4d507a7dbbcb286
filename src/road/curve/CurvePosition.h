#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace velmora {

class BakedCurve;
class RoadCar;

/// Reads the road around one car.
class ICurveEvaluator {
public:
    virtual ~ICurveEvaluator() = default;

    virtual engine::Vec3 GetPointAtCurvePercentOffset(float p_offset) const = 0;
    virtual engine::Vec3 GetTangentAtCurvePercentOffset(float p_offset) const = 0;
    virtual engine::Object& GetTransform() const = 0;
    virtual float GetCurrentPercent() const = 0;
    virtual engine::Handle<RoadCar> ReferenceCar() const = 0;
    virtual bool IsInitialized() const = 0;
};

/// The place of one car on the baked road: it advances with the car's speed and counts the laps.
class CurvePosition : public engine::Component, public ICurveEvaluator {
public:
    static void Describe(engine::Schema<CurvePosition>& p_schema);

    /// With the number of the lap that begins.
    engine::Event<int> onLapChange;
    /// Raised by `Initialize` of every car, with the model of its marker on the minimap and whether the road is bent
    /// around it, as it is around the player's.
    static inline engine::Event<CurvePosition&, engine::Handle<engine::Object>, bool> onPlaced;

    /// Puts the car this fraction of a lap from the start line, and on the minimap. A car that follows none follows
    /// the player's.
    void Initialize(float p_startingOffset, engine::Handle<engine::Object> p_minimapModel);
    /// The part of `Initialize` that needs no race around it.
    void PlaceOnCurve(std::shared_ptr<const BakedCurve> p_curve, float p_raceStart, float p_startingOffset);
    /// Advances by curve units.
    void HandleOffsetChange(float p_offset);
    /// Extra curve units for the next advance.
    void ForceOffset(float p_offset) { m_forcedOffset = p_offset; }
    /// Holds only until the next advance.
    void ForcePercent(float p_percent);

    engine::Vec3 GetPointAtCurvePercentOffset(float p_offset) const override;
    engine::Vec3 GetTangentAtCurvePercentOffset(float p_offset) const override;
    engine::Object& GetTransform() const override { return GetObject(); }
    float GetCurrentPercent() const override { return m_percent; }
    engine::Handle<RoadCar> ReferenceCar() const override { return m_carToFollow; }
    void SetReferenceCar(engine::Handle<RoadCar> p_car) { m_carToFollow = p_car; }
    bool IsInitialized() const override { return m_baked != nullptr; }

    float CurrentPercent() const { return m_percent; }
    /// Laps since the start line; negative on the grid.
    float TravelledPercentage() const { return m_percentageTravelled; }
    float CurrentDistance() const { return m_distance; }
    int CurrentLap() const { return m_currentLap; }
    /// In degrees; 0 before the car is on the road.
    float GetCurrentSlope() const { return GetSlopeAt(m_percent); }
    float GetSlopeAt(float p_percent) const;
    float GetCurrentCurvatureHorizontal() const;
    float DistanceInMeters(float p_percent) const;

    /// The way forward around the loop from one percent to another.
    static float LoopDistance(float p_from, float p_to);
    static float FixLoop(float p_percent);
    static float PercentForDistance(float p_distance, float p_length) { return p_distance / p_length; }

private:
    void Update() override;
    void CheckLap();

    engine::Handle<engine::Object> m_objectToMove;
    /// Off for a place that is only read as a percent, such as a rival's: its point and heading in the world cost
    /// more than the rest of an advance.
    bool m_movesObject = true;
    engine::Handle<RoadCar> m_carToFollow;
    std::shared_ptr<const BakedCurve> m_baked;
    float m_percent = 0.0f;
    float m_percentageTravelled = 0.0f;
    float m_distance = 0.0f;  // curve units from percent 0
    float m_forcedOffset = 0.0f;
    float m_aproxLen = 0.0f;
    int m_currentLap = 1;
    float m_nextLapPercentage = 1.0f;
};

}  // namespace velmora
