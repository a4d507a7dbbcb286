/*
 * Declares the call that registers the core components and scene check.
 */
#pragma once

namespace engine {
class Registry;
}

namespace velmora {

void RegisterCore(engine::Registry& p_registry);

}  // namespace velmora
