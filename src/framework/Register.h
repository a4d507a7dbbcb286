/*
 * Declares one function taking a registry by reference, so a forward declaration suffices.
 */
#pragma once

namespace engine {
class Registry;
}

namespace Fenwold {

void RegisterFramework(engine::Registry& p_registry);

}  // namespace Fenwold
