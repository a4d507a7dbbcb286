#pragma once

#include <memory>
#include <span>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace velmora {

class CurveSampler;
struct FrictionDebuffData;
class PropView;
class TrackNode;
class TrackNodeOffsetCalculator;
class TrackView;
struct PropData;
struct SplineTextureInfo;

/// The race's way to the road on screen: its scroll, its bones, its width and its props.
class TrackManager : public engine::Component {
public:
    /// Curve units for each metre driven.
    static constexpr float UNIT_TO_OFFSET = 0.108f;
    /// Half a lane, in metres.
    static constexpr float OFFSET_PER_LANE = 1.527f;
    /// Metres that an object on the road comes nearer for each curve unit.
    static constexpr float TRACK_TO_METERS_RATIO = 9.240741f;
    static constexpr float CURB_OFFSET = 0.44f;
    /// From the curb to the first row of props, in metres.
    static constexpr float MINIMUM_PROP_OFFSET = 1.6f;
    static constexpr float TRACK_LENGTH_IN_METERS = 250.0f;
    static constexpr float INVERSE_TRACK_LENGTH_IN_METERS = 0.004f;
    static constexpr float TRACK_LENGTH_IN_CURVE_UNITS = 25.0f;
    /// For the mesh's metres. It differs from `UNIT_TO_OFFSET`, so the road passes a little faster than the car drives.
    static constexpr float METERS_TO_CURVE_UNITS = 0.1f;

    static void Describe(engine::Schema<TrackManager>& p_schema);

    /// Scrolls the road by one step at this speed in m/s.
    void SetViewOffset(float p_speed);
    void SetTrack(std::span<const engine::Vec3> p_points, float p_startPercent, float p_endPercent);
    void InitializeTexture(const SplineTextureInfo& p_info, const std::shared_ptr<engine::Texture>& p_fade);
    void OnTextureChange(const SplineTextureInfo& p_info, const std::shared_ptr<engine::Texture>& p_fade);
    void SetTransitionOffsetPercentage(float p_value);
    void InitializeProps(std::span<const std::shared_ptr<PropData>> p_props);
    void ActivateProp(const std::shared_ptr<PropData>& p_prop);

    /// 0 before the first segment is shown.
    int GetNumberOfLanes() const;
    int GetNumberOfLanesForPercentage(float p_percent) const;
    /// The curb's inner (x) and outer (y) distance from the centre line, in metres.
    engine::Vec2 GetCurbBounds() const;
    engine::Vec2 GetCurbBoundsAtPercentage(float p_percent) const;
    float GetTrackWidth() const;
    float GetTrackWidthForPercentage(float p_percent) const;
    /// From the centre line to the first row of props, at the far end of the view.
    float GetPropModuleDistanceFromTrack() const;
    static float PropModuleDistance(int p_lanes);
    engine::Handle<engine::Object> GetDirtParticle(engine::Vec3 p_position, float p_lateralOffset) const;

    /// Empty for an index outside the list.
    engine::Handle<engine::Object> GetPathNodeTransform(int p_index) const;
    engine::Handle<engine::Object> GetLastPathNodeTransform() const;
    int GetPathNodeCount() const;
    /// The bone at the player's car.
    engine::Handle<TrackNode> GetReferenceNode() const;
    engine::Handle<TrackNodeOffsetCalculator> GetOffsetCalculator() const { return m_offsetCalculator; }

    /// The depth of the road mesh as a fraction of the lap.
    float PlayerViewDistance() const;
    float CalculateSplinePercentageFromTrackZ(float p_depth) const;
    bool LerpTrackControlPoints() const;
    float NodeLerpSpeed() const;
    float ZToStartColliding() const;
    float GetTrackOffsetRatioToRealWorld() const;

    const std::shared_ptr<FrictionDebuffData>& BaseTerrainFrictionData() const { return m_baseTerrainFrictionData; }
    engine::Handle<CurveSampler> ReferenceSampler() const { return m_referenceSampler; }
    void SetReferenceSampler(engine::Handle<CurveSampler> p_sampler) { m_referenceSampler = p_sampler; }
    /// The start (x) and end (y) percent that the road was last bent for.
    engine::Vec2 VisibleWindow() const { return m_visibleWindow; }
    /// The curve units that the road moved in this step.
    float ThisFrameOffset() const { return m_thisFrameOffset; }
    /// From the road's near end to the player, as a fraction of the lap.
    float TrackPlayerOffset() const { return m_trackPlayerOffset; }
    void SetTrackPlayerOffset(float p_offset) { m_trackPlayerOffset = p_offset; }

private:
    void OnCreate() override;
    void OnStart() override;

    std::shared_ptr<FrictionDebuffData> m_baseTerrainFrictionData;
    engine::Handle<TrackView> m_trackView;
    engine::Handle<PropView> m_propView;
    engine::Handle<TrackNodeOffsetCalculator> m_offsetCalculator;
    engine::Handle<CurveSampler> m_referenceSampler;
    engine::Vec2 m_visibleWindow{};
    float m_thisFrameOffset = 0.0f;
    float m_trackPlayerOffset = 0.0f;
};

/// True once the results are on screen, when the road and everything on it stand still.
bool IsRoadFrozen();

}  // namespace velmora
