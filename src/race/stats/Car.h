#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace velmora {

struct CarModel;

/// A car reduced to its gear curve, for trying one out. It takes no part in races.
class Car : public engine::Component {
public:
    static void Describe(engine::Schema<Car>& p_schema);

    void StartEngine() { m_isRunning = true; }
    /// In metres a second.
    float GetSpeed() const { return m_speed; }

protected:
    void OnStart() override { StartEngine(); }

private:
    void Update() override;

    float m_maxSpeedInKilometersPerHour = 0.0f;
    float m_zeroToMaxSpeedInSeconds = 1.0f;
    engine::Curve m_gearCurve;
    bool m_isRunning = false;
    float m_timer = 0.0f;
    float m_speed = 0.0f;
};

namespace CarModelUtils {

/// An estimate of the seconds to 100 km/h, or -1 for a car that never gets there. The upgrade is in seconds to top
/// speed. Without a curve it takes that of the player's cars.
float GetZeroTo100(const CarModel& p_model, const engine::Curve* p_gearCurve, float p_upgradeValue);

}  // namespace CarModelUtils

}  // namespace velmora
