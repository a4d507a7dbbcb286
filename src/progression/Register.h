/*
 * Offers the one call that adds the progression types and checks to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace velmora {

void RegisterProgression(engine::Registry& p_registry);

}  // namespace velmora
