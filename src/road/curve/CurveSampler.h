#pragma once

#include <vector>

#include "road/curve/CurvePosition.h"

namespace velmora {

class TrackManager;
class TrackNodeOffsetCalculator;

/// Reads the road at fixed distances around the player each step, and so defines the visible window.
class CurveSampler : public engine::Component {
public:
    static void Describe(engine::Schema<CurveSampler>& p_schema);

    virtual void Setup();
    virtual void OnGameStartedChange(bool p_started) { m_active = p_started; }
    virtual void Sample();
    /// How far a sample lies from the first one, as a fraction of the lap.
    virtual float GetPercentByNode(int p_nodeIndex) const;
    virtual float GetViewDistance() const;

    bool IsActive() const { return m_active; }
    void SetIsActive(bool p_active) { m_active = p_active; }
    engine::Handle<ICurveEvaluator> Evaluator() const { return m_bezierPositionEvaluator; }
    void SetEvaluator(engine::Handle<ICurveEvaluator> p_evaluator) { m_bezierPositionEvaluator = p_evaluator; }
    const std::vector<engine::Vec3>& CurrentEvaluation() const { return m_currentEvaluation; }
    /// Sideways and vertical offsets as the car sees them. Only their differences have a meaning.
    const std::vector<engine::Vec3>& CurrentRelativeEvaluation() const { return m_currentRelativeEvaluation; }

    /// From the road's near end to the car.
    float ReferenceNodePercentage() const { return GetPercentByNode(m_nodeToConsiderStart); }
    /// The window's bounds are not wrapped: the start may be below 0, and the end above 1.
    float TrackStartPercent() const;
    float TrackEndPercent() const { return TrackStartPercent() + GetViewDistance(); }

protected:
    void OnStart() override { Setup(); }

    int m_numSamples = 50;
    engine::Vec2 m_offsetMultiplier{1.0f};

private:
    void Update() override;

    int m_nodeToConsiderStart = 8;
    engine::Handle<ICurveEvaluator> m_bezierPositionEvaluator;
    bool m_active = false;
    std::vector<engine::Vec3> m_currentEvaluation;
    std::vector<engine::Vec3> m_currentRelativeEvaluation;
};

/// Takes one sample for each bone of the road mesh, where that bone would lie on the curve.
class NonUniformCurveSampler : public CurveSampler {
public:
    void Setup() override;
    float GetPercentByNode(int p_nodeIndex) const override;
    float GetViewDistance() const override { return m_percentDistanceAhead; }

protected:
    void OnStart() override;

private:
    float m_percentDistanceAhead = 0.0f;
    engine::Handle<TrackNodeOffsetCalculator> m_trackNodeOffset;
};

/// Takes evenly spaced samples.
class UniformCurveSampler : public CurveSampler {
public:
    static void Describe(engine::Schema<UniformCurveSampler>& p_schema);

    float GetPercentByNode(int p_nodeIndex) const override;

private:
    float m_percentDistanceBetweenSamples = 0.0f;
};

/// Hands a sampler's samples and window to the road each step.
class CurveSamplerToTrack : public engine::Component {
public:
    static void Describe(engine::Schema<CurveSamplerToTrack>& p_schema);

private:
    void OnStart() override;
    void Update() override;

    engine::Handle<CurveSampler> m_sampler;
    engine::Handle<TrackManager> m_track;
};

}  // namespace velmora
