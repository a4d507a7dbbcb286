/*
 * Keeps colliders listed with Contacts while they are enabled, and derives the upright world boxes
 * that contact tests work from. Disabling only leaves the list, so touching pairs remain until the
 * next step finds them gone or destruction ends them.
 */
#include "engine/contacts/Collider.h"

#include "engine/contacts/Contacts.h"
#include "engine/scene/Schema.h"

namespace engine {

bool Bounds::Intersects(const Bounds& p_other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - p_other.center), extents + p_other.extents));
}

void Collider::Describe(Schema<Collider>& p_schema) {
    p_schema.Field("center", &Collider::m_center);
}

void Collider::OnEnable() {
    m_body = GetObject().GetInParents<ContactBody>();
    Teleported();
    Contacts::Add(*this);
}

void Collider::OnDisable() {
    Contacts::Remove(*this);
}

void Collider::OnDestroy() {
    Contacts::EndContactsOf(*this);
}

void BoxCollider::Describe(Schema<BoxCollider>& p_schema) {
    p_schema.Base<Collider>();
    p_schema.Field("size", &BoxCollider::m_size);
}

Bounds BoxCollider::GetBounds() const {
    const Vec3 halfExtents = HalfExtents();
    return {GetObject().ToWorld(Center()), halfExtents};
}

Vec3 BoxCollider::HalfExtents() const {
    const Mat4& matrix = GetObject().WorldMatrix();
    if (GetObject().AxesVersion() != m_extentsAxes || m_size != m_extentsSize) {
        // Each matrix column times its size is one edge of the turned box, and the absolute edges
        // add up to the box around it: 2 by 1 by 4, turned a quarter about y, gives 4, 1, 2.
        const Vec3 size = glm::abs(Vec3(matrix[0]) * m_size.x) + glm::abs(Vec3(matrix[1]) * m_size.y) +
                          glm::abs(Vec3(matrix[2]) * m_size.z);
        m_halfExtents = size / 2.0f;
        m_extentsSize = m_size;
        m_extentsAxes = GetObject().AxesVersion();
    }
    return m_halfExtents;
}

void SphereCollider::Describe(Schema<SphereCollider>& p_schema) {
    p_schema.Base<Collider>();
    p_schema.Field("radius", &SphereCollider::m_radius).Positive();
}

Bounds SphereCollider::GetBounds() const {
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    // The largest scale counts on every axis, as Contacts reads the radius from the x extent
    // alone.
    return {GetObject().ToWorld(Center()), Vec3(m_radius * std::max({scale.x, scale.y, scale.z}))};
}

}  // namespace engine
