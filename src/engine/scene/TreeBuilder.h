#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

class Scene;

/// Makes sleeping trees of objects, from plans or as copies. Every object and component exists before any field is
/// filled, so a reference may point forwards.
class TreeBuilder {
public:
    /// On a `ContentError` nothing is left behind.
    static std::vector<Handle<Object>> Build(std::span<const ObjectPlan> p_plans, Object& p_parent);
    /// As `Build`, but references can't reach the scene's other objects.
    static Handle<Object> BuildAlone(const ObjectPlan& p_plan, Scene& p_scene);
    static Object& Copy(const Object& p_original, Object& p_parent);

private:
    Object& Create(const ObjectPlan& p_plan, Object& p_parent);
    void CreateComponent(const Node::Entry& p_entry, Object& p_object);
    Object& CreateCopy(const Object& p_original, Object& p_parent);
    static Component& AttachAsleep(Component* p_adopted, Object& p_object, const Location& p_where);

    std::vector<std::pair<Component*, Node>> m_unread;
    std::vector<std::pair<Component*, const Component*>> m_uncopied;
    CopyMap m_copies;
};

}  // namespace engine
