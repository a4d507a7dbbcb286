/*
 * Reads a switch with two faces from content and brings it to a wanted value by clicking, so a
 * change made by code takes the same route as one made by the player.
 */
#include "menus/settings/OptionSwitch.h"

#include "engine/canvas/UiEvents.h"
#include "engine/scene/Schema.h"

namespace velmora {

OptionSwitch OptionSwitch::FromNode(const engine::Node& p_node, const engine::Scope& p_scope) {
    const auto root = engine::ReadAs<engine::Handle<engine::Object>>(p_node, p_scope);
    const auto face = [&](std::string p_name) {
        // The face is looked up with the root as its scope, which lets every switch use the same
        // two names.
        return engine::ReadAs<engine::Handle<engine::EventTrigger>>(
            engine::Node::Scalar(std::move(p_name), p_node.Where()), {root.Get()});
    };
    return {root, face("on_face"), face("off_face")};
}

void OptionSwitch::Remap(const engine::CopyMap& p_copies) {
    engine::RemapValue(Root, p_copies);
    engine::RemapValue(OnTrigger, p_copies);
    engine::RemapValue(OffTrigger, p_copies);
}

void OptionSwitch::Synchronise(bool p_value) const {
    // For true, the off face is examined: if it is active, clicking it turns the switch on; if
    // not, nothing is clicked.
    const engine::Handle<engine::EventTrigger> opposite = p_value ? OffTrigger : OnTrigger;
    if (opposite && opposite->GetObject().IsActiveSelf()) {
        opposite->Click();
    }
}

void OptionSwitch::SetOffered(bool p_offered) const {
    if (Root) {
        Root->SetActive(p_offered);
    }
}

}  // namespace velmora
