/*
 * Splits the range from 0 to 1 into gears at the points where the revolution curve drops sharply.
 * The split is made once, on construction; each update then evaluates the curve, looks up the gear
 * and raises the event only when the gear differs from the last one. The baker makes such a curve
 * from a gear curve, with drops narrow enough to be recognised as shifts.
 */
#include "race/engines/GearBox.h"
#include <algorithm>
#include <span>
#include <utility>

namespace velmora {

namespace {

/// Keys that are at most this many times the closest pair's distance apart make a gear change.
constexpr float kShiftGapFactor = 3.0f;
constexpr float kBakedDropWidth = 0.01f;

std::vector<float> FetchGearShifts(std::span<const engine::Curve::Key> p_keys) {
    float smallestGap = 1.0f;
    for (std::size_t index = 1; index < p_keys.size(); ++index) {
        smallestGap = std::min(smallestGap, p_keys[index].time - p_keys[index - 1].time);
    }
    // The list starts with 0 and ends with 1, so a curve with fewer than two keys still has one
    // gear.
    std::vector<float> shifts{0.0f};
    for (std::size_t index = 1; index < p_keys.size(); ++index) {
        const float gap = p_keys[index].time - p_keys[index - 1].time;
        // Keys at 0, 0.01, 0.4, 0.41 and 1 have a smallest gap of 0.01. The two narrow gaps pass,
        // giving bounds of 0, 0.005, 0.405 and 1, which is three gears.
        if (gap <= smallestGap * kShiftGapFactor) {
            shifts.push_back(p_keys[index - 1].time + gap * 0.5f);
        }
    }
    shifts.push_back(1.0f);
    return shifts;
}

}  // namespace

// The parameter has been moved from by the time the shifts are worked out, so they read the
// member. That relies on the curve being declared before the shifts.
GearBox::GearBox(engine::Curve p_rpmCurve)
    : m_curve(std::move(p_rpmCurve)), m_gearShifts(FetchGearShifts(m_curve.Keys())) {}

void GearBox::Update(float p_normalizedSpeed) {
    m_normalizedRPM = m_curve.Evaluate(p_normalizedSpeed);
    const int gear = GetCurrentGear(p_normalizedSpeed);
    if (gear != m_currentGear) {
        m_currentGear = gear;
        OnGearChange.Raise(gear);
    }
}

int GearBox::GetCurrentGear(float p_normalizedSpeed) const {
    for (std::size_t gear = 1; gear < m_gearShifts.size(); ++gear) {
        // Both ends count, and the first match wins, so a speed exactly on a shift stays in the
        // lower gear.
        if (p_normalizedSpeed >= m_gearShifts[gear - 1] && p_normalizedSpeed <= m_gearShifts[gear]) {
            return static_cast<int>(gear);
        }
    }
    // Beyond top speed, with nitro or downhill: the change of gear is heard as a kick.
    return 1;
}

engine::Curve GearToRPMCurveBaker::Bake(const engine::Curve& p_gearCurve) {
    engine::Curve revolutions;
    float peak = 0.0f;
    for (const engine::Curve::Key& key : p_gearCurve.Keys()) {
        // The first key gets 0 and each later one 1. A key at 1 gets no drop, which would lie
        // beyond the range.
        revolutions.AddKey({key.time, std::exchange(peak, 1.0f)});
        if (key.time != 1.0f) {
            revolutions.AddKey({key.time + kBakedDropWidth, 0.0f});
        }
    }
    return revolutions;
}

}  // namespace velmora
