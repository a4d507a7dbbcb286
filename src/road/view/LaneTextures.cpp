#include "road/view/LaneTextures.h"

#include <algorithm>

#include "core/util/PercentageUtils.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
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

void SplineTextureInfo::Describe(engine::Schema<SplineTextureInfo>& p_schema) {
    p_schema.Field("track_info", &SplineTextureInfo::TrackInfo);
    p_schema.Field("transition_length", &SplineTextureInfo::TransitionLength);
}

std::string SplineTextureInfo::ToString() const {
    return fmt::format(
        "SplineTextureInfo TrackTexture={} NumberOfLanes={} TransitionLength={} SplinePosition={} TrackPosition{}",
        TrackInfo ? TrackInfo->TextureName() : "", Lanes(), TransitionLength, SplinePosition, TrackPosition);
}

const TrackTransitionInfo* FindTransition(std::span<const TrackTransitionInfo> p_list, int p_bigger, int p_smaller) {
    const auto found = std::ranges::find_if(p_list, [&](const TrackTransitionInfo& p_transition) {
        return p_transition.OriginalNumberOfLanes == p_bigger && p_transition.NewNumberOfLanes == p_smaller;
    });
    return found == p_list.end() ? nullptr : &*found;
}

void TrackTextureLoader::Describe(engine::Schema<TrackTextureLoader>& p_schema) {
    p_schema.Field("default_inside_particle", &TrackTextureLoader::DefaultInsideParticle);
    p_schema.Field("default_outside_particle", &TrackTextureLoader::DefaultOutsideParticle);
    p_schema.Field("transition_list", &TrackTextureLoader::m_transitionList);
}

engine::Handle<TrackTextureLoader> TrackTextureLoader::Instance() {
    if (s_instance) {
        return s_instance;
    }
    if (const auto waking = engine::FindInScenes<TrackTextureLoader>()) {
        return waking;
    }
    return engine::Instantiate(*engine::Assets::LoadTemplate("road/TrackTextureLoader"))->Get<TrackTextureLoader>();
}

void TrackTextureLoader::OnCreate() {
    if (s_instance) {
        engine::Destroy(GetObject());
        return;
    }
    s_instance = this;
    engine::KeepAcrossScenes(GetObject());
    RefreshTextureLists();
}

void TrackTextureLoader::RefreshTextureLists() {
    m_list.clear();
    for (const auto& holder : GetObject().GetAllInChildren<TrackTextureInfoHolder>(engine::Search::IncludeInactive)) {
        if (!holder->GetObject().IsActiveSelf()) {
            continue;
        }
        auto entry = std::make_shared<TrackTextureInfo>(holder->Info);
        if (!entry->InsideTrack.Particle) {
            entry->InsideTrack = DefaultInsideParticle;
        }
        if (!entry->OutsideTrackLeft.Particle) {
            entry->OutsideTrackLeft = DefaultOutsideParticle;
        }
        m_list.push_back(std::move(entry));
    }
    std::ranges::stable_sort(m_list, {}, &TrackTextureInfo::TextureName);
}

std::map<int, TrackTextureLoader::Entries> TrackTextureLoader::GetTextureDictionary() const {
    std::map<int, Entries> byLanes;
    for (const auto& entry : m_list) {
        byLanes[entry->NumberOfLanes].push_back(entry);
    }
    return byLanes;
}

const TrackTransitionInfo* TrackTextureLoader::GetTrackTransitionInfo(int p_bigger, int p_smaller) const {
    return FindTransition(m_transitionList, p_bigger, p_smaller);
}

std::shared_ptr<engine::Texture> TrackTextureLoader::GetTransitionTexture(int p_bigger, int p_smaller) const {
    const TrackTransitionInfo* transition = GetTrackTransitionInfo(p_bigger, p_smaller);
    return transition ? transition->TransitionTexture : nullptr;
}

void TrackTextureInfoHolder::Describe(engine::Schema<TrackTextureInfoHolder>& p_schema) {
    p_schema.Field("info", &TrackTextureInfoHolder::Info).Required();
}

TextureTransitionBaker::TextureTransitionBaker(std::vector<SplineTextureInfo> p_infos, float p_finishLinePercentage)
    : m_infos(std::move(p_infos)), m_finishLinePercentage(p_finishLinePercentage) {}

std::vector<TrackTransitionInfo> TextureTransitionBaker::GetTransitionList() {
    m_list.clear();
    for (std::size_t index = 0; index < m_infos.size(); ++index) {
        const SplineTextureInfo& segment = m_infos[index];
        const SplineTextureInfo& next = m_infos[(index + 1) % m_infos.size()];
        if (PercentageUtils::IsInBetween(m_finishLinePercentage, segment.SplinePosition, next.SplinePosition)) {
            AddToList(segment.Lanes(), segment.Lanes());
        }
        AddToList(segment.Lanes(), next.Lanes());
    }
    return m_list;
}

void TextureTransitionBaker::AddToList(int p_current, int p_next) {
    const TrackTransitionInfo* transition = TrackTextureLoader::Instance()->GetTrackTransitionInfo(
        std::max(p_current, p_next), std::min(p_current, p_next));
    if (transition && std::ranges::find(m_list, *transition) == m_list.end()) {
        m_list.push_back(*transition);
    }
}

}  // namespace velmora
