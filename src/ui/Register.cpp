#include "ui/Register.h"

#include "engine/scene/Registry.h"

namespace velmora {

void RegisterUI([[maybe_unused]] engine::Registry& p_registry) {}

}  // namespace velmora
