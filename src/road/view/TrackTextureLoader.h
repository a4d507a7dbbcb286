#pragma once

#include <map>
#include <vector>

#include "road/view/LaneTextures.h"

namespace velmora {

/// The persistent catalogue of the plain lane textures and of the transitions between widths.
class TrackTextureLoader : public engine::Component {
public:
    using Entries = std::vector<std::shared_ptr<const TrackTextureInfo>>;

    static void Describe(engine::Schema<TrackTextureLoader>& p_schema);
    /// Made from its template on first use.
    static engine::Handle<TrackTextureLoader> Instance();

    TrackParticle DefaultInsideParticle;
    TrackParticle DefaultOutsideParticle;

    /// Sorted by texture name.
    const Entries& GetTrackTextureList() const { return m_list; }
    /// By lane count.
    const std::map<int, Entries>& GetTextureDictionary() const { return m_dictionary; }
    std::shared_ptr<const TrackTextureInfo> GetFirstTrackTextureInfo() const { return m_list.at(0); }
    /// Null when the catalogue has no such pair.
    const TrackTransitionInfo* GetTrackTransitionInfo(int p_bigger, int p_smaller) const;
    std::shared_ptr<engine::Texture> GetTransitionTexture(int p_bigger, int p_smaller) const;

    /// Reads the active holders again. With none, the list stays as it is.
    void RefreshTextureLists();
    void CreateDictionaries();
    /// For tools that edit the catalogue: true reads the holders again.
    void SetHasChangedChildren(bool p_changed);

private:
    void OnCreate() override;

    static inline engine::Handle<TrackTextureLoader> s_instance;

    Entries m_list;
    std::map<int, Entries> m_dictionary;
    std::vector<TrackTransitionInfo> m_transitionList;
};

/// One entry of the catalogue, on a child of its object.
class TrackTextureInfoHolder : public engine::Component {
public:
    static void Describe(engine::Schema<TrackTextureInfoHolder>& p_schema);

    TrackTextureInfo Info;

    engine::Handle<TrackTextureLoader> Loader() const { return GetObject().GetInParents<TrackTextureLoader>(); }
    /// `Info`, with the catalogue's default for each ground that has no particle.
    TrackTextureInfo CompletedInfo() const;
};

/// Picks from the catalogue the transitions that a race's segments need.
class TextureTransitionBaker {
public:
    TextureTransitionBaker(std::vector<SplineTextureInfo> p_infos, float p_finishLinePercentage);

    std::vector<TrackTransitionInfo> GetTransitionList();

private:
    void AddToList(int p_current, int p_next);

    std::vector<SplineTextureInfo> m_infos;
    float m_finishLinePercentage;
    std::vector<TrackTransitionInfo> m_list;
};

}  // namespace velmora
