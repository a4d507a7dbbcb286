#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Fenwold::Util::GameObjectUtils {

/// Puts the object and everything below it on a layer.
void SetLayerRecursive(engine::Object& p_object, int p_layer);
/// A name that is not in content/layers.yaml logs an error and changes nothing.
void SetLayerRecursive(engine::Object& p_object, std::string_view p_layerName);

/// The object's component of this type, added first if there is none.
template <class T>
T& AddRequiredComponent(engine::Object& p_target) {
    const engine::Handle<T> existing = p_target.Get<T>();
    return existing ? *existing : p_target.Add<T>();
}

/// Appends the first `T` of the root and of each descendant, active or not.
template <class T>
void FindComponentsRecursive(const engine::Object& p_root, std::vector<engine::Handle<T>>& p_result) {
    if (const engine::Handle<T> component = p_root.Get<T>()) {
        p_result.push_back(component);
    }
    for (int index = 0; index < p_root.ChildCount(); ++index) {
        FindComponentsRecursive(p_root.Child(index), p_result);
    }
}

/// As `FindComponentsRecursive`, over the loaded scenes. What is kept across scenes is not searched.
template <class T>
void FindObjectsOfTypeIncludeDisabled(std::vector<engine::Handle<T>>& p_result) {
    for (const engine::Handle<engine::Scene>& scene : engine::Scenes::Loaded()) {
        FindComponentsRecursive(scene->Root(), p_result);
    }
}

}  // namespace Fenwold::Util::GameObjectUtils
