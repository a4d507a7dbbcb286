#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora::TransformUtils {

void ChangeLayersRecursively(engine::Object& p_object, int p_layer);

/// Hangs a car model from its node, at the origin and at the size that the game mode's cars have.
void SetParent(engine::Object& p_child, engine::Object& p_parent);

/// The object's name behind those of up to `p_depth` ancestors: "grandparent/parent/name".
std::string GetHierarchyNames(const engine::Object& p_object, int p_depth);

}  // namespace velmora::TransformUtils

namespace Fenwold::Utilities::TransformTools {

/// The path from the root, which is left out; from the top of the scene when the root is not an ancestor.
std::string GetPath(const engine::Object& p_node, const engine::Object& p_root);

/// What lies below `p_root` where the original lies below its own root; empty when nothing does.
engine::Handle<engine::Object> GetSame(const engine::Object& p_root, const engine::Object& p_originalRoot,
                                       const engine::Object& p_original);

}  // namespace Fenwold::Utilities::TransformTools
