#pragma once

namespace engine {
class Registry;
}

namespace velmora {

/// The main menu and the screens behind it: the challenges, the settings and the endings.
void RegisterMainMenu(engine::Registry& p_registry);

}  // namespace velmora
