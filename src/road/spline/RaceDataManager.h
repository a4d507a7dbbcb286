#pragma once

#include "road/spline/RaceData.h"
#include "road/weather/RaceConditions.h"

namespace engine {
class AnimationClip;
}

namespace velmora {

class SplineEnemies;

/// Holds the race's data, and follows the visible window to bring its props and segments on screen.
class RaceDataManager : public engine::Component {
public:
    /// The backdrop of a race.
    struct TrackAssets {
        std::shared_ptr<engine::Texture> DayTexture;
        std::shared_ptr<engine::Texture> NightTexture;
        std::shared_ptr<engine::Texture> AlphaTexture;
        std::shared_ptr<engine::AnimationClip> EnvironamentAnimation;
    };
    using SegmentEvent = engine::Event<const SplineTextureInfo&, const std::shared_ptr<engine::Texture>&>;

    static void Describe(engine::Schema<RaceDataManager>& p_schema);
    /// The name of the loaded scene that is a race, or empty.
    static std::string GetRaceNameByLevelName();
    /// The time of day and the weather of the sky that the race is given, known before its clip arrives.
    RaceConditions SkyConditions() const;

    /// The first segment, and each later one that enters the window, with the taper that leads into it.
    SegmentEvent OnInitializeTexture;
    SegmentEvent OnTextureChange;
    /// When the second segment is in view from the start: how far its transition has got, from 0 to 1.
    engine::Event<float> OnStartInTransition;
    /// Once each time that a prop enters the window.
    engine::Event<const std::shared_ptr<PropData>&> OnPropEnter;

    const std::shared_ptr<RaceData>& Data() const { return m_data; }
    void SetData(std::shared_ptr<RaceData> p_data) { m_data = std::move(p_data); }
    void Clear() { m_data.reset(); }
    /// The percent of the start line.
    float RaceStartingPosition() const { return m_data ? m_data->FinishLinePercentage : 0.0f; }

    void HandleTrackPositionChange(float p_startPercent, float p_endPercent);
    /// Brings one prop on screen, at its place in this window.
    void DispatchPropActivation(const std::shared_ptr<PropData>& p_prop, float p_startPercent, float p_endPercent);
    /// Null outside the visible window. The pointer holds until the window moves.
    const SplineTextureInfo* GetTextureInfoForPercentage(float p_splinePercentage) const;
    std::size_t GetStartTextureInfoIndex(float p_percent) const;
    int GetStartingNumberOfLanes() const;
    int GetMaxNumberOfLanes() const;
    /// One less than the narrowest segment has, which is what the cars' narrow limit is built on.
    int GetMinNumberOfLanes() const;

    /// Replaces the race's rivals by those of these groups.
    void UpdateEnemiesInfo(std::span<const engine::Handle<SplineEnemies>> p_groups);
    /// The flag is false when an asset failed to load.
    engine::Routine GetRaceAssetsFromBundles(engine::Callback<bool, const TrackAssets&> p_onDone);

private:
    void OnStart() override;
    void ApplyTrackAssets(bool p_success, const TrackAssets& p_assets);

    bool IsInWindow(float p_percent) const;
    float PlaceInWindow(float p_percent) const;
    void InitializeProps();
    void InitializeSegments();
    void ActivateEnteringProps();
    /// Answers whether the next segment had entered.
    bool AnnounceEnteringSegment();
    void DropPassedSegment();

    bool m_useAssetsFromSplineBackground = false;
    std::shared_ptr<RaceData> m_data;
    float m_currentStartPercent = 0.0f;
    float m_currentEndPercent = 0.0f;
    bool m_trackInitialized = false;
    std::size_t m_nextPropIndex = 0;
    std::size_t m_propsInWindow = 0;  // the ones just before the next index
    std::size_t m_nextTextureIndex = 0;
    std::vector<SplineTextureInfo> m_activeTextureInfos;
};

}  // namespace velmora
