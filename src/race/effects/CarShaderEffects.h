#pragma once

#include <memory>
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace velmora {

/// Below the player's model: tells a "hair" material the car's speed and its sideways motion.
class CarShaderEffects : public engine::Component {
public:
    static void Describe(engine::Schema<CarShaderEffects>& p_schema);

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

/// Gives its renderer a copy of a wheel mesh whose texture coordinates point at one tile of an atlas.
class SetBlockMaterial : public engine::Component {
public:
    static void Describe(engine::Schema<SetBlockMaterial>& p_schema);

protected:
    void OnEnable() override;

private:
    engine::Vec2 m_wheelTile{-0.0025f, 0.8025f};
    float m_scaler = 0.2f;
    std::shared_ptr<engine::Mesh> m_original;
};

}  // namespace velmora
