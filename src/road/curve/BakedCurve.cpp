/*
 * Answers where the road is, how it points and how it bends at a fraction of the lap, and lists
 * its turns. The constructor prepares the paths between neighbouring nodes, and each lookup finds
 * the two nodes around the fraction and blends them. Turns come from one scan over the nodes'
 * curve values, cached for a single tolerance. The anticipation and length variants then set
 * custom bounds on that same cached list, so calls affect what later calls with the same tolerance
 * return.
 */
#include "road/curve/BakedCurve.h"

#include <fmt/core.h>

#include "core/util/PercentageUtils.h"

namespace velmora {

std::string BakedCurveTurn::ToString() const {
    return fmt::format("TurnStart: {} TurnEnd: {} Sign: {} CustomTurnStart: {} CustomTurnEnd: {} TurnDistance {}",
                       TurnStart, TurnEnd, Sign, CustomTurnStart(), CustomTurnEnd(), TurnDistance());
}

// Needs at least two points, since the ratio divides by their count less one. With 101 points, the
// last repeating the first, there are 100 stretches of 0.01 lap each. The initialisers rely on the
// order of the members in the class: the points first, then the ratio, then its inverse.
BakedCurve::BakedCurve(std::vector<BakedCurvePoint> p_bakedPoints)
    : m_points(std::move(p_bakedPoints)),
      m_pointToPointRatio(1.0f / static_cast<float>(m_points.size() - 1)),
      m_inversePointToPointRatio(1.0f / m_pointToPointRatio) {
    m_pointPositions.reserve(m_points.size());
    for (const BakedCurvePoint& point : m_points) {
        if (!m_pointPositions.empty()) {
            // Adds up straight distances between nodes, including the closing stretch back to the
            // first.
            m_linearLength += glm::distance(m_pointPositions.back(), point.Point);
        }
        m_pointPositions.push_back(point.Point);
    }
    m_pointPaths.reserve(m_points.size());
    m_tangentPaths.reserve(m_points.size());
    // Path i leads from node i to node i + 1, so there is one path fewer than there are points.
    for (std::size_t index = 0; index + 1 < m_points.size(); ++index) {
        m_pointPaths.emplace_back(m_points[index].Point, m_points[index + 1].Point);
        m_tangentPaths.emplace_back(m_points[index].TangentDirection, m_points[index + 1].TangentDirection);
    }
}

// With 100 stretches, 0.256 gives the place 25.6, so the nodes are 25 and 26 and the fraction is
// (0.256 - 0.25) * 100 = 0.6. Exactly on a node, both indices are the same.
BakedCurve::Bracket BakedCurve::GetInterpolationIndices(float p_percent) const {
    const std::size_t last = m_points.size() - 1;
    const float place = PercentageUtils::NormalizeRatio(p_percent) * static_cast<float>(last);
    // Written as a negation because every comparison with NaN is false; converting NaN to an index
    // would be undefined.
    if (!(place >= 0.0f)) {  // not a number
        return {0, 0, 0.0f};
    }
    const std::size_t from = std::min(static_cast<std::size_t>(place), last);
    const std::size_t to = std::min(place > static_cast<float>(from) ? from + 1 : from, last);
    const float fraction = (p_percent - static_cast<float>(from) * m_pointToPointRatio) * m_inversePointToPointRatio;
    return {from, to, engine::Clamp01(fraction)};
}

engine::Vec3 BakedCurve::Interpolate(float p_percent, const std::vector<engine::SlerpPath>& p_paths,
                                     engine::Vec3 BakedCurvePoint::*p_vector) const {
    const auto [from, to, fraction] = GetInterpolationIndices(p_percent);
    // When both indices name the same node there is no path to follow. This also keeps the last
    // node, which has no path of its own, from being used as an index into the paths.
    if (to == from + 1) {
        return p_paths[from].At(fraction);
    }
    return engine::Slerp(m_points[from].*p_vector, m_points[to].*p_vector, fraction);
}

float BakedCurve::InterpolateCurvature(float p_percent) const {
    const auto [from, to, fraction] = GetInterpolationIndices(p_percent);
    return engine::LerpAngle(m_points[from].CurveValue, m_points[to].CurveValue, fraction);
}

float BakedCurve::InterpolateSlope(float p_percent) const {
    const auto [from, to, fraction] = GetInterpolationIndices(p_percent);
    return engine::Lerp(m_points[from].VerticalCurveValue, m_points[to].VerticalCurveValue, fraction);
}

std::vector<BakedCurveTurn>& BakedCurve::CalculateTurns(float p_tolerance) {
    // The tolerance is compared exactly, and a hit returns the list as the last caller left it,
    // with its custom bounds and without the turns that were removed.
    if (m_cachedTurnTolerance == p_tolerance) {
        return m_cachedTurns;
    }
    m_cachedTurnTolerance = p_tolerance;
    m_cachedTurns.clear();

    bool inTurn = false;
    for (std::size_t index = 0; index < m_points.size(); ++index) {
        // The closing point is counted too, so turns lie a little early. Sign placement is tuned to that.
        const float percent = static_cast<float>(index) / static_cast<float>(m_points.size());
        const float angle = m_points[index].CurveValue;
        const bool turning = std::abs(angle) >= p_tolerance;
        // Closing comes before opening, so a change of direction ends one turn and starts the next
        // at the same node. With five points of 0, 6, 7, -6 and 0 degrees and a tolerance of 5, a
        // right turn runs from 0.2 to 0.6 and a left one from 0.6 to 0.8.
        if (inTurn && (!turning || engine::Sign(angle) != m_cachedTurns.back().Sign)) {
            m_cachedTurns.back().TurnEnd = percent;
            inTurn = false;
        }
        if (turning && !inTurn) {
            BakedCurveTurn& turn = m_cachedTurns.emplace_back();
            turn.TurnStart = percent;
            // Stands if the road is still turning at the last point. A bend across the start line
            // therefore becomes two turns, one ending at 1 and one starting at 0.
            turn.TurnEnd = 1.0f;
            turn.Sign = engine::Sign(angle);
            inTurn = true;
        }
    }
    ClampTurnAnticipation(m_cachedTurns);
    return m_cachedTurns;
}

// Expects the turns in road order and compares each with the previous turn's own bounds, not its
// custom ones. After a turn from 0.2 to 0.3, a custom start of 0.28 moves to 0.3. The first turn
// is not checked against the last.
void BakedCurve::ClampTurnAnticipation(std::span<BakedCurveTurn> p_turns) {
    for (std::size_t index = 1; index < p_turns.size(); ++index) {
        const BakedCurveTurn& previous = p_turns[index - 1];
        if (PercentageUtils::IsInBetween(p_turns[index].CustomTurnStart(), previous.TurnStart, previous.TurnEnd)) {
            p_turns[index].SetCustomTurnStart(previous.TurnEnd);
        }
    }
}

void BakedCurve::RemoveZeroLengthTurns(std::vector<BakedCurveTurn>& p_turns) {
    // TurnDistance never goes below zero, so this also removes turns whose custom end lies before
    // their custom start.
    std::erase_if(p_turns, [](const BakedCurveTurn& p_turn) { return p_turn.TurnDistance() <= 0.0f; });
}

std::vector<BakedCurveTurn>& BakedCurve::CalculateTurnsWithAnticipation(float p_tolerance, float p_startAnticipation,
                                                                        float p_endAnticipation) {
    // Moves both bounds earlier: 0.30 to 0.40 with 0.05 and 0.02 becomes 0.25 to 0.38. Working
    // from the turn's own bounds keeps repeated calls on the cached list from adding up.
    for (BakedCurveTurn& turn : CalculateTurns(p_tolerance)) {
        turn.SetCustomTurnStart(turn.TurnStart - p_startAnticipation);
        turn.SetCustomTurnEnd(turn.TurnEnd - p_endAnticipation);
    }
    RemoveZeroLengthTurns(m_cachedTurns);
    return m_cachedTurns;
}

std::vector<BakedCurveTurn>& BakedCurve::CalculateTurnsWithLength(float p_tolerance, float p_startAnticipation,
                                                                  float p_length) {
    for (BakedCurveTurn& turn : CalculateTurns(p_tolerance)) {
        turn.SetCustomTurnStart(turn.TurnStart - p_startAnticipation);
        // Measured from the custom start just set, so the order matters and the turn's own end
        // plays no part: a start of 0.30 with 0.05 and a length of 0.10 gives 0.25 to 0.35.
        turn.SetCustomTurnEnd(turn.CustomTurnStart() + p_length);
    }
    RemoveZeroLengthTurns(m_cachedTurns);
    return m_cachedTurns;
}

}  // namespace velmora
