/*
 * Builds trees in two passes: the first creates every object and component, the second fills the
 * components' fields. The lists `m_unread` and `m_uncopied` carry the work from one pass to the
 * other, and each build or copy uses a fresh builder. Copies and lone objects are made under the
 * root of a temporary scene, then detached and adopted by their real parent.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/scene/Registry.h"

namespace engine {

std::vector<Handle<Object>> TreeBuilder::Build(std::span<const ObjectPlan> p_plans, Object& p_parent) {
    const std::size_t earlierChildren = p_parent.m_children.size();
    try {
        TreeBuilder builder;
        std::vector<Handle<Object>> objects;
        for (const ObjectPlan& plan : p_plans) {
            objects.emplace_back(builder.Create(plan, p_parent));
        }
        // Reading waits until all plans are created, so a field in the first plan can name an
        // object from the last.
        for (const auto& [component, fields] : builder.m_unread) {
            const Member<TypeInfo> type = Registry::Instance().Describe(*component);
            type.info->Read(type.owner, fields, Scope{&component->GetObject()});
        }
        return objects;
    } catch (...) {
        // New objects stand after the earlier children, so shrinking the list to its old length
        // destroys exactly those.
        p_parent.m_children.resize(earlierChildren);
        throw;
    }
}

Handle<Object> TreeBuilder::BuildAlone(const ObjectPlan& p_plan, Scene& p_scene) {
    const Scene workshop("");
    // Lookups climb no higher than the temporary scene's root. If building throws, `p_scene` has
    // not been touched.
    Object& object = *Build({&p_plan, 1}, workshop.Root()).front();
    return p_scene.Root().Adopt(object.Detach());
}

Object& TreeBuilder::Copy(const Object& p_original, Object& p_parent) {
    // Made apart, since the parent may lie inside the original.
    const Scene workshop("");
    TreeBuilder builder;
    Object& copy = builder.CreateCopy(p_original, workshop.Root());
    for (const auto& [component, original] : builder.m_uncopied) {
        const Member<TypeInfo> type = Registry::Instance().Describe(*component);
        // The cast yields the address of the most derived object, which can differ from the
        // `Component` address.
        type.info->Copy(type.owner, dynamic_cast<const void*>(original), builder.m_copies);
    }
    return p_parent.Adopt(copy.Detach());
}

Object& TreeBuilder::Create(const ObjectPlan& p_plan, Object& p_parent) {
    Object& object = p_parent.Adopt(std::unique_ptr<Object>(new Object(p_plan.name, p_parent.GetScene())));
    object.m_where = p_plan.where;
    object.m_layer = p_parent.m_layer;
    // Settings come before children, because a child starts with its parent's layer: one set here
    // passes down to children that name none.
    for (const auto& [key, value] : p_plan.settings) {
        if (!value) {
            continue;
        }
        if (key == "active") {
            object.m_activeSelf = value.AsBool();
        } else if (key == "layer") {
            object.m_layer = LayerNamed(value.AsString());
            if (object.m_layer < 0) {
                value.Fail(fmt::format("content/layers.yaml has no layer \"{}\"", value.AsString()));
            }
        } else {
            // The scope is empty, so a reference in these settings can name only a template.
            TypeOf<Object>().FindField(&object, key).info->Read(&object, value, {});
        }
    }
    for (const Node::Entry& component : p_plan.components) {
        CreateComponent(component, object);
    }
    for (const ObjectPlan& child : p_plan.children) {
        Create(child, object);
    }
    return object;
}

// Only attaches the component. Its fields are kept as a node in `m_unread` for `Build` to read.
void TreeBuilder::CreateComponent(const Node::Entry& p_entry, Object& p_object) {
    const RegisteredType* type = Registry::Instance().Find(p_entry.key);
    if (!type || !type->newComponent) {
        p_entry.value.Fail(fmt::format("\"{}\" is not a registered kind of component", p_entry.key));
    }
    m_unread.emplace_back(&AttachAsleep(type->newComponent(), p_object, p_entry.value.Where()), p_entry.value);
}

Object& TreeBuilder::CreateCopy(const Object& p_original, Object& p_parent) {
    Object& copy = p_parent.Adopt(std::unique_ptr<Object>(new Object(p_original.m_name, p_parent.GetScene())));
    copy.m_where = p_original.m_where;
    copy.m_position = p_original.m_position;
    copy.m_rotation = p_original.m_rotation;
    copy.m_scale = p_original.m_scale;
    copy.m_layer = p_original.m_layer;
    copy.m_activeSelf = p_original.m_activeSelf;
    // Keyed by the original's slot, so that copied references can later be pointed at the new
    // tree.
    m_copies[p_original.GetLifetime().slot] = &copy;

    for (const std::unique_ptr<Component>& original : p_original.m_components) {
        const Component& source = *original;
        // `typeid` of a reference gives the component's actual class, not `Component`.
        const RegisteredType* type = Registry::Instance().Find(typeid(source));
        if (!type || !type->newComponent) {
            throw std::logic_error(fmt::format("{} must be registered to be copied", source.TypeName()));
        }
        Component& component = AttachAsleep(type->newComponent(), copy, source.m_where);
        m_copies[source.GetLifetime().slot] = &component;
        m_uncopied.emplace_back(&component, &source);
    }
    for (const std::unique_ptr<Object>& child : p_original.m_children) {
        CreateCopy(*child, copy);
    }
    return copy;
}

// Takes ownership of the component. Its object must be set here, since `Build` later takes the
// scope for references from it.
Component& TreeBuilder::AttachAsleep(Component* p_adopted, Object& p_object, const Location& p_where) {
    Component& component = *p_object.m_components.emplace_back(p_adopted);
    component.m_object = &p_object;
    component.m_where = p_where;
    return component;
}

}  // namespace engine
