/*
 * Declares the call that enters the audio components in a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace velmora {

void RegisterAudio(engine::Registry& p_registry);

}  // namespace velmora
