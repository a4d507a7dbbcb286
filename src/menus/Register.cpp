#include "menus/Register.h"

#include "engine/scene/Registry.h"

namespace velmora {

void RegisterMenus([[maybe_unused]] engine::Registry& p_registry) {}

}  // namespace velmora
