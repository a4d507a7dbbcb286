/*
 * Declares the call that adds the UI's types to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace velmora {

void RegisterUI(engine::Registry& p_registry);

}  // namespace velmora
