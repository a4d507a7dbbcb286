#include "engine/Register.h"

#include "engine/contacts/Collider.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterEngine(Registry& p_registry) {
    p_registry.Add<ObjectPool, PoolMember, ContactBody, Collider, BoxCollider, SphereCollider>();
}

}  // namespace engine
