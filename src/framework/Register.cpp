#include "framework/Register.h"

#include "engine/scene/Registry.h"

namespace Fenwold {

void RegisterFramework([[maybe_unused]] engine::Registry& p_registry) {}

}  // namespace Fenwold
