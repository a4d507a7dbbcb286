#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeInfo.h"

namespace velmora {

template <class T>
struct ComponentFactory {
    /// The first active `T` in any scene; else, if asked, a new one on a new object named after the type.
    static engine::Handle<T> Get(engine::Handle<engine::Object> p_parent = {}, bool p_create = true) {
        const engine::Handle<T> found = engine::FindInScenes<T>();
        if (found || !p_create) {
            return found;
        }
        return engine::Object::Create(std::string(engine::ShortTypeName(typeid(T))), p_parent).template Add<T>();
    }
};

/// Fills a slot of a scene root's registry.
template <class T>
void FindOrCreate(engine::Handle<T>& p_slot, engine::Handle<engine::Object> p_parent) {
    p_slot = ComponentFactory<T>::Get(p_parent);
}

}  // namespace velmora
