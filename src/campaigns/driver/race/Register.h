/*
 * Declares the function that registers the driver campaign's race components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace velmora {

void RegisterDriverRace(engine::Registry& p_registry);

}  // namespace velmora
