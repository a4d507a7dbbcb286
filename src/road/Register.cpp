#include "road/Register.h"

#include "engine/scene/Registry.h"

namespace velmora {

void RegisterRoad([[maybe_unused]] engine::Registry& p_registry) {}

}  // namespace velmora
