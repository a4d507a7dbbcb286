/*
 * Hangs car models from their nodes and names objects by their place in the hierarchy. GetSame
 * builds on GetPath: it takes an object's path below one root and looks that path up below
 * another, so both trees need the same names.
 */
#include "race/views/TransformUtils.h"

#include "framework/util/GameObjectUtils.h"
#include "progression/modes/GameMode.h"

namespace velmora::TransformUtils {

void ChangeLayersRecursively(engine::Object& p_object, int p_layer) {
    Fenwold::Util::GameObjectUtils::SetLayerRecursive(p_object, p_layer);
}

void SetParent(engine::Object& p_child, engine::Object& p_parent) {
    constexpr float kFormulaCarScale = 1.15f;
    // The local pose is set after the change of parent, so nothing of the earlier one remains.
    p_child.SetParent(p_parent, false);
    p_child.SetLocalPosition(engine::Vec3(0.0f));
    p_child.SetLocalEuler(engine::Vec3(0.0f));
    p_child.SetLocalScale(engine::Vec3(CurrentGameMode().DrivesFormulaCars() ? kFormulaCarScale : 1.0f));
}

// For a/b/c, a depth of 1 gives "b/c" and a depth of 0 gives "c".
std::string GetHierarchyNames(const engine::Object& p_object, int p_depth) {
    const engine::Handle<engine::Object> parent = p_object.Parent();
    return parent && p_depth > 0 ? GetHierarchyNames(*parent, p_depth - 1) + "/" + p_object.Name() : p_object.Name();
}

}  // namespace velmora::TransformUtils

namespace Fenwold::Utilities::TransformTools {

std::string GetPath(const engine::Object& p_node, const engine::Object& p_root) {
    const engine::Object* parent = p_node.Parent().Get();
    return parent && parent != &p_root ? GetPath(*parent, p_root) + "/" + p_node.Name() : p_node.Name();
}

// With the original at body/door below its root, this looks for body/door below p_root.
engine::Handle<engine::Object> GetSame(const engine::Object& p_root, const engine::Object& p_originalRoot,
                                       const engine::Object& p_original) {
    return p_root.Find(GetPath(p_original, p_originalRoot));
}

}  // namespace Fenwold::Utilities::TransformTools
