#pragma once

namespace velmora {

/// Where each starting slot lies, along the road (as a share of a lap) and across it (in metres).
class GridPositioningCalulator {
public:
    /// One column for each lane at the line, staggered.
    void Initialize();
    /// Two columns, with longer steps.
    void InitializeFormula1Grid();

    float GetSplinePercentageForPosition(float p_position, float p_additionalOffset = 0.0f) const;
    /// Slots count from 1 and cycle through the columns from the left.
    float GetLateralOffsetForPosition(int p_position) const;
    /// The middle lane, or the one right of the centre line.
    float GetCentralLateralOffset() const;
    bool IsCentralPosition(int p_column) const;
    /// On the two-wide grid: even slots on the left; odd and negative ones on the right.
    static float GetGridLateralOffset(int p_position);

private:
    float m_baseVerticalOffset = 0.0f;
    int m_numberOfLanes = 1;
};

}  // namespace velmora
