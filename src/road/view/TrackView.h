#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "road/view/LaneTextures.h"

namespace engine {
class MeshRenderer;
}

namespace velmora {

class TrackNode;

enum class TransitionSignal { Positive, Negative };

/// The road on screen: one fixed mesh that its bones bend, whose stripes scroll, and whose width blends from one
/// segment into the next.
class TrackView : public engine::Component {
public:
    static void Describe(engine::Schema<TrackView>& p_schema);

    /// Bends the road so that its reference bone stays at the origin.
    void SetTrack(std::span<const engine::Vec3> p_points);
    /// Scrolls by curve units.
    void HandleOffsetChange(float p_offset);

    /// Shows the first segment, or blends into a later one. It is ignored while a transition runs.
    void SetSplineTextureInfo(const SplineTextureInfo& p_info, const std::shared_ptr<engine::Texture>& p_fadeTexture);
    /// Jumps into the transition, from 0 (at the far end) to 1 (past the camera).
    void SetTransitionOffsetPercentage(float p_value);
    /// These two rewind the scroll and the transition; the materials follow at the next move.
    void SetStartingOffset() { m_currentOffset = 0.0f; }
    void SetStartingTransitionOffset() { m_currentTransitionOffset = m_transitionMinimumValue; }

    // Each writes a parameter of both the road's and the background's material.
    void SetOffset(float p_offset);
    void SetTransitionOffset(float p_offset);
    void SetTransitionLength(TransitionSignal p_signal, float p_length);
    void SetFadeTexture(const std::shared_ptr<engine::Texture>& p_texture);
    /// Slot 1 holds the wider of two segments, and slot 2 the other.
    void SetTrackTexture(int p_slot, const SplineTextureInfo& p_segment);

    /// 0 before the first segment.
    int GetNumberOfLanes() const { return m_trackInfo.Lanes(); }
    /// The race's starting count before the first segment.
    int GetCurrentNumberOfLanes() const;
    int GetNumberOfLanesForProp() const;
    int GetNumberOfLanesForPosition(engine::Vec3 p_position) const;
    const TrackTextureInfo* GetTrackTextureInfoForPosition(engine::Vec3 p_position) const;
    float GetTrackPercentageForPosition(engine::Vec3 p_position) const;
    engine::Handle<engine::Object> GetDirtParticle(engine::Vec3 p_position, float p_lateralOffset) const;

    engine::Handle<engine::Object> GetPathNodeTransform(int p_index) const;
    engine::Handle<engine::Object> GetLastPathNodeTransform() const;
    int GetPathNodeCount() const { return static_cast<int>(m_nodeList.size()); }
    engine::Handle<TrackNode> ReferenceNode() const { return m_nodeList.at(m_referenceNode); }
    bool LerpTrackControlPoints() const { return m_lerpTrackControlPoints; }
    float NodeLerpSpeed() const { return m_nodeLerpSpeed; }
    float GetTrackOffsetRatioToRealWorld() const { return m_trackOffsetRatioToRealWorld; }

private:
    void OnCreate() override;
    void UploadBones();
    void AdvanceTransition(float p_offset);
    float TransitionProgress() const;
    void SetFloat(engine::ParameterId p_id, float p_value);

    engine::Handle<engine::MeshRenderer> m_renderer;
    engine::Handle<engine::MeshRenderer> m_backgroundMesh;
    std::vector<std::shared_ptr<engine::Material>> m_sceneryMaterials;  // they lean props along the bent road
    std::size_t m_referenceNode = 8;
    float m_trackOffsetRatioToRealWorld = 10.0f;
    float m_transitionMinimumValue = 0.0f;  // curve units
    float m_transitionMaximumValue = 25.0f;
    float m_minimumTransitionLengthValue = 0.16f;
    bool m_lerpTrackControlPoints = false;
    float m_nodeLerpSpeed = 10.0f;  // a second

    std::vector<engine::Handle<TrackNode>> m_nodeList;
    std::vector<std::shared_ptr<engine::Material>> m_materials;
    std::vector<engine::Vec4> m_bones;
    engine::Vec2 m_origin{};
    float m_currentOffset = 0.0f;
    SplineTextureInfo m_trackInfo;
    SplineTextureInfo m_nextTrackInfo;
    bool m_isTransitioning = false;
    float m_currentTransitionOffset = 0.0f;
};

}  // namespace velmora
