/*
 * Finds a model's wheel objects once and then rotates them after each frame's updates by the
 * distance the car covered. Initialize fills the wheel list or leaves it empty, and an empty list
 * switches LateUpdate off. The formula variant builds on it by adding the steered rims.
 */
#include "race/effects/WheelSpinner.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Schema.h"
#include "race/GameManager.h"
#include "race/cars/BaseCar.h"

namespace velmora {

namespace {

// One full turn for every four metres.
constexpr float kDegreesPerMeter = 90.0f;
constexpr float kFarthestDepthMeters = 50.0f;

}  // namespace

void WheelSpinner::Describe(engine::Schema<WheelSpinner>& p_schema) {
    p_schema.Field("tire_rotation_multiplier", &WheelSpinner::m_tireRotationMultiplier);
}

void WheelSpinner::Initialize(const engine::Object& p_model, engine::Handle<BaseCar> p_car) {
    m_baseCar = p_car;
    // The back axle stays at the front of the list because LateUpdate takes the car's depth from
    // it.
    m_wheels = {p_model.Find("root/sub_root/wheels_back"), p_model.Find("root/sub_root/wheels_front")};
    if (!m_wheels.front() || !m_wheels.back()) {
        engine::LogError(
            "WheelSpinner::Initialize Couldn't find wheels. There are no wheels_back and wheels_front in {}. "
            "Deactivating this script.",
            p_model.Name());
        // Drops a lone axle too, so that LateUpdate never meets a null one.
        m_wheels.clear();
    }
}

void WheelSpinner::InitializeF1Wheels(const engine::Object& p_model, engine::Handle<BaseCar> p_car) {
    Initialize(p_model, p_car);
    if (m_wheels.empty()) {
        return;
    }
    for (const char* path : {"root/sub_root/wheels_movable_front/Wheel_R/wheels_rim_R",
                             "root/sub_root/wheels_movable_front/Wheel_L/wheels_rim_L"}) {
        // A missing rim is passed over, and the axles still turn.
        if (const engine::Handle<engine::Object> rim = p_model.Find(path)) {
            m_wheels.push_back(rim);
        }
    }
}

void WheelSpinner::LateUpdate() {
    if (m_wheels.empty() || GxApplication::Instance()->Game()->HasResultShown()) {
        return;
    }
    const float depth = m_wheels.front()->Position().z;
    if (depth < 0.0f || depth > kFarthestDepthMeters) {
        return;
    }
    // At 20 metres a second, a step of 0.02 seconds and a multiplier of 1, this is 0.4 metres and
    // so 36 degrees.
    const float angle =
        m_tireRotationMultiplier * m_baseCar->CurrentSpeed() * TimeManager::deltaTime() * kDegreesPerMeter;
    for (const engine::Handle<engine::Object>& wheel : m_wheels) {
        wheel->Rotate({angle, 0.0f, 0.0f});
    }
}

}  // namespace velmora
