#include "progression/Register.h"

#include "engine/scene/Registry.h"

namespace velmora {

void RegisterProgression([[maybe_unused]] engine::Registry& p_registry) {}

}  // namespace velmora
