#pragma once

namespace engine {

class Registry;

/// Registers the engine's own components and assets.
void RegisterEngine(Registry& p_registry);

}  // namespace engine
