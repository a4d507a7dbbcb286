/*
 * Declares the single call that registers the road's types and track scenes.
 */
#pragma once

namespace engine {
class Registry;
}

namespace velmora {

void RegisterRoad(engine::Registry& p_registry);

}  // namespace velmora
