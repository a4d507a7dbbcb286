/*
 * Runs a car's speed up along its gear curve over time, and separately estimates a car model's
 * sprint to 100 km/h from such a curve.
 */
#include "race/stats/Car.h"

#include "core/time/TimeManager.h"
#include "engine/scene/Schema.h"
#include "progression/items/CarModel.h"
#include "progression/tuning/CarData.h"
#include "race/ResourceMapper.h"
#include "race/engines/Engine.h"

namespace velmora {

void Car::Describe(engine::Schema<Car>& p_schema) {
    p_schema.Field("max_speed_in_kilometers_per_hour", &Car::m_maxSpeedInKilometersPerHour);
    // Update divides by this value, so zero must be kept out.
    p_schema.Field("zero_to_max_speed_in_seconds", &Car::m_zeroToMaxSpeedInSeconds).Positive();
    p_schema.Field("gear_curve", &Car::m_gearCurve);
}

void Car::Update() {
    const float maxSpeed = m_maxSpeedInKilometersPerHour * Engine::KPH_TO_UNITS_PER_SECOND;
    if (m_isRunning && m_speed < maxSpeed) {
        // The curve is read before the timer moves, so the first update starts at 0. With 4
        // seconds to top speed, one second in reads the curve at 0.25. Once top speed is reached,
        // both speed and timer stay put.
        m_speed = m_gearCurve.Evaluate(m_timer / m_zeroToMaxSpeedInSeconds) * maxSpeed;
        m_timer += TimeManager::deltaTime();
    }
}

float CarModelUtils::GetZeroTo100(const CarModel& p_model, const engine::Curve* p_gearCurve, float p_upgradeValue) {
    constexpr int kSamples = 100;
    constexpr float kTargetKPH = 100.0f;
    const engine::Curve& curve = p_gearCurve ? *p_gearCurve : ResourceMapper::Instance()->BasePlayerData()->GearCurve;
    for (int sample = 0; sample <= kSamples; ++sample) {
        const float share = curve.Evaluate(static_cast<float>(sample) / kSamples);
        if (share * p_model.MaxSpeedInKPH >= kTargetKPH) {
            return share * (p_model.ZeroToMaxSpeedInSeconds + p_upgradeValue);
        }
    }
    return -1.0f;
}

}  // namespace velmora
