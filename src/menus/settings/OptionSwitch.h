#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
class EventTrigger;
}

namespace velmora {

/// The two faces of a switch. Clicking the one that shows reports the new value and shows the other.
/// In content: the switch's object, with the triggers "on_face" and "off_face" below it.
struct OptionSwitch {
    static OptionSwitch FromNode(const engine::Node& p_node, const engine::Scope& p_scope);
    void Remap(const engine::CopyMap& p_copies);

    /// Clicks the switch if it shows the other value. A switch that the screen does not have is left alone.
    void Synchronise(bool p_value) const;
    void SetOffered(bool p_offered) const;

    engine::Handle<engine::Object> Root;
    engine::Handle<engine::EventTrigger> OnTrigger;
    engine::Handle<engine::EventTrigger> OffTrigger;
};

}  // namespace velmora
