#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Hands out copies of templates and takes them back for reuse. Idle copies wait, inactive, under the pool's object.
/// Once it has grown to the number in use at one time, it allocates nothing.
class ObjectPool : public Component {
public:
    /// Makes idle copies until the template has this many.
    void Reserve(const Object& p_template, int p_count);

    /// An active copy at this local position, with the template's rotation and scale. It hangs from the parent, or
    /// from the pool's object. A reused copy gets `OnEnable` again, and is otherwise as it was left.
    Handle<Object> Spawn(const Object& p_template, Vec3 p_position = {}, Handle<Object> p_parent = {});

    /// Switches a copy off and gives it back to its pool. Answers false, doing nothing, for any other object.
    static bool Return(Object& p_copy);

private:
    Handle<Object> MakeIdleCopy(const Object& p_template);

    std::unordered_map<const Object*, std::vector<Handle<Object>>> m_idle;
};

/// Marks a pool's copy, and remembers where it goes back to.
class PoolMember final : public Component {
    friend class ObjectPool;

    Handle<ObjectPool> m_pool;
    const Object* m_template = nullptr;  // only a key
    bool m_inUse = false;
};

}  // namespace engine
