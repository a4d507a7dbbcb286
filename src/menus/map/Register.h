#pragma once

namespace engine {
class Registry;
}

namespace velmora {

/// The world map, its race cards and the car selection.
void RegisterMap(engine::Registry& p_registry);

}  // namespace velmora
