#include "race/Register.h"

#include "engine/scene/Registry.h"

namespace velmora {

void RegisterRace([[maybe_unused]] engine::Registry& p_registry) {}

}  // namespace velmora
