/*
 * Puts an object and its subtree on a layer, parent before children; the overload that takes a
 * name looks it up once and then hands over to the recursive one.
 */
#include "framework/util/GameObjectUtils.h"

#include "engine/base/Log.h"

namespace Fenwold::Util::GameObjectUtils {

void SetLayerRecursive(engine::Object& p_object, int p_layer) {
    p_object.SetLayer(p_layer);
    for (int index = 0; index < p_object.ChildCount(); ++index) {
        SetLayerRecursive(p_object.Child(index), p_layer);
    }
}

void SetLayerRecursive(engine::Object& p_object, std::string_view p_layerName) {
    const int layer = engine::LayerNamed(p_layerName);
    // Checked before the first SetLayer, so no tree is left half changed.
    if (layer < 0) {
        engine::LogError("Cannot put \"{}\" on the layer \"{}\": add it to layers.yaml", p_object.Path(), p_layerName);
        return;
    }
    SetLayerRecursive(p_object, layer);
}

}  // namespace Fenwold::Util::GameObjectUtils
