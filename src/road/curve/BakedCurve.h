#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace velmora {

/// One node of the road.
struct BakedCurvePoint {
    int Index = 0;
    engine::Vec3 Point{};
    /// Towards the next node; zero when the two coincide.
    engine::Vec3 TangentDirection{};
    /// The smoothed turn at this node in degrees, positive to the right.
    float CurveValue = 0.0f;
    /// The slope of the stretch that leaves this node, in degrees.
    float VerticalCurveValue = 0.0f;
    engine::Vec3 TargetTangent{};
};

/// A stretch where the road keeps turning one way, in fractions of a lap.
class BakedCurveTurn {
public:
    float TurnStart = 0.0f;
    float TurnEnd = 0.0f;
    float Sign = 1.0f;

    /// Where the turn's signs begin and end; the turn's own bounds until they are set.
    float CustomTurnStart() const { return m_customTurnStart.value_or(TurnStart); }
    float CustomTurnEnd() const { return m_customTurnEnd.value_or(TurnEnd); }
    void SetCustomTurnStart(float p_percent) { m_customTurnStart = p_percent; }
    void SetCustomTurnEnd(float p_percent) { m_customTurnEnd = p_percent; }
    float TurnDistance() const { return std::max(CustomTurnEnd() - CustomTurnStart(), 0.0f); }
    std::string ToString() const;

private:
    std::optional<float> m_customTurnStart;
    std::optional<float> m_customTurnEnd;
};

/// The closed road of a race. A "percent" is a fraction of the lap in [0, 1); node i of N lies at i / N.
class BakedCurve {
public:
    /// The nodes in order, followed by the first one again.
    explicit BakedCurve(std::vector<BakedCurvePoint> p_bakedPoints);

    const std::vector<BakedCurvePoint>& Points() const { return m_points; }
    const std::vector<engine::Vec3>& PointPositions() const { return m_pointPositions; }

    /// Positions are interpolated about the origin, so a road must keep well away from it.
    engine::Vec3 GetPositionAt(float p_percent) const {
        return Interpolate(p_percent, m_pointPaths, &BakedCurvePoint::Point);
    }
    engine::Vec3 GetTangentAt(float p_percent) const {
        return Interpolate(p_percent, m_tangentPaths, &BakedCurvePoint::TangentDirection);
    }
    /// Both in degrees.
    float GetCurvatureAt(float p_percent) const { return InterpolateCurvature(p_percent); }
    float GetSlopeAt(float p_percent) const { return InterpolateSlope(p_percent); }
    /// In curve units.
    float CalculateLinearLength() const { return m_linearLength; }

    /// The stretches that turn by at least the tolerance at each node. The list is kept for the same tolerance, and
    /// the two variants change it in place.
    std::vector<BakedCurveTurn>& CalculateTurns(float p_tolerance);
    std::vector<BakedCurveTurn>& CalculateTurnsWithAnticipation(float p_tolerance, float p_startAnticipation,
                                                                float p_endAnticipation);
    std::vector<BakedCurveTurn>& CalculateTurnsWithLength(float p_tolerance, float p_startAnticipation, float p_length);
    /// Keeps each turn's signs from beginning inside the turn before it.
    static void ClampTurnAnticipation(std::span<BakedCurveTurn> p_turns);
    static void RemoveZeroLengthTurns(std::vector<BakedCurveTurn>& p_turns);

private:
    struct Bracket {
        std::size_t from;
        std::size_t to;
        float fraction;
    };

    Bracket GetInterpolationIndices(float p_percent) const;
    engine::Vec3 Interpolate(float p_percent, const std::vector<engine::SlerpPath>& p_paths,
                             engine::Vec3 BakedCurvePoint::*p_vector) const;
    float InterpolateCurvature(float p_percent) const;
    float InterpolateSlope(float p_percent) const;

    std::vector<BakedCurvePoint> m_points;
    std::vector<engine::Vec3> m_pointPositions;
    /// From each node to the next, since every car reads the road many times a step.
    std::vector<engine::SlerpPath> m_pointPaths;
    std::vector<engine::SlerpPath> m_tangentPaths;
    float m_pointToPointRatio;
    float m_inversePointToPointRatio;
    float m_linearLength = 0.0f;
    std::vector<BakedCurveTurn> m_cachedTurns;
    std::optional<float> m_cachedTurnTolerance;
};

}  // namespace velmora
