#pragma once

#include "engine/contacts/Collider.h"

namespace engine {

/// Finds which colliders touch, and tells their components. Only the engine calls this.
class Contacts {
public:
    static void Step();

    static void Add(Collider& p_collider);
    static void Remove(const Collider& p_collider);
    /// Ends the collider's contacts now, while the other sides can still look at it.
    static void EndContactsOf(const Collider& p_collider);

private:
    using Message = void (Component::*)(Collider&);

    static void Measure();
    static void Tell(Handle<Collider> p_a, Handle<Collider> p_b, Message p_message);
    static void TellObject(const Object& p_object, Handle<Collider> p_other, Message p_message);
};

}  // namespace engine
