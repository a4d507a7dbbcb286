#include "framework/Register.h"

#include "engine/scene/Registry.h"
#include "framework/collections/PoolableList.h"
#include "framework/components/MaterialComponents.h"
#include "framework/components/MoviePlayer.h"
#include "framework/components/PlatformDependentComponent.h"
#include "framework/components/TransformComponents.h"
#include "framework/debugging/DebugMessenger.h"

namespace Fenwold {

void RegisterFramework(engine::Registry& p_registry) {
    p_registry.Add<BuildSystem::PlatformDependentComponent, Debugging::DebugMessenger,
                   Patterns::ObjectPool::PoolableComponent, Util::MoviePlayer>();
    p_registry.Add<Components::ForceGlobalRotation, Components::KeepGlobalPosition, Components::KeepGlobalRotation,
                   Components::SimpleLookAt, Components::SimpleRotationWithCurve>();
    p_registry.AddAs<Components::SimpleRotation>("FenwoldSimpleRotation");  // the road has a class of this name
    p_registry.Add<TechnicalArt::CopyCanvasGroupAlphaToMeshRenderer, TechnicalArt::InstantiateMaterial,
                   TechnicalArt::UnscaledTimeMaterialParameter>();
}

}  // namespace Fenwold
