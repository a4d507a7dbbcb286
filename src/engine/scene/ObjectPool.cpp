/*
 * Keeps a stack of idle copies per template, keyed by the template's address, and marks each copy
 * with a PoolMember, through which the static Return finds the pool and stack it came from.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/scene/TreeBuilder.h"

namespace engine {

Handle<Object> ObjectPool::MakeIdleCopy(const Object& p_template) {
    Object& copy = TreeBuilder::Copy(p_template, GetObject());
    copy.SetName(copy.Name() + "(Clone)");
    copy.SetActive(false);
    PoolMember& member = copy.Add<PoolMember>();
    member.m_pool = this;
    member.m_template = &p_template;
    return copy;
}

void ObjectPool::Reserve(const Object& p_template, int p_count) {
    std::vector<Handle<Object>>& idle = m_idle[&p_template];
    // Only idle copies count: with 3 idle and 2 in use, a count of 5 makes 2 more.
    while (std::ssize(idle) < p_count) {
        idle.push_back(MakeIdleCopy(p_template));
    }
}

Handle<Object> ObjectPool::Spawn(const Object& p_template, Vec3 p_position, Handle<Object> p_parent) {
    std::vector<Handle<Object>>& idle = m_idle[&p_template];
    Handle<Object> copy;
    // A copy that was destroyed while idle leaves an empty handle, which is dropped here.
    for (; !copy && !idle.empty(); idle.pop_back()) {
        copy = idle.back();
    }
    if (!copy) {
        copy = MakeIdleCopy(p_template);
    }
    copy->Get<PoolMember>()->m_inUse = true;
    copy->SetParent(p_parent ? *p_parent : GetObject(), false);
    copy->SetLocalPosition(p_position);
    copy->SetLocalRotation(p_template.LocalRotation());
    copy->SetLocalScale(p_template.LocalScale());
    copy->SetActive(true);
    return copy;
}

bool ObjectPool::Return(Object& p_copy) {
    const Handle<PoolMember> member = p_copy.Get<PoolMember>();
    // Clearing the mark at once makes a second Return of the same copy answer false, so it is not
    // listed as idle twice.
    if (!member || !member->m_pool || !std::exchange(member->m_inUse, false)) {
        return false;
    }
    p_copy.SetActive(false);
    // Switching off can run code that destroys the copy or the pool, so both are checked again.
    if (member && member->m_pool) {
        p_copy.SetParent(member->m_pool->GetObject(), false);
        member->m_pool->m_idle[member->m_template].emplace_back(p_copy);
    }
    return true;
}

}  // namespace engine
