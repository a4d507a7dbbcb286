#include "services/Register.h"

#include "engine/scene/Registry.h"

namespace velmora {

void RegisterServices([[maybe_unused]] engine::Registry& p_registry) {}

}  // namespace velmora
