#include "core/Register.h"

#include "engine/scene/Registry.h"

namespace velmora {

void RegisterCore([[maybe_unused]] engine::Registry& p_registry) {}

}  // namespace velmora
