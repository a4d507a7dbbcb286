#include "audio/Register.h"

#include "engine/scene/Registry.h"

namespace velmora {

void RegisterAudio([[maybe_unused]] engine::Registry& p_registry) {}

}  // namespace velmora
