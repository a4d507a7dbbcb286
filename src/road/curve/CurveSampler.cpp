/*
 * Samples the curve from behind the car to some way ahead of it and passes the result to the road.
 * Setup sizes the buffers, Update refills them while the sampler is active, and the subclasses
 * decide through GetPercentByNode how the samples are spaced. CurveSamplerToTrack then gives the
 * track the car-relative points together with the window's start and end. Sampling starts out
 * inactive, so the updates do nothing until the active flag is set.
 */
#include "road/curve/CurveSampler.h"

#include "core/roots/GxApplication.h"
#include "engine/scene/Schema.h"
#include "road/spline/RaceDataManager.h"
#include "road/view/TrackManager.h"
#include "road/view/TrackNode.h"

namespace velmora {

void CurveSampler::Describe(engine::Schema<CurveSampler>& p_schema) {
    p_schema.Field("num_samples", &CurveSampler::m_numSamples).Positive();
    p_schema.Field("node_to_consider_start", &CurveSampler::m_nodeToConsiderStart);
    p_schema.Field("offset_multiplier", &CurveSampler::m_offsetMultiplier);
    p_schema.Field("evaluator", &CurveSampler::m_bezierPositionEvaluator);
}

// Takes a first sample at once, even while inactive. The buffers must have their size before that,
// because Sample loops over their length and does not grow them.
void CurveSampler::Setup() {
    if (!m_bezierPositionEvaluator) {
        m_bezierPositionEvaluator = Get<ICurveEvaluator>();
    }
    m_currentEvaluation.assign(static_cast<std::size_t>(m_numSamples), engine::Vec3(0.0f));
    m_currentRelativeEvaluation = m_currentEvaluation;
    if (m_bezierPositionEvaluator) {
        Sample();
    }
}

void CurveSampler::Update() {
    if (m_active && m_bezierPositionEvaluator && m_bezierPositionEvaluator->IsInitialized()) {
        Sample();
    }
}

void CurveSampler::Sample() {
    const ICurveEvaluator& evaluator = *m_bezierPositionEvaluator;
    const engine::Vec3 carPosition = evaluator.GetTransform().Position();
    const engine::Vec3 carRight = evaluator.GetTransform().Right();
    const engine::Vec3 carUp = evaluator.GetTransform().Up();
    const float reference = ReferenceNodePercentage();

    for (std::size_t index = 0; index < m_currentEvaluation.size(); ++index) {
        // Shifting by the reference node puts that node at the car. With a spacing of 0.01 and
        // reference node 8, sample 0 lies at -0.08, behind the car, sample 8 at 0 and sample 20 at
        // 0.12.
        const float offset = GetPercentByNode(static_cast<int>(index)) - reference;
        m_currentEvaluation[index] = evaluator.GetPointAtCurvePercentOffset(offset);
        const engine::Vec3 fromCar = m_currentEvaluation[index] - carPosition;
        // Projecting on the car's right and up axes drops the distance ahead, so z stays 0.
        m_currentRelativeEvaluation[index] = {glm::dot(fromCar, carRight) * m_offsetMultiplier.x,
                                              glm::dot(fromCar, carUp) * m_offsetMultiplier.y, 0.0f};
    }
}

float CurveSampler::GetPercentByNode(int /*p_nodeIndex*/) const {
    return 0.1f;
}

float CurveSampler::GetViewDistance() const {
    return GetPercentByNode(m_numSamples) * static_cast<float>(m_numSamples);
}

// A car at 0.02 with 0.08 of road behind it gives -0.06. Needs an evaluator, which is not checked
// here.
float CurveSampler::TrackStartPercent() const {
    return m_bezierPositionEvaluator->GetCurrentPercent() - ReferenceNodePercentage();
}

// The node table comes first: its size sets the number of samples, and Setup already asks
// GetPercentByNode for positions from it.
void NonUniformCurveSampler::OnStart() {
    m_trackNodeOffset = GxApplication::Instance()->Track()->GetOffsetCalculator();
    m_numSamples = static_cast<int>(m_trackNodeOffset->NodeDistancePercents().size());
    Setup();
}

void NonUniformCurveSampler::Setup() {
    CurveSampler::Setup();
    const GxApplication& race = *GxApplication::Instance();
    m_percentDistanceAhead = race.Track()->PlayerViewDistance();
    m_offsetMultiplier = race.GetRaceDataManager()->Data()->OffsetMultiplier;
}

// The table holds fractions of the view distance, so an entry of 0.5 with a view of 0.2 laps lies
// 0.1 laps from the first node.
float NonUniformCurveSampler::GetPercentByNode(int p_nodeIndex) const {
    return m_trackNodeOffset->GetPercentByIndex(p_nodeIndex) * m_percentDistanceAhead;
}

void UniformCurveSampler::Describe(engine::Schema<UniformCurveSampler>& p_schema) {
    p_schema.Base<CurveSampler>();
    p_schema.Field("percent_distance_between_samples", &UniformCurveSampler::m_percentDistanceBetweenSamples);
}

float UniformCurveSampler::GetPercentByNode(int p_nodeIndex) const {
    return m_percentDistanceBetweenSamples * static_cast<float>(p_nodeIndex);
}

void CurveSamplerToTrack::Describe(engine::Schema<CurveSamplerToTrack>& p_schema) {
    p_schema.Field("sampler", &CurveSamplerToTrack::m_sampler);
    p_schema.Field("track", &CurveSamplerToTrack::m_track);
}

// Links set in the scene win; the lookups only fill those left empty.
void CurveSamplerToTrack::OnStart() {
    if (!m_track) {
        m_track = GxApplication::Instance()->Track();
    }
    if (!m_sampler) {
        m_sampler = Get<CurveSampler>();
    }
}

// While the sampler is inactive, the track is not called and receives no new window.
void CurveSamplerToTrack::Update() {
    if (m_sampler->IsActive()) {
        m_track->SetTrack(m_sampler->CurrentRelativeEvaluation(), m_sampler->TrackStartPercent(),
                          m_sampler->TrackEndPercent());
    }
}

}  // namespace velmora
