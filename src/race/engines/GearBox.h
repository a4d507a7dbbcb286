#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Event.h"

namespace velmora {

/// Reads the gear and the revolutions off a curve over the share of top speed. They are only seen and heard.
/// A sharp drop in the curve, two close keys, is a gear change.
class GearBox {
public:
    explicit GearBox(engine::Curve p_rpmCurve);

    engine::Event<int> OnGearChange;

    void Update(float p_normalizedSpeed);
    int GearCount() const { return static_cast<int>(m_gearShifts.size()) - 1; }
    /// From 1; 0 before the first step.
    int CurrentGear() const { return m_currentGear; }
    float NormalizedRPM() const { return m_normalizedRPM; }

private:
    int GetCurrentGear(float p_normalizedSpeed) const;

    engine::Curve m_curve;
    std::vector<float> m_gearShifts;
    int m_currentGear = 0;
    float m_normalizedRPM = 0.0f;
};

namespace GearToRPMCurveBaker {

/// A sawtooth of revolutions that drops after each key of a gear curve.
engine::Curve Bake(const engine::Curve& p_gearCurve);

}  // namespace GearToRPMCurveBaker

}  // namespace velmora
