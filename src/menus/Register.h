/*
 * Declares the entry point for registering menus; the registry is only forward declared.
 */
#pragma once

namespace engine {
class Registry;
}

namespace velmora {

void RegisterMenus(engine::Registry& p_registry);

}  // namespace velmora
