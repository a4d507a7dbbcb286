/*
 * Lets callers register the services with only a forward-declared Registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace velmora {

void RegisterServices(engine::Registry& p_registry);

}  // namespace velmora
