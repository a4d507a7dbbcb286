/*
 * Stands between the race logic and the road on screen: it passes calls on to a track view and a
 * prop view, and itself keeps the lane arithmetic, the visible window and the last scroll step. On
 * start it subscribes to the race data's events, which then bring in texture changes, the start
 * transition and entering props. In the other direction, `SetTrack` bends the road and reports the
 * new window to the race data. View distances depend on the last baked curve, and props with
 * custom lap visibility also need a reference sampler, set from outside, and a current race.
 */
#include "road/view/TrackManager.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "core/util/PercentageUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/tuning/CarData.h"
#include "road/car/RoadCar.h"
#include "road/car/RoadRace.h"
#include "road/curve/BakedCurve.h"
#include "road/curve/CurveSampler.h"
#include "road/props/PropView.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineManager.h"
#include "road/view/TrackNode.h"
#include "road/view/TrackView.h"

namespace velmora {

using engine::Handle;

namespace {

// Three lanes give 3 * 1.527 = 4.581 metres from the centre line to the edge, so the full track
// width is 9.162.
float HalfWidth(int p_lanes) {
    return static_cast<float>(p_lanes) * TrackManager::OFFSET_PER_LANE;
}

// For three lanes the curb runs from 4.581 to 5.021 metres.
engine::Vec2 CurbBounds(int p_lanes) {
    return {HalfWidth(p_lanes), HalfWidth(p_lanes) + TrackManager::CURB_OFFSET};
}

RaceDataManager& Runtime() {
    return *GxApplication::Instance()->GetRaceDataManager();
}

}  // namespace

bool IsRoadFrozen() {
    const Handle<RoadRace> race = RoadRace::Current();
    // With no current race the road counts as moving.
    return race && race->HasResultShown();
}

void TrackManager::Describe(engine::Schema<TrackManager>& p_schema) {
    p_schema.Field("base_terrain_friction_data", &TrackManager::m_baseTerrainFrictionData);
    p_schema.Field("track_view", &TrackManager::m_trackView);
    p_schema.Field("prop_view", &TrackManager::m_propView);
}

void TrackManager::OnCreate() {
    // A view wired in the scene data wins; the search is a fallback.
    if (!m_trackView) {
        m_trackView = engine::FindInScenes<TrackView>();
    }
    if (!m_propView) {
        m_propView = engine::FindInScenes<PropView>();
    }
    // The calculator sits on the track view's own object, so the view has to be resolved first.
    m_offsetCalculator = m_trackView->Get<TrackNodeOffsetCalculator>();
}

void TrackManager::OnStart() {
    Runtime().OnInitializeTexture.Add(this, &TrackManager::InitializeTexture);
    Runtime().OnTextureChange.Add(this, &TrackManager::OnTextureChange);
    Runtime().OnStartInTransition.Add(this, &TrackManager::SetTransitionOffsetPercentage);
    Runtime().OnPropEnter.Add(this, &TrackManager::ActivateProp);
    // `PlayerViewDistance` reads the last baked curve, so the race data and a baked curve must
    // both exist before this component starts.
    m_propView->Reserve(Runtime().Data()->PropData, PlayerViewDistance());
}

void TrackManager::SetViewOffset(float p_speed) {
    // At 50 m/s and a step of 0.02 s the car drives 1 metre, which gives 0.108 curve units. The
    // value is stored before the view is told, so code reached from that call already reads this
    // step's offset.
    m_thisFrameOffset = TimeManager::deltaTime() * p_speed * UNIT_TO_OFFSET;
    m_trackView->HandleOffsetChange(m_thisFrameOffset);
}

void TrackManager::SetTrack(std::span<const engine::Vec3> p_points, float p_startPercent, float p_endPercent) {
    m_visibleWindow = {p_startPercent, p_endPercent};
    m_trackView->SetTrack(p_points);
    // The race data is told last: should it raise `OnPropEnter` in response, `ActivateProp` finds
    // the bones and the window already up to date.
    Runtime().HandleTrackPositionChange(p_startPercent, p_endPercent);
}

void TrackManager::InitializeTexture(const SplineTextureInfo& p_info, const std::shared_ptr<engine::Texture>& p_fade) {
    m_trackView->SetSplineTextureInfo(p_info, p_fade);
}

void TrackManager::OnTextureChange(const SplineTextureInfo& p_info, const std::shared_ptr<engine::Texture>& p_fade) {
    m_trackView->SetSplineTextureInfo(p_info, p_fade);
}

void TrackManager::SetTransitionOffsetPercentage(float p_value) {
    m_trackView->SetTransitionOffsetPercentage(p_value);
}

void TrackManager::InitializeProps(std::span<const std::shared_ptr<PropData>> p_props) {
    for (const auto& prop : p_props) {
        ActivateProp(prop);
    }
}

void TrackManager::ActivateProp(const std::shared_ptr<PropData>& p_prop) {
    if (!p_prop->Prefab || !p_prop->ShouldSpawn) {
        return;
    }
    // Props without a custom rule skip this block and so need neither the sampler nor a race.
    if (p_prop->CustomLapVisibility) {
        const float playerPercent = m_referenceSampler->Evaluator()->GetCurrentPercent();
        // Compares against the lap count at the moment the player reaches the prop, not the
        // present one. The plain difference can be negative, as with a prop at 0.1 and the player
        // at 0.9, hence the normalising before it is added to the laps travelled.
        const float lapsOnArrival = RoadRace::Current()->PlayerCar()->CurrentTravelled() +
                                    PercentageUtils::NormalizeRatio(p_prop->SplinePercentage - playerPercent);
        if (!p_prop->IsCustomVisible(lapsOnArrival)) {
            return;
        }
    }
    // `TrackPercentage` is a fraction of the visible road, unlike `SplinePercentage`, which is a
    // place on the lap. The spawn point lies on the centre line as it is bent now.
    m_propView->SpawnProp(p_prop, m_offsetCalculator->GetPositionByPercent(p_prop->TrackPercentage));
}

int TrackManager::GetNumberOfLanes() const {
    return m_trackView->GetNumberOfLanes();
}

int TrackManager::GetNumberOfLanesForPercentage(float p_percent) const {
    const SplineTextureInfo* segment = Runtime().GetTextureInfoForPercentage(p_percent);
    // Where no segment covers the percentage, the view's current lane count stands in, so the
    // width and curb queries still get an answer.
    return segment ? segment->Lanes() : m_trackView->GetCurrentNumberOfLanes();
}

engine::Vec2 TrackManager::GetCurbBounds() const {
    return CurbBounds(m_trackView->GetCurrentNumberOfLanes());
}

engine::Vec2 TrackManager::GetCurbBoundsAtPercentage(float p_percent) const {
    return CurbBounds(GetNumberOfLanesForPercentage(p_percent));
}

float TrackManager::GetTrackWidth() const {
    return 2.0f * HalfWidth(m_trackView->GetCurrentNumberOfLanes());
}

float TrackManager::GetTrackWidthForPercentage(float p_percent) const {
    return 2.0f * HalfWidth(GetNumberOfLanesForPercentage(p_percent));
}

float TrackManager::GetPropModuleDistanceFromTrack() const {
    return PropModuleDistance(m_trackView->GetNumberOfLanesForProp());
}

float TrackManager::PropModuleDistance(int p_lanes) {
    // Three lanes give 4.581 + 0.44 + 1.6 = 6.621 metres.
    return CurbBounds(p_lanes).y + MINIMUM_PROP_OFFSET;
}

Handle<engine::Object> TrackManager::GetDirtParticle(engine::Vec3 p_position, float p_lateralOffset) const {
    return m_trackView->GetDirtParticle(p_position, p_lateralOffset);
}

Handle<engine::Object> TrackManager::GetPathNodeTransform(int p_index) const {
    return m_trackView->GetPathNodeTransform(p_index);
}

Handle<engine::Object> TrackManager::GetLastPathNodeTransform() const {
    return m_trackView->GetLastPathNodeTransform();
}

int TrackManager::GetPathNodeCount() const {
    return m_trackView->GetPathNodeCount();
}

Handle<TrackNode> TrackManager::GetReferenceNode() const {
    return m_trackView->ReferenceNode();
}

float TrackManager::PlayerViewDistance() const {
    // On a lap 500 curve units long the view covers 25 / 500 = 0.05 of it. The length is asked for
    // on each call, so the result follows a newly baked curve; it must not be zero.
    return TRACK_LENGTH_IN_CURVE_UNITS / GxApplication::Instance()->Spline()->LastBakedCurve()->CalculateLinearLength();
}

float TrackManager::CalculateSplinePercentageFromTrackZ(float p_depth) const {
    // With a view distance of 0.05, a depth of 125 metres gives 0.5 * 0.05 = 0.025. Nothing is
    // clamped: negative depths give negative fractions, and depths past 250 go beyond the view.
    return p_depth / TRACK_LENGTH_IN_METERS * PlayerViewDistance();
}

bool TrackManager::LerpTrackControlPoints() const {
    return m_trackView->LerpTrackControlPoints();
}

float TrackManager::NodeLerpSpeed() const {
    return m_trackView->NodeLerpSpeed();
}

float TrackManager::ZToStartColliding() const {
    return m_propView->ZToStartColliding();
}

float TrackManager::GetTrackOffsetRatioToRealWorld() const {
    return m_trackView->GetTrackOffsetRatioToRealWorld();
}

}  // namespace velmora
