#include "engine/contacts/Contacts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/World.h"

namespace engine {
namespace {

/// A collider as it stands in this step.
struct Shape {
    Handle<Collider> collider;
    const ContactBody* body;
    Bounds bounds;
    float travel;  // along z since the last step
    bool isSphere;
    bool isSwept;
};

struct Pair {
    Handle<Collider> a;
    Handle<Collider> b;

    bool Joins(const Pair& p_other) const {
        return (a == p_other.a && b == p_other.b) || (a == p_other.b && b == p_other.a);
    }
};

/// The stretch along z that a shape covered in this step, from where it was to where it is, with its half length on
/// either side and a margin for rounding. Two shapes can only touch, or have passed through each other, where their
/// stretches meet, so this is a cheap first test that never turns a pair away that `Touch` would find.
struct Span {
    float low;
    float high;

    bool Meets(const Span& p_other) const { return low <= p_other.high && p_other.low <= high; }
};

struct ContactState {
    std::vector<Collider*> colliders;
    std::vector<Shape> shapes;
    std::vector<Span> spans;
    /// The shapes that have a body, in their order among all the shapes: only these look for contacts.
    std::vector<std::size_t> bodied;
    std::vector<Pair> touching;
    std::vector<Pair> found;
};

ContactState g_contacts;

bool Has(const std::vector<Pair>& p_pairs, const Pair& p_pair) {
    return std::ranges::any_of(p_pairs, [&](const Pair& p_each) { return p_each.Joins(p_pair); });
}

/// Whether the shapes overlap when the centre of one lies this far from that of the other.
bool Overlap(const Shape& p_a, const Shape& p_b, Vec3 p_offset) {
    const Vec3 boxes =
        (p_a.isSphere ? Vec3(0.0f) : p_a.bounds.extents) + (p_b.isSphere ? Vec3(0.0f) : p_b.bounds.extents);
    const float radii = (p_a.isSphere ? p_a.bounds.extents.x : 0.0f) + (p_b.isSphere ? p_b.bounds.extents.x : 0.0f);
    const Vec3 gap = glm::max(glm::abs(p_offset) - boxes, 0.0f);
    return glm::dot(gap, gap) <= radii * radii;
}

bool Touch(const Shape& p_a, const Shape& p_b) {
    const Vec3 offset = p_b.bounds.center - p_a.bounds.center;
    if (std::abs(offset.x) > p_a.bounds.extents.x + p_b.bounds.extents.x) {
        return false;
    }
    // Only a pass right through counts as swept: otherwise every contact would last one step too long.
    const float zBefore = offset.z - (p_b.travel - p_a.travel);
    const bool passedThrough = p_a.isSwept && p_b.isSwept && zBefore * offset.z < 0.0f &&
                               Overlap(p_a, p_b, {offset.x, offset.y, 0.0f}) &&
                               !Overlap(p_a, p_b, {offset.x, offset.y, zBefore});
    return passedThrough || Overlap(p_a, p_b, offset);
}

Span SpanOf(const Shape& p_shape) {
    const float now = p_shape.bounds.center.z;
    const float before = now - p_shape.travel;
    // A sphere's reach along z is its radius, which its bounds keep in every axis.
    const float half =
        p_shape.isSphere ? std::max(p_shape.bounds.extents.x, p_shape.bounds.extents.z) : p_shape.bounds.extents.z;
    // Far more than the rounding of any of the sums in `Touch` at these distances.
    const float margin = half + 0.01f + 1e-5f * (std::abs(now) + std::abs(p_shape.travel));
    return {std::min(now, before) - margin, std::max(now, before) + margin};
}

/// Each pair that touches once, with the shape that has a body first, in the order of a search of every shape against
/// every other.
void FindPairs() {
    g_contacts.found.clear();
    const std::vector<Shape>& shapes = g_contacts.shapes;
    const std::vector<Span>& spans = g_contacts.spans;
    for (const std::size_t first : g_contacts.bodied) {
        const Shape& a = shapes[first];
        const Span span = spans[first];
        for (std::size_t second = 0; second < shapes.size(); ++second) {
            if (!span.Meets(spans[second])) {
                continue;
            }
            const Shape& b = shapes[second];
            if (b.body != a.body && (!b.body || second > first) && Touch(a, b)) {
                g_contacts.found.push_back({a.collider, b.collider});
            }
        }
    }
}

}  // namespace

void Contacts::Add(Collider& p_collider) {
    g_contacts.colliders.push_back(&p_collider);
}

void Contacts::Remove(const Collider& p_collider) {
    std::erase(g_contacts.colliders, &p_collider);
}

void Contacts::Measure() {
    g_contacts.shapes.clear();
    g_contacts.spans.clear();
    g_contacts.bodied.clear();
    for (Collider* collider : g_contacts.colliders) {
        const Bounds bounds = collider->GetBounds();
        const Vec3 move = bounds.center - std::exchange(collider->m_lastCenter, bounds.center);
        const bool isSwept = std::exchange(collider->m_hasLastCenter, true) &&
                             glm::dot(move, move) <= Collider::kTeleportDistance * Collider::kTeleportDistance;
        const Shape& shape = g_contacts.shapes.emplace_back(collider, collider->m_body.Get(), bounds, move.z,
                                                            collider->IsSphere(), isSwept);
        g_contacts.spans.push_back(SpanOf(shape));
        if (shape.body) {
            g_contacts.bodied.push_back(g_contacts.shapes.size() - 1);
        }
    }
}

void Contacts::Step() {
    Measure();
    FindPairs();

    // Listeners may switch off or destroy colliders, so the list is searched afresh after each message.
    std::vector<Pair>& touching = g_contacts.touching;
    const auto hasEnded = [](const Pair& p_pair) { return !Has(g_contacts.found, p_pair); };
    for (auto ended = touching.end(); (ended = std::ranges::find_if(touching, hasEnded)) != touching.end();) {
        const Pair pair = *ended;
        touching.erase(ended);
        Tell(pair.a, pair.b, &Component::OnTriggerExit);
    }
    for (const Pair& pair : g_contacts.found) {
        if (!pair.a || !pair.b || !pair.a->IsActiveAndEnabled() || !pair.b->IsActiveAndEnabled()) {
            continue;
        }
        const bool isNew = !Has(touching, pair);
        if (isNew) {
            touching.push_back(pair);
        }
        Tell(pair.a, pair.b, isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
    }
}

void Contacts::EndContactsOf(const Collider& p_collider) {
    std::vector<Pair>& touching = g_contacts.touching;
    const auto involves = [&](const Pair& p_pair) {
        return p_pair.a.Get() == &p_collider || p_pair.b.Get() == &p_collider;
    };
    for (auto ended = touching.end(); (ended = std::ranges::find_if(touching, involves)) != touching.end();) {
        const Pair pair = *ended;
        touching.erase(ended);
        Tell(pair.a, pair.b, &Component::OnTriggerExit);
    }
}

void Contacts::Tell(Handle<Collider> p_a, Handle<Collider> p_b, Message p_message) {
    for (const auto& [self, other] : {std::pair(p_a, p_b), std::pair(p_b, p_a)}) {
        if (self) {
            TellObject(self->GetObject(), other, p_message);
        }
        if (self && self->m_body && &self->m_body->GetObject() != &self->GetObject()) {
            TellObject(self->m_body->GetObject(), other, p_message);
        }
    }
}

void Contacts::TellObject(const Object& p_object, Handle<Collider> p_other, Message p_message) {
    for (std::size_t index = 0; p_other && index < p_object.Components().size(); ++index) {
        Component& component = *p_object.Components()[index];
        if (component.m_created && !component.m_dying) {
            World::Guarded(component, "OnTrigger", [&] { (component.*p_message)(*p_other); });
        }
    }
}

}  // namespace engine
