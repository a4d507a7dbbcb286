#pragma once

#include <vector>
#include "engine/scene/Component.h"

namespace velmora {

class BaseCar;

/// On a car's view: turns the model's wheels with the car's speed, while they are near enough to be seen turning.
class WheelSpinner : public engine::Component {
public:
    static void Describe(engine::Schema<WheelSpinner>& p_schema);

    void Initialize(const engine::Object& p_model, engine::Handle<BaseCar> p_car);
    /// For a formula car, whose steered rims turn too.
    void InitializeF1Wheels(const engine::Object& p_model, engine::Handle<BaseCar> p_car);

private:
    void LateUpdate() override;

    float m_tireRotationMultiplier = 1.0f;
    engine::Handle<BaseCar> m_baseCar;
    std::vector<engine::Handle<engine::Object>> m_wheels;  // the back axle first
};

}  // namespace velmora
