/*
 * Switches a prop's colliders as one group and skips requests that change nothing. A touch turns
 * them on and holds them so: SetCollider is then ignored until the prop returns to its pool.
 */
#include "road/props/Collidable.h"

#include "engine/contacts/Collider.h"
#include "engine/scene/Schema.h"

namespace velmora {

void Collidable::Describe(engine::Schema<Collidable>& p_schema) {
    p_schema.Field("speed_boost", &Collidable::m_speedBoost);
    p_schema.Field("lateral_force_on_hit", &Collidable::m_lateralForceOnHit);
    p_schema.Field("override_speed", &Collidable::m_overrideSpeed);
    p_schema.Field("apply_lateral_impact", &Collidable::m_applyLateralImpact);
    p_schema.Field("is_trigger", &Collidable::m_isTrigger);
}

void PropCollidable::OnCreate() {
    m_colliders = GetObject().GetAll<engine::Collider>();
    // Colliders authored as disabled are dropped here, or the next switch would turn them on with
    // the rest.
    std::erase_if(m_colliders, [](const auto& p_collider) { return !p_collider->IsEnabled(); });
    // m_state starts as true, so this counts as a change and does turn the gathered colliders off.
    SetState(false);
}

void PropCollidable::Collided() {
    m_justCollided = true;
    SetState(true);
}

void PropCollidable::ObjectReturnedToPool() {
    m_justCollided = false;
    SetState(false);
}

void PropCollidable::SetCollider(bool p_enabled) {
    if (!m_justCollided) {
        SetState(p_enabled);
    }
}

void PropCollidable::SetState(bool p_enabled) {
    if (std::exchange(m_state, p_enabled) == p_enabled) {
        return;
    }
    for (const auto& collider : m_colliders) {
        if (collider) {
            collider->SetEnabled(p_enabled);
        }
    }
}

}  // namespace velmora
