#pragma once

namespace engine {
class Registry;
}

namespace velmora {

/// The career's screens, and the look components that the campaign's menus share.
void RegisterDriverScreens(engine::Registry& p_registry);

}  // namespace velmora
