#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace velmora {

class BakedCurve;

/// Shows a road's turns or slopes as coloured lines, for a tool that edits races to draw.
class CurveDrawingAid {
public:
    struct Line {
        engine::Vec3 from;
        engine::Vec3 to;
        engine::Color color;
    };

    /// Turn angles when set, slopes when not.
    void SetShowsCurve(bool p_showsCurve) { m_gizmosShowCurve = p_showsCurve; }
    void InitDebugColors();
    /// Gives the high colours to the sharpest turn of this road.
    void FitTo(const BakedCurve& p_curve);
    /// For each node, the stretch to the next one and then its upright ray, if it has one.
    std::vector<Line> Lines(const BakedCurve& p_curve) const;

private:
    engine::Color TurnColor(float p_angle) const;

    bool m_gizmosShowCurve = true;
    engine::Color m_leftCurveLow;
    engine::Color m_leftCurveHigh;
    engine::Color m_rightCurveLow;
    engine::Color m_rightCurveHigh;
    float m_maxCurveValue = 0.0f;  // degrees
};

}  // namespace velmora
