/*
 * Registers the prop records with the engine's schema under string keys, and prints a prop rule as
 * one line of text. A key is independent of the C++ name of its member, so renaming a member
 * leaves its key as it was. Fields that get no key here keep the value that code gives them.
 */
#include "road/props/PropData.h"

#include "engine/scene/Schema.h"

namespace velmora {

// TrackPercentage and ShouldSpawn get no key: a new PropData starts with 0 and true there, and
// code has to change them.
void PropData::Describe(engine::Schema<PropData>& p_schema) {
    p_schema.Field("spline_percentage", &PropData::SplinePercentage);
    p_schema.Field("track_offset", &PropData::TrackOffset);
    p_schema.Field("scale", &PropData::Scale);
    p_schema.Field("fast_spawn_scale", &PropData::FastSpawnScale);
    p_schema.Field("position", &PropData::Position);
    p_schema.Field("prefab", &PropData::Prefab);
    // The two laps are counted from 1, and IsCustomVisible lowers both by 1 before it compares.
    // With 2 and 3 it holds from 1.0 to 2.0 laps travelled, both ends included. It does not look
    // at this flag itself, so a caller has to test the flag first.
    p_schema.Field("custom_lap_visibility", &PropData::CustomLapVisibility);
    p_schema.Field("starting_lap_visibility", &PropData::StartingLapVisibility);
    p_schema.Field("ending_lap_visibility", &PropData::EndingLapVisibility);
}

void WeightedPropPrefab::Describe(engine::Schema<WeightedPropPrefab>& p_schema) {
    p_schema.Field("prefab", &WeightedPropPrefab::Prefab);
    p_schema.Field("weight", &WeightedPropPrefab::Weight);
}

// SplinePosition and OwnerSplineProp have no key, so they are for code to fill in.
void SplinePropSettings::Describe(engine::Schema<SplinePropSettings>& p_schema) {
    using Self = SplinePropSettings;
    p_schema.Field("prop_prefab", &Self::PropPrefab);
    p_schema.Field("alternate_prop_prefab", &Self::AlternatePropPrefab);
    p_schema.Field("prop_prefabs", &Self::PropPrefabs);
    p_schema.Field("min_scale", &Self::MinScale);
    p_schema.Field("max_scale", &Self::MaxScale);
    p_schema.Field("fast_spawn_scale", &Self::FastSpawnScale);
    p_schema.Field("radius", &Self::Radius);
    p_schema.Field("amount", &Self::Amount);
    p_schema.Field("position", &Self::Position);
    p_schema.Field("min_offset", &Self::MinOffset);
    p_schema.Field("max_offset", &Self::MaxOffset);
    p_schema.Field("prop_expanse", &Self::PropExpanse);
    p_schema.Field("distance_target", &Self::DistanceTarget);
    p_schema.Field("distance_percentage", &Self::DistancePercentage);
    p_schema.Field("distribution", &Self::Distribution);
    p_schema.Field("scatter", &Self::Scatter);
    p_schema.Field("seed", &Self::Seed);
    p_schema.Field("custom_lap_visibility", &Self::CustomLapVisibility);
    p_schema.Field("starting_lap_visibility", &Self::StartingLapVisibility);
    p_schema.Field("ending_lap_visibility", &Self::EndingLapVisibility);
    p_schema.Field("uses_prop_prefabs_repetition", &Self::UsesPropPrefabsRepetition);
    p_schema.Field("starting_prop_prefab", &Self::StartingPropPrefab);
    p_schema.Field("ending_prop_prefab", &Self::EndingPropPrefab);
}

// A null PropPrefab prints as empty text, which is also what a rule that relies on its list shows.
// Scales, list and lap limits are left out, so two rules that differ just there print the same
// line.
std::string SplinePropSettings::ToString() const {
    return fmt::format(
        "PropPrefab={} Radius={} Amount={} Position={} MinOffset={} MaxOffset={} DistancePercentage={} "
        "Distribution={}, Scatter={}, Seed={} SplinePosition={}",
        PropPrefab ? PropPrefab->Name() : "", Radius, Amount, engine::EnumName(Position), MinOffset, MaxOffset,
        DistancePercentage, engine::EnumName(Distribution), engine::EnumName(Scatter), Seed, SplinePosition);
}

// Units differ between these fields: the radius is in curve units, while the anticipations and the
// group length are in metres, so they need converting before they are compared or added.
void SplineSignsSettings::Describe(engine::Schema<SplineSignsSettings>& p_schema) {
    using Self = SplineSignsSettings;
    p_schema.Field("turn_angle_threshold", &Self::TurnAngleThreshold);
    p_schema.Field("radius", &Self::Radius);
    p_schema.Field("turn_start_anticipation", &Self::TurnStartAnticipation);
    p_schema.Field("turn_end_anticipation", &Self::TurnEndAnticipation);
    p_schema.Field("sign_group_length", &Self::SignGroupLength);
    p_schema.Field("sign_amount", &Self::SignAmount);
    p_schema.Field("sign_offset", &Self::SignOffset);
    p_schema.Field("sign_handling", &Self::SignHandling);
    p_schema.Field("sign_prefabs", &Self::SignPrefabs);
    p_schema.Field("seed", &Self::Seed);
}

}  // namespace velmora
