/*
 * Turns a baked curve into line segments: a white stretch from each node to the next, plus an
 * upright ray for the turn or slope at the first of the two. InitDebugColors and FitTo prepare the
 * colours and the scale that TurnColor reads, so both belong before Lines when turns are shown.
 * Slopes need neither.
 */
#include "road/spline/CurveDrawingAid.h"

#include "road/curve/BakedCurve.h"

namespace velmora {

namespace {

constexpr float kRayLengthPerDegreeOfTurn = 5.0f;
constexpr engine::Color kClimbColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kDescentColor{0.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void CurveDrawingAid::InitDebugColors() {
    m_rightCurveLow = {0.78039217f, 0.7764706f, 1.0f, 1.0f};
    m_rightCurveHigh = {0.0f, 0.0f, 1.0f, 1.0f};
    m_leftCurveLow = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    m_leftCurveHigh = {0.0f, 1.0f, 0.0f, 1.0f};
}

void CurveDrawingAid::FitTo(const BakedCurve& p_curve) {
    m_maxCurveValue = 0.0f;
    for (const BakedCurvePoint& point : p_curve.Points()) {
        // Left turns are negative, so magnitudes are compared and both sides share one scale:
        // turns of -8 and 4 degrees give 8, and the 4 then gets a sharpness of 0.5.
        m_maxCurveValue = std::max(m_maxCurveValue, std::abs(point.CurveValue));
    }
}

engine::Color CurveDrawingAid::TurnColor(float p_angle) const {
    const float sharpness = engine::InverseLerp(0.0f, m_maxCurveValue, std::abs(p_angle));
    return p_angle > 0.0f ? engine::Lerp(m_rightCurveLow, m_rightCurveHigh, sharpness)
                          : engine::Lerp(m_leftCurveLow, m_leftCurveHigh, sharpness);
}

std::vector<CurveDrawingAid::Line> CurveDrawingAid::Lines(const BakedCurve& p_curve) const {
    const std::vector<BakedCurvePoint>& points = p_curve.Points();
    std::vector<Line> lines;
    // Adding to the index, instead of subtracting from an unsigned size, keeps an empty curve out
    // of the loop. The last node gets no ray.
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const BakedCurvePoint& node = points[index];
        const auto addRay = [&](float p_length, const engine::Color& p_color) {
            lines.push_back({node.Point, node.Point + engine::kUp * p_length, p_color});
        };
        lines.push_back({node.Point, points[index + 1].Point, engine::kWhite});
        if (m_gizmosShowCurve) {
            // A negative angle gives a negative length, so left turns point down: -4 degrees gives
            // 20 units downwards.
            addRay(kRayLengthPerDegreeOfTurn * node.CurveValue, TurnColor(node.CurveValue));
        } else if (node.VerticalCurveValue != 0.0f) {
            addRay(node.VerticalCurveValue, node.VerticalCurveValue > 0.0f ? kClimbColor : kDescentColor);
        }
    }
    return lines;
}

}  // namespace velmora
