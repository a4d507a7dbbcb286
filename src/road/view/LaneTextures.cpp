/*
 * Describes to the schema the fields of ground particles, road cross-sections, width transitions
 * and road segments, and looks up the transition between two widths. A segment shares its
 * cross-section through a pointer, and the cross-section holds the ground on the paving and to
 * either side. Texture and cross-section may both be absent, which reads as an empty name and as
 * zero lanes.
 */
#include "road/view/LaneTextures.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace velmora {

void TrackParticle::Describe(engine::Schema<TrackParticle>& p_schema) {
    p_schema.Field("particle", &TrackParticle::Particle);
    p_schema.Field("drift_particle", &TrackParticle::DriftParticle);
    p_schema.Field("speed_tolerance", &TrackParticle::SpeedTolerance);
    p_schema.Field("drift_curve_time_tolerance", &TrackParticle::DriftCurveTimeTolerance);
    p_schema.Field("drift_straight_time_tolerance", &TrackParticle::DriftStraightTimeTolerance);
    p_schema.Field("default_sound", &TrackParticle::DefaultSound);
    p_schema.Field("drift_sound", &TrackParticle::DriftSound);
}

void TrackTextureInfo::Describe(engine::Schema<TrackTextureInfo>& p_schema) {
    // Positive, so that a count of 0 from SplineTextureInfo::Lanes() stands for a missing
    // cross-section.
    p_schema.Field("number_of_lanes", &TrackTextureInfo::NumberOfLanes).Required().Positive();
    p_schema.Field("track_texture", &TrackTextureInfo::TrackTexture);
    p_schema.Field("inside_track", &TrackTextureInfo::InsideTrack);
    p_schema.Field("is_assymetric", &TrackTextureInfo::isAssymetric);
    p_schema.Field("outside_track_left", &TrackTextureInfo::OutsideTrackLeft);
    p_schema.Field("outside_track_right", &TrackTextureInfo::OutsideTrackRight);
    p_schema.Field("has_curb", &TrackTextureInfo::HasCurb);
}

std::string TrackTextureInfo::TextureName() const {
    return TrackTexture ? TrackTexture->Name() : std::string();
}

void TrackTransitionInfo::Describe(engine::Schema<TrackTransitionInfo>& p_schema) {
    p_schema.Field("original_number_of_lanes", &TrackTransitionInfo::OriginalNumberOfLanes).Required();
    p_schema.Field("new_number_of_lanes", &TrackTransitionInfo::NewNumberOfLanes).Required();
    p_schema.Field("transition_texture", &TrackTransitionInfo::TransitionTexture);
}

// TrackPosition is not among the fields, so it keeps its default of 0 until code sets it.
void SplineTextureInfo::Describe(engine::Schema<SplineTextureInfo>& p_schema) {
    p_schema.Field("track_info", &SplineTextureInfo::TrackInfo);
    p_schema.Field("transition_length", &SplineTextureInfo::TransitionLength);
    p_schema.Field("spline_position", &SplineTextureInfo::SplinePosition);
}

std::string SplineTextureInfo::ToString() const {
    return fmt::format(
        "SplineTextureInfo TrackTexture={} NumberOfLanes={} TransitionLength={} SplinePosition={} TrackPosition{}",
        TrackInfo ? TrackInfo->TextureName() : "", Lanes(), TransitionLength, SplinePosition, TrackPosition);
}

// Matches both counts in the given order: an entry from 4 to 2 lanes is found with 4 and 2, but
// not with 2 and 4. Callers therefore pass the larger count first, whether the road widens or
// narrows.
const TrackTransitionInfo* FindTransition(std::span<const TrackTransitionInfo> p_list, int p_bigger, int p_smaller) {
    const auto found = std::ranges::find_if(p_list, [&](const TrackTransitionInfo& p_transition) {
        return p_transition.OriginalNumberOfLanes == p_bigger && p_transition.NewNumberOfLanes == p_smaller;
    });
    // Points into the caller's list, so it is valid only as long as that list's elements stay in
    // place.
    return found == p_list.end() ? nullptr : &*found;
}

}  // namespace velmora
