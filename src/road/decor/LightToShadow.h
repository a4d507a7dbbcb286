#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace velmora {

/// Drives a fake shadow's material from the pitch of its object and the heading of its parent.
class LightToShadow : public engine::Component {
public:
    static void Describe(engine::Schema<LightToShadow>& p_schema);

private:
    void OnCreate() override { m_lastAngles = Angles(); }
    void Update() override;
    engine::Vec2 Angles() const;

    std::shared_ptr<engine::Material> m_shadowMaterial;
    float m_minimumAngleValue = 0.0f;  // degrees
    float m_maximumAngleValue = 0.0f;
    float m_minimumShadowValue = 0.0f;
    float m_maximumShadowValue = 0.0f;

    engine::Vec2 m_lastAngles{};
};

}  // namespace velmora
