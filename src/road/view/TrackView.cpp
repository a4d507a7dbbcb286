/*
 * Bends, scrolls and blends a fixed road mesh by writing parameters to the materials of the road
 * and its background. SetTrack moves the nodes, and UploadBones then sends their positions to the
 * shaders, scenery included. SetSplineTextureInfo starts a blend between two segments,
 * HandleOffsetChange carries it forward with the scroll, and AdvanceTransition makes the next
 * segment the current one at the end. The lane queries read that same transition offset to tell
 * how many lanes lie at a given depth. OnCreate has to run first, since it fills the node and
 * material lists that the rest rely on.
 */
#include "road/view/TrackView.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "road/spline/RaceDataManager.h"
#include "road/view/TrackManager.h"
#include "road/view/TrackNode.h"

namespace velmora {

using engine::Handle;
using engine::Vec3;

namespace {

// As fractions of the view's depth: how far the lane count leads or trails a transition's middle, and the band after
// that in which the wider count holds.
constexpr float kLaneChangeLead = 0.125f;
constexpr float kWiderBand = 0.15f;

struct Parameters {
    engine::ParameterId offset{"_Offset"};
    engine::ParameterId transitionOffset{"_TransitionO"};
    engine::ParameterId transitionLength{"_TransitionL"};
    engine::ParameterId fadeTexture{"_FadeTex"};
    engine::ParameterId bones{"_Bones"};
    // In both arrays, element 0 belongs to slot 1 and element 1 to slot 2.
    std::array<engine::ParameterId, 2> textures{"_Tex1", "_Tex2"};
    std::array<engine::ParameterId, 2> lanes{"_Lanes1", "_Lanes2"};
};

// Built on the first call instead of during static initialisation, so it doesn't depend on the
// order in which other globals come up.
const Parameters& Ids() {
    static const Parameters parameters;
    return parameters;
}

}  // namespace

void TrackView::Describe(engine::Schema<TrackView>& p_schema) {
    p_schema.Field("renderer", &TrackView::m_renderer);
    // OnCreate reads this mesh's material without a null check, so it must be set. The renderer
    // above may be left out, as OnCreate then takes the one on its own object.
    p_schema.Field("background_mesh", &TrackView::m_backgroundMesh).Required();
    p_schema.Field("scenery_materials", &TrackView::m_sceneryMaterials).Required();
    p_schema.Field("reference_node", &TrackView::m_referenceNode);
    p_schema.Field("track_offset_ratio_to_real_world", &TrackView::m_trackOffsetRatioToRealWorld);
    p_schema.Field("transition_minimum_value", &TrackView::m_transitionMinimumValue);
    p_schema.Field("transition_maximum_value", &TrackView::m_transitionMaximumValue);
    p_schema.Field("minimum_transition_length_value", &TrackView::m_minimumTransitionLengthValue);
    p_schema.Field("lerp_track_control_points", &TrackView::m_lerpTrackControlPoints);
    p_schema.Field("node_lerp_speed", &TrackView::m_nodeLerpSpeed);
}

void TrackView::OnCreate() {
    if (!m_renderer) {
        m_renderer = Get<engine::MeshRenderer>();
    }
    if (const auto bones = GetObject().GetInChildren<TrackBones>(engine::Search::IncludeInactive)) {
        bones->CreateBones();
    }
    // Gathered after CreateBones, so that nodes it adds are in the list. The order must match that
    // of the points in SetTrack, from the near end to the far end.
    m_nodeList = GetObject().GetAllInChildren<TrackNode>(engine::Search::IncludeInactive);
    m_materials = {m_renderer->SharedMaterial(), m_backgroundMesh->SharedMaterial()};
    // SetTrack measures its compensation from here, so this is read before a node is moved. With
    // no nodes, at() throws before UploadBones can ask for the last one.
    m_origin = engine::Vec2(m_nodeList.at(0)->GetObject().LocalPosition());
    m_bones.resize(m_nodeList.size());

    // Shared materials may still hold values from an earlier use, so the parameters get their
    // starting values here. The two empty segments leave both slots without a texture and with
    // zero lanes.
    UploadBones();
    SetOffset(0.0f);
    SetTransitionOffset(m_transitionMinimumValue);
    SetTransitionLength(TransitionSignal::Negative, m_minimumTransitionLengthValue);
    SetFadeTexture(nullptr);
    SetTrackTexture(1, {});
    SetTrackTexture(2, {});
}

void TrackView::SetTrack(std::span<const Vec3> p_points) {
    // The compensation needs the reference point itself: with the default index of 8, fewer than
    // nine points leave the road as it is.
    if (p_points.size() <= m_referenceNode) {
        return;
    }
    const engine::Vec2 compensation = engine::Vec2(p_points[m_referenceNode]) - m_origin;
    // The share of the way to its target that a node covers in this call: at a speed of 10 and a
    // step of 0.02 seconds it is 0.2, and without smoothing it is 1.
    const float fraction = m_lerpTrackControlPoints ? TimeManager::deltaTime() * m_nodeLerpSpeed : 1.0f;
    // Nodes beyond the last point keep their place, and points beyond the last node are dropped.
    for (std::size_t index = 0; index < std::min(m_nodeList.size(), p_points.size()); ++index) {
        m_nodeList[index]->SetPosition(p_points[index], compensation, fraction);
    }
    // Has to follow the moves, since it reads the positions back from the nodes.
    UploadBones();
}

void TrackView::UploadBones() {
    // The shaders get each bone's x and y, and how fast they change on the way to the next bone.
    Vec3 next = m_nodeList.back()->GetObject().LocalPosition();
    // Runs from the last but one node down to the first, so that the next node's position is
    // already known. The test comes before the decrement, which lets the unsigned index reach 0
    // and stop there.
    for (std::size_t index = m_nodeList.size() - 1; index-- > 0;) {
        const Vec3 bone = m_nodeList[index]->GetObject().LocalPosition();
        // Change in x and y for one unit of z, so two neighbours must differ in z. From (0, 0, 10)
        // to (1, 0, 20) the slope is (0.1, 0).
        const engine::Vec2 slope = engine::Vec2(next - bone) / (next.z - bone.z);
        m_bones[index] = {bone.x, bone.y, slope};
        // The first pass also fills the last bone, which has no next one and so takes over the
        // slope of the stretch before it.
        if (index + 2 == m_nodeList.size()) {
            m_bones.back() = {next.x, next.y, slope};
        }
        next = bone;
    }
    for (const auto& material : m_materials) {
        material->SetVectors(Ids().bones, m_bones);
    }
    // Scenery gets the bones but not the scroll or transition values, which go to m_materials
    // alone.
    for (const std::shared_ptr<engine::Material>& material : m_sceneryMaterials) {
        material->SetVectors(Ids().bones, m_bones);
    }
}

void TrackView::HandleOffsetChange(float p_offset) {
    if (IsRoadFrozen()) {
        return;
    }
    const float offset = m_currentOffset + p_offset;
    // One subtraction is enough while a step is at most 1: 0.9 plus 0.2 gives 1.1, which becomes
    // 0.1.
    SetOffset(offset > 1.0f ? offset - 1.0f : offset);
    // The transition gets the raw step, not the wrapped offset, because it runs over many units (0
    // to 25 by default). Until a second segment arrives there is nothing to blend into.
    if (m_nextTrackInfo.TrackInfo) {
        AdvanceTransition(p_offset);
    }
}

void TrackView::AdvanceTransition(float p_offset) {
    // Tested before the step is added, so a transition ends one call after it passes the limit:
    // 24.9 plus 0.2 gives 25.1, and the next call hands over. Standing exactly on a limit doesn't
    // end it. As m_nextTrackInfo stays set, later calls repeat the same assignment without effect.
    if (m_currentTransitionOffset > m_transitionMaximumValue || m_currentTransitionOffset < m_transitionMinimumValue) {
        m_trackInfo = m_nextTrackInfo;
        m_isTransitioning = false;
    }
    // It keeps growing after the end, which carries the taper's tail past the camera.
    SetTransitionOffset(m_currentTransitionOffset + p_offset);
}

void TrackView::SetSplineTextureInfo(const SplineTextureInfo& p_info,
                                     const std::shared_ptr<engine::Texture>& p_fadeTexture) {
    if (m_isTransitioning) {
        return;
    }
    SetFadeTexture(p_fadeTexture);
    SetTransitionOffset(m_transitionMinimumValue);
    // No lanes means that no segment has been shown yet. The first one needs no blend, so it goes
    // straight into slot 2 while slot 1 keeps its zero lanes.
    if (m_trackInfo.Lanes() == 0) {
        m_trackInfo = p_info;
        SetTrackTexture(2, p_info);
        // Unseen, since the slot has no lanes. Without a GPU, a texture of another kind would have the shaders
        // compiled again at the first transition.
        for (const auto& material : m_materials) {
            material->SetTexture(Ids().textures[0], material->GetTexture(Ids().textures[1]));
        }
        SetTransitionLength(TransitionSignal::Negative, p_info.TransitionLength);
        return;
    }
    // m_trackInfo keeps the old segment until AdvanceTransition hands over, as the lane queries
    // need both during the blend.
    m_nextTrackInfo = p_info;
    m_isTransitioning = true;
    // Going from 2 lanes to 4 puts the new segment in slot 1 with a negative length; going from 4
    // to 2 keeps the old one there with a positive length. Equal counts take the second path.
    const bool grows = m_trackInfo.Lanes() < p_info.Lanes();
    SetTrackTexture(1, grows ? p_info : m_trackInfo);
    SetTrackTexture(2, grows ? m_trackInfo : p_info);
    SetTransitionLength(grows ? TransitionSignal::Negative : TransitionSignal::Positive, p_info.TransitionLength);
}

void TrackView::SetTransitionOffsetPercentage(float p_value) {
    // Marking the transition as running also makes SetSplineTextureInfo ignore new segments until
    // AdvanceTransition ends it. With the default limits, a value of 0.5 sets the offset to 12.5.
    m_isTransitioning = true;
    SetTransitionOffset(engine::Lerp(m_transitionMinimumValue, m_transitionMaximumValue, p_value));
}

float TrackView::TransitionProgress() const {
    return engine::InverseLerp(m_transitionMinimumValue, m_transitionMaximumValue, m_currentTransitionOffset);
}

int TrackView::GetCurrentNumberOfLanes() const {
    const int lanes = m_trackInfo.Lanes();
    return lanes != 0 ? lanes : GxApplication::Instance()->GetRaceDataManager()->GetStartingNumberOfLanes();
}

int TrackView::GetNumberOfLanesForProp() const {
    // While a blend runs, the count is the one at the far end, which may differ from the count
    // near the camera.
    if (m_isTransitioning) {
        return GetNumberOfLanesForPosition(GetLastPathNodeTransform()->Position());
    }
    return m_nextTrackInfo.TrackInfo ? m_nextTrackInfo.Lanes() : GetCurrentNumberOfLanes();
}

int TrackView::GetNumberOfLanesForPosition(Vec3 p_position) const {
    const int current = m_trackInfo.Lanes();
    const int next = m_nextTrackInfo.Lanes();
    // Equal counts leave no boundary to find. Before the first segment this gives 0, unlike
    // GetCurrentNumberOfLanes, which falls back to the race's starting count.
    if (!m_isTransitioning || current == next) {
        return current;
    }
    const float depth = GetTrackPercentageForPosition(p_position);
    // The middle of the transition travels from the far end (1) to the near end (0). At progress
    // 0.5 the count changes at depth 0.625 when lanes are lost and at 0.375 when they are gained.
    const float boundary = 1.0f - TransitionProgress() + (next < current ? kLaneChangeLead : -kLaneChangeLead);
    if (depth < boundary) {
        return current;
    }
    // The band matters when lanes are lost. Going from 4 to 2 with a boundary of 0.625 and a
    // transition length of 0.2, it is 0.8 * 0.15 = 0.12 deep, so 4 holds up to 0.745 and 2
    // follows. When lanes are gained, both branches give the new count.
    return depth <= boundary + (1.0f - m_nextTrackInfo.TransitionLength) * kWiderBand ? std::max(current, next) : next;
}

const TrackTextureInfo* TrackView::GetTrackTextureInfoForPosition(Vec3 p_position) const {
    const bool inNext = m_isTransitioning && GetTrackPercentageForPosition(p_position) > TransitionProgress();
    return (inNext ? m_nextTrackInfo : m_trackInfo).TrackInfo.get();
}

float TrackView::GetTrackPercentageForPosition(Vec3 p_position) const {
    // Depth along z between the first node (0) and the last (1); x and y play no part. With nodes
    // from z 0 to 200, a position at z 50 gives 0.25.
    return engine::InverseLerp(GetPathNodeTransform(0)->Position().z, GetLastPathNodeTransform()->Position().z,
                               p_position.z);
}

Handle<engine::Object> TrackView::GetDirtParticle(Vec3 p_position, float p_lateralOffset) const {
    const TrackTextureInfo* section = GetTrackTextureInfoForPosition(p_position);
    // A section without track info has no particle either, so callers must expect a null handle.
    return section ? section->OutsideAt(p_lateralOffset).Particle : nullptr;
}

Handle<engine::Object> TrackView::GetPathNodeTransform(int p_index) const {
    // This also covers the last node of an empty list, where the index is -1.
    if (p_index < 0 || p_index >= GetPathNodeCount()) {
        return nullptr;
    }
    return m_nodeList[static_cast<std::size_t>(p_index)]->GetObject();
}

Handle<engine::Object> TrackView::GetLastPathNodeTransform() const {
    return GetPathNodeTransform(GetPathNodeCount() - 1);
}

void TrackView::SetOffset(float p_offset) {
    m_currentOffset = p_offset;
    SetFloat(Ids().offset, p_offset);
}

void TrackView::SetTransitionOffset(float p_offset) {
    m_currentTransitionOffset = p_offset;
    SetFloat(Ids().transitionOffset, p_offset);
}

void TrackView::SetTransitionLength(TransitionSignal p_signal, float p_length) {
    // A zero becomes the minimum, and the input's own sign is dropped because the sign sent on
    // carries the direction: Negative with 0 sends -0.16 by default.
    const float length = std::abs(p_length == 0.0f ? m_minimumTransitionLengthValue : p_length);
    SetFloat(Ids().transitionLength, p_signal == TransitionSignal::Positive ? length : -length);
}

void TrackView::SetFadeTexture(const std::shared_ptr<engine::Texture>& p_texture) {
    for (const auto& material : m_materials) {
        material->SetTexture(Ids().fadeTexture, p_texture);
    }
}

void TrackView::SetTrackTexture(int p_slot, const SplineTextureInfo& p_segment) {
    // Slots count from 1 and the arrays from 0. A slot other than 1 or 2 makes at() throw.
    const auto index = static_cast<std::size_t>(p_slot - 1);
    for (const auto& material : m_materials) {
        material->SetTexture(Ids().textures.at(index),
                             p_segment.TrackInfo ? p_segment.TrackInfo->TrackTexture : nullptr);
    }
    SetFloat(Ids().lanes.at(index), static_cast<float>(p_segment.Lanes()));
}

void TrackView::SetFloat(engine::ParameterId p_id, float p_value) {
    for (const auto& material : m_materials) {
        material->SetFloat(p_id, p_value);
    }
}

}  // namespace velmora
