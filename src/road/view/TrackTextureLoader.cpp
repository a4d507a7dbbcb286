/*
 * Builds a catalogue of lane textures from holder components on child objects, and picks from it
 * the width transitions that a race needs. The first loader to wake becomes the shared instance,
 * survives scene changes and reads its holders at once. Each refresh completes the holders'
 * entries with default particles, sorts them and regroups them by lane count. The transition baker
 * goes through that shared instance, so asking it for a list can bring the catalogue into being.
 */
#include "road/view/TrackTextureLoader.h"

#include <algorithm>

#include "core/util/PercentageUtils.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace velmora {

void TrackTextureLoader::Describe(engine::Schema<TrackTextureLoader>& p_schema) {
    p_schema.Field("default_inside_particle", &TrackTextureLoader::DefaultInsideParticle);
    p_schema.Field("default_outside_particle", &TrackTextureLoader::DefaultOutsideParticle);
    p_schema.Field("transition_list", &TrackTextureLoader::m_transitionList);
}

engine::Handle<TrackTextureLoader> TrackTextureLoader::Instance() {
    if (s_instance) {
        return s_instance;
    }
    // A loader may be in the scene without having woken yet. Using it avoids instantiating a
    // second one, of which one would be destroyed in `OnCreate`.
    if (const auto waking = engine::FindInScenes<TrackTextureLoader>()) {
        return waking;
    }
    return engine::Instantiate(*engine::Assets::LoadTemplate("road/TrackTextureLoader"))->Get<TrackTextureLoader>();
}

void TrackTextureLoader::OnCreate() {
    // The first to wake keeps the role; a later one removes its whole object and reads no holders.
    if (s_instance) {
        engine::Destroy(GetObject());
        return;
    }
    s_instance = this;
    engine::KeepAcrossScenes(GetObject());
    RefreshTextureLists();
}

void TrackTextureLoader::RefreshTextureLists() {
    Entries entries;
    // The holders have not woken yet when the catalogue does.
    for (const auto& holder : GetObject().GetAllInChildren<TrackTextureInfoHolder>(engine::Search::IncludeInactive)) {
        // The search also returns holders that are switched off, so those are dropped here by
        // their own flag.
        if (holder->GetObject().IsActiveSelf()) {
            // Each refresh makes new entries, so one that a caller still holds from before stays
            // valid and unchanged.
            entries.push_back(std::make_shared<TrackTextureInfo>(holder->CompletedInfo()));
        }
    }
    if (!entries.empty()) {
        // Entries with equal names keep the order in which their holders were found.
        std::ranges::stable_sort(entries, {}, &TrackTextureInfo::TextureName);
        m_list = std::move(entries);
    }
    CreateDictionaries();
}

void TrackTextureLoader::CreateDictionaries() {
    m_dictionary.clear();
    for (const auto& entry : m_list) {
        // The groups share their entries with the list and keep its order, so after a refresh each
        // lane count is sorted by name too.
        m_dictionary[entry->NumberOfLanes].push_back(entry);
    }
}

void TrackTextureLoader::SetHasChangedChildren(bool p_changed) {
    if (p_changed) {
        RefreshTextureLists();
    }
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

TrackTextureInfo TrackTextureInfoHolder::CompletedInfo() const {
    // Works on a copy, so the holder's own `Info` keeps its gaps and picks up changed defaults at
    // the next refresh.
    TrackTextureInfo info = Info;
    if (!info.InsideTrack.Particle) {
        // The whole ground entry is replaced, not just its particle. The holder needs a loader
        // among its parents for this.
        info.InsideTrack = Loader()->DefaultInsideParticle;
    }
    if (!info.OutsideTrackLeft.Particle) {
        info.OutsideTrackLeft = Loader()->DefaultOutsideParticle;
    }
    return info;
}

TextureTransitionBaker::TextureTransitionBaker(std::vector<SplineTextureInfo> p_infos, float p_finishLinePercentage)
    : m_infos(std::move(p_infos)), m_finishLinePercentage(p_finishLinePercentage) {}

std::vector<TrackTransitionInfo> TextureTransitionBaker::GetTransitionList() {
    m_list.clear();
    for (std::size_t index = 0; index < m_infos.size(); ++index) {
        const SplineTextureInfo& segment = m_infos[index];
        // The lap is closed, so the last segment is paired with the first, and a single segment
        // with itself. Lanes of 3, 4 and 3 ask for 4/3, 4/3 again and 3/3.
        const SplineTextureInfo& next = m_infos[(index + 1) % m_infos.size()];
        if (PercentageUtils::IsInBetween(m_finishLinePercentage, segment.SplinePosition, next.SplinePosition)) {
            // The segment that holds the finish line also asks for a transition from its width to
            // the same width. In a 4-lane segment that is 4/4.
            AddToList(segment.Lanes(), segment.Lanes());
        }
        AddToList(segment.Lanes(), next.Lanes());
    }
    return m_list;
}

void TextureTransitionBaker::AddToList(int p_current, int p_next) {
    // The catalogue is asked with the bigger width first, so going from 3 to 4 lanes and from 4 to
    // 3 finds the same entry.
    const TrackTransitionInfo* transition = TrackTextureLoader::Instance()->GetTrackTransitionInfo(
        std::max(p_current, p_next), std::min(p_current, p_next));
    // A pair that the catalogue lacks is left out silently, so the result can be shorter than the
    // race's set of width changes.
    if (transition && std::ranges::find(m_list, *transition) == m_list.end()) {
        m_list.push_back(*transition);
    }
}

}  // namespace velmora
