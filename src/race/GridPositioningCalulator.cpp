/*
 * Turns a grid position into a place along the lap and across the road. One of the two
 * initializers has to run first, after the road is baked, because they measure the lap; until then
 * each slot's base offset is zero.
 */
#include "race/GridPositioningCalulator.h"

#include "core/roots/GxApplication.h"
#include "road/curve/BakedCurve.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineManager.h"
#include "road/view/TrackManager.h"

namespace velmora {

namespace {

constexpr float kSlotLength = 0.2f;  // curve units
constexpr float kFormulaSlotLength = 0.4f;
constexpr float kColumnSpacingMeters = 2.0f * TrackManager::OFFSET_PER_LANE;
constexpr float kFormulaColumnMeters = 1.81f;

float LapLength() {
    return GxApplication::Instance()->Spline()->LastBakedCurve()->CalculateLinearLength();
}

}  // namespace

void GridPositioningCalulator::Initialize() {
    // At least one lane, since the count is used as a divisor below.
    m_numberOfLanes = std::max(GxApplication::Instance()->GetRaceDataManager()->GetStartingNumberOfLanes(), 1);
    // Negative, so higher positions lie further behind the line. On a lap of 50 units a step is
    // -0.2 / 50 = -0.004, and position 3 lies at -0.012.
    m_baseVerticalOffset = -kSlotLength / LapLength();
}

void GridPositioningCalulator::InitializeFormula1Grid() {
    m_numberOfLanes = 2;
    m_baseVerticalOffset = -kFormulaSlotLength / LapLength();
}

float GridPositioningCalulator::GetSplinePercentageForPosition(float p_position, float p_additionalOffset) const {
    return m_baseVerticalOffset * p_position + p_additionalOffset;
}

float GridPositioningCalulator::GetLateralOffsetForPosition(int p_position) const {
    // With three lanes, positions 1, 2 and 3 give columns 0, 1 and 2, placed at -1, 0 and 1
    // spacings; position 4 starts again on the left.
    const auto column = static_cast<float>((p_position - 1) % m_numberOfLanes);
    return kColumnSpacingMeters * (column - static_cast<float>(m_numberOfLanes - 1) / 2.0f);
}

float GridPositioningCalulator::GetCentralLateralOffset() const {
    return m_numberOfLanes % 2 == 0 ? TrackManager::OFFSET_PER_LANE : 0.0f;
}

// Columns count from 0 here. With four lanes, column 2 matches, the same lane that
// GetCentralLateralOffset gives.
bool GridPositioningCalulator::IsCentralPosition(int p_column) const {
    return p_column % m_numberOfLanes == m_numberOfLanes / 2;
}

float GridPositioningCalulator::GetGridLateralOffset(int p_position) {
    return p_position >= 0 && p_position % 2 == 0 ? -kFormulaColumnMeters : kFormulaColumnMeters;
}

}  // namespace velmora
