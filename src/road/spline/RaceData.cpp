/*
 * Names the fields under which race data is kept in assets, and looks up the textures that join
 * two road widths. Both lookups put the larger lane count first, so one entry serves the widening
 * and the narrowing.
 */
#include "road/spline/RaceData.h"

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace velmora {

void RaceData::Describe(engine::Schema<RaceData>& p_schema) {
    p_schema.Field("day_texture", &RaceData::DayTexture);
    p_schema.Field("night_texture", &RaceData::NightTexture);
    p_schema.Field("alpha_texture", &RaceData::AlphaTexture);
    p_schema.Field("spline", &RaceData::Spline);
    p_schema.Field("environment_animation", &RaceData::EnvironmentAnimation);
    p_schema.Field("transition_list", &RaceData::TransitionList);
    p_schema.Field("texture_infos", &RaceData::TextureInfos);
    p_schema.Field("prop_data", &RaceData::PropData);
    p_schema.Field("finish_line_percentage", &RaceData::FinishLinePercentage);
    p_schema.Field("number_of_laps", &RaceData::NumberOfLaps);
    p_schema.Field("music", &RaceData::Music);
    p_schema.Field("offset_multiplier", &RaceData::OffsetMultiplier);
    p_schema.Field("curve_force_factor", &RaceData::CurveForceFactor);
    p_schema.Field("reference_player_speed", &RaceData::ReferencePlayerSpeed);
    p_schema.Field("rubber_banding", &RaceData::RubberBanding);
}

std::shared_ptr<engine::Texture> RaceData::GetTransitionTexture(int p_from, int p_to) const {
    // Puts the pair in the order of the list: 2 to 4 and 4 to 2 both look for 4 and 2. Equal
    // counts are looked up as well, which RaceDataManager does for its first segment. The results
    // refer to the two parameters, which outlive them.
    const auto [smaller, bigger] = std::minmax(p_from, p_to);
    if (const TrackTransitionInfo* transition = FindTransition(TransitionList, bigger, smaller)) {
        return transition->TransitionTexture;
    }
    engine::LogWarning("Couldn't find transition textures with values {} and {}.", bigger, smaller);
    return nullptr;
}

std::map<int, std::map<int, std::shared_ptr<engine::Texture>>> RaceData::TransitionDictionary() const {
    std::map<int, std::map<int, std::shared_ptr<engine::Texture>>> textures;
    // Binds by position, so the members of TrackTransitionInfo have to stay in this order.
    for (const auto& [bigger, smaller, texture] : TransitionList) {
        // The first entry for a pair wins; a later duplicate is dropped.
        textures[bigger].try_emplace(smaller, texture);
    }
    return textures;
}

void RaceDataHolder::Describe(engine::Schema<RaceDataHolder>& p_schema) {
    p_schema.Field("data", &RaceDataHolder::Data);
}

void FinishLineData::Describe(engine::Schema<FinishLineData>& p_schema) {
    p_schema.Field("finish_line_prefab_by_lanes", &FinishLineData::FinishLinePrefabByLanes);
}

}  // namespace velmora
