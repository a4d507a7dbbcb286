#pragma once

namespace velmora {

struct SplineEnemyInfo;

/// The root of a formula car's model, which the driver campaign dresses. The race tells a formula car from another by
/// this, and asks it to seat the player or a rival's pilot.
class IFormulaCarModel {
public:
    virtual ~IFormulaCarModel() = default;

    virtual void InitializePlayerPilot() = 0;
    /// Seats the pilot whom the race's rival groups name for this rival.
    virtual void InitializeRivalPilot(const SplineEnemyInfo& p_rival) = 0;
    virtual void SetBreakLightsValue(bool p_value) = 0;
};

}  // namespace velmora
