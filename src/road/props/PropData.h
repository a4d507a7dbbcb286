#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class SplineProp;

enum class PropPosition { Both, Left, Right, Center, RandomLane };
enum class PropDistance { Percentage, Target };
enum class PropDistribution { Uniform, NonUniform };
enum class PropScatter { None, FadeFromCenter, FadeFromBeginning, FadeFromEnd };
enum class CurveSignHandling { Single, TurnRandom, TurnSequence, Alternate };

/// One prop, sign or pickup at its place on the lap.
struct PropData {
    static void Describe(engine::Schema<PropData>& p_schema);

    float SplinePercentage = 0.0f;
    /// Its place in the visible window when it entered.
    float TrackPercentage = 0.0f;
    /// Half-lanes beyond the first row of props; negative values reach onto the road.
    float TrackOffset = 0.0f;
    float Scale = 1.0f;
    bool FastSpawnScale = false;
    PropPosition Position = PropPosition::Both;
    engine::Handle<engine::Object> Prefab;
    bool ShouldSpawn = true;
    /// Limits it to a span of laps, counted from 1.
    bool CustomLapVisibility = false;
    float StartingLapVisibility = 0.0f;
    float EndingLapVisibility = 0.0f;

    bool IsCustomVisible(float p_lapsTravelled) const {
        return StartingLapVisibility - 1.0f <= p_lapsTravelled && p_lapsTravelled <= EndingLapVisibility - 1.0f;
    }
};

/// One of the templates that a rule picks from.
struct WeightedPropPrefab {
    static void Describe(engine::Schema<WeightedPropPrefab>& p_schema);

    engine::Handle<engine::Object> Prefab;
    float Weight = 1.0f;
};

/// A rule that scatters props over a stretch of the lap.
struct SplinePropSettings {
    static void Describe(engine::Schema<SplinePropSettings>& p_schema);

    /// When set, it is used in place of the list.
    engine::Handle<engine::Object> PropPrefab;
    engine::Handle<engine::Object> AlternatePropPrefab;
    std::vector<WeightedPropPrefab> PropPrefabs;
    float MinScale = 1.0f;
    float MaxScale = 1.0f;
    bool FastSpawnScale = false;
    /// The least spacing, in curve units.
    float Radius = 0.0f;
    int Amount = 0;
    PropPosition Position = PropPosition::Both;
    float MinOffset = 0.0f;  // half-lanes
    float MaxOffset = 0.0f;
    PropDistance PropExpanse = PropDistance::Percentage;
    engine::Handle<engine::Object> DistanceTarget;
    float DistancePercentage = 0.0f;
    PropDistribution Distribution = PropDistribution::Uniform;
    PropScatter Scatter = PropScatter::None;
    int Seed = 0;
    float SplinePosition = 0.0f;
    engine::Handle<SplineProp> OwnerSplineProp;
    bool CustomLapVisibility = false;
    float StartingLapVisibility = 0.0f;
    float EndingLapVisibility = 0.0f;
    /// Takes the list in a repeating sequence, each entry as often as its weight.
    bool UsesPropPrefabsRepetition = false;
    engine::Handle<engine::Object> StartingPropPrefab;
    engine::Handle<engine::Object> EndingPropPrefab;

    std::string ToString() const;
};

/// How a race's turns are marked.
struct SplineSignsSettings {
    static void Describe(engine::Schema<SplineSignsSettings>& p_schema);

    float TurnAngleThreshold = 0.0f;     // degrees at each node
    float Radius = 0.0f;                 // curve units between signs
    float TurnStartAnticipation = 0.0f;  // metres
    float TurnEndAnticipation = 0.0f;    // metres
    float SignGroupLength = 0.0f;        // metres; 0 follows the whole turn
    int SignAmount = 0;                  // not read: the radius decides
    float SignOffset = 0.0f;             // half-lanes
    CurveSignHandling SignHandling = CurveSignHandling::Single;
    std::vector<engine::Handle<engine::Object>> SignPrefabs;
    int Seed = 0;
};

}  // namespace velmora
