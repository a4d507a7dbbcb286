/*
 * Declares the one call that registers the race's types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace velmora {

void RegisterRace(engine::Registry& p_registry);

}  // namespace velmora
