/*
 * Turns two angles into shadow material values, writing only those whose angle changed since the
 * last update. The starting angles are stored on creation, so nothing is written until one of them
 * changes.
 */
#include "road/decor/LightToShadow.h"

#include "engine/render/Material.h"
#include "engine/scene/Schema.h"

namespace velmora {

void LightToShadow::Describe(engine::Schema<LightToShadow>& p_schema) {
    p_schema.Field("shadow_material", &LightToShadow::m_shadowMaterial).Required();
    p_schema.Field("minimum_angle_value", &LightToShadow::m_minimumAngleValue);
    p_schema.Field("maximum_angle_value", &LightToShadow::m_maximumAngleValue);
    p_schema.Field("minimum_shadow_value", &LightToShadow::m_minimumShadowValue);
    p_schema.Field("maximum_shadow_value", &LightToShadow::m_maximumShadowValue);
}

// Needs a parent, since the heading is read from it.
engine::Vec2 LightToShadow::Angles() const {
    return {GetObject().LocalEuler().x, GetObject().Parent()->LocalEuler().y};
}

void LightToShadow::Update() {
    const engine::Vec2 angles = Angles();
    if (angles.x != m_lastAngles.x) {
        // With angles from 10 to 50 and shadow values from 2 to 4, an angle of 20 gives fraction
        // 0.25 and value 2.5.
        const float fraction = engine::InverseLerp(m_minimumAngleValue, m_maximumAngleValue, angles.x);
        m_shadowMaterial->SetFloat("_Degrees", engine::Lerp(m_minimumShadowValue, m_maximumShadowValue, fraction));
    }
    if (angles.y != m_lastAngles.y) {
        // Sine and cosine give a direction of length 1: heading 90 stretches along x alone.
        m_shadowMaterial->SetFloat("_StretchX", std::sin(angles.y * engine::kDegreesToRadians));
        m_shadowMaterial->SetFloat("_StretchZ", std::cos(angles.y * engine::kDegreesToRadians));
    }
    m_lastAngles = angles;
}

}  // namespace velmora
