#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// An upright box in world space.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  // half of the size

    Vec3 Size() const { return extents * 2.0f; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    bool Intersects(const Bounds& p_other) const;
};

/// Marks the colliders on its object and below as ones that look for contacts. Two colliders touch only when at least
/// one of them has a body and they do not share it, so props, which have none, cost nothing against each other.
class ContactBody : public Component {};

/// A trigger shape; there are no dynamics. After `LateUpdate`, the components on both colliders' objects, and on their
/// bodies' objects, get `OnTriggerEnter`, then `OnTriggerStay` on each later step, then `OnTriggerExit`.
///
/// Movement along z since the last step is swept, so that fast things can't pass through each other, unless the
/// collider was just enabled, was told of a teleport or jumped further than `kTeleportDistance`. Switching a collider
/// off sends its exits with that step's other contacts; destroying it sends them at once.
class Collider : public Component {
public:
    static constexpr float kTeleportDistance = 12.0f;  // metres in one step

    static void Describe(Schema<Collider>& p_schema);

    /// The upright box around the shape as it stands now, enabled or not. Contacts of a box are tested with this.
    virtual Bounds GetBounds() const = 0;
    /// The size of that box, which a shape may know without working out where the box is.
    virtual Vec3 BoundsSize() const { return GetBounds().Size(); }
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 p_center) { m_center = p_center; }
    /// The move that was just made is not swept.
    void Teleported() { m_hasLastCenter = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Contacts;

    virtual bool IsSphere() const { return false; }

    Vec3 m_center{0.0f};
    Handle<ContactBody> m_body;
    Vec3 m_lastCenter{0.0f};
    bool m_hasLastCenter = false;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& p_schema);

    Bounds GetBounds() const override;
    Vec3 BoundsSize() const override { return HalfExtents() * 2.0f; }
    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 p_size) { m_size = p_size; }

private:
    /// In the world, along its axes.
    Vec3 HalfExtents() const;

    Vec3 m_size{1.0f};
    // The half extents last derived, with the axes and size they came from: most boxes only move along the road.
    mutable Vec3 m_halfExtents{0.0f};
    mutable Vec3 m_extentsSize{0.0f};
    mutable std::uint64_t m_extentsAxes = 0;
};

class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& p_schema);

    Bounds GetBounds() const override;
    float Radius() const { return m_radius; }

private:
    bool IsSphere() const override { return true; }

    float m_radius = 0.5f;
};

}  // namespace engine
