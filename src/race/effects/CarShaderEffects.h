#pragma once

#include <memory>
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace velmora {

/// Below the player's model: tells a "hair" material the car's speed and its sideways motion.
class CarShaderEffects : public engine::Component {
public:
    static void Describe(engine::Schema<CarShaderEffects>& p_schema);
    /// From the first range to the second, without clamping.
    static float Remap(float p_value, float p_from1, float p_to1, float p_from2, float p_to2) {
        return (p_value - p_from1) / (p_to1 - p_from1) * (p_to2 - p_from2) + p_from2;
    }

    float Speed = 0.0f;  // metres a second
    /// The car's lateral offset, from whose changes the sway comes.
    float LateralSpeed = 0.0f;

protected:
    void OnStart() override;

private:
    void Update() override;

    engine::Handle<engine::Object> m_subroot;
    std::shared_ptr<engine::Material> m_material;
    float m_lastLateralSpeed = 0.0f;
    float m_currentLateralSpeed = 0.0f;
};

}  // namespace velmora
