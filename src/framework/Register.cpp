/*
 * Enters the framework's classes in the registry that the caller passes in. It is one function, a
 * plain run of calls without conditions or state of its own; a class goes in by type alone through
 * Add, or through AddAs with a name spelled out.
 */
#include "framework/Register.h"

#include "engine/scene/Registry.h"
#include "framework/animation/AnimatorSetters.h"
#include "framework/animation/StateMachineEventDispatcher.h"
#include "framework/collections/PoolableList.h"
#include "framework/components/MaterialComponents.h"
#include "framework/components/MoviePlayer.h"
#include "framework/components/PlatformDependentComponent.h"
#include "framework/components/TransformComponents.h"
#include "framework/debugging/DebugMessenger.h"
#include "framework/events/MessageDispatchers.h"
#include "framework/scenes/LoadingManager.h"

namespace Fenwold {

void RegisterFramework(engine::Registry& p_registry) {
    // The classes are given as template arguments, so a new one needs its header among the
    // includes above.
    p_registry.Add<BuildSystem::PlatformDependentComponent, Debugging::DebugMessenger,
                   Patterns::ObjectPool::PoolableComponent, Util::MoviePlayer>();
    // SimpleRotation is left out of this list on purpose: the next call registers it under a
    // longer name, which it would lose here.
    p_registry.Add<Components::ForceGlobalRotation, Components::KeepGlobalPosition, Components::KeepGlobalRotation,
                   Components::SimpleLookAt, Components::SimpleRotationWithCurve>();
    p_registry.AddAs<Components::SimpleRotation>("FenwoldSimpleRotation");  // the road has a class of this name
    p_registry.Add<TechnicalArt::CopyCanvasGroupAlphaToMeshRenderer, TechnicalArt::InstantiateMaterial,
                   TechnicalArt::UnscaledTimeMaterialParameter>();
    p_registry.Add<Messaging::StringMessageDispatcher, Messaging::StringMessageDispatcherOnCollision,
                   Messaging::StringMessageDispatcherOnCollisionWithIntParam,
                   Messaging::StringMessageDispatcherOnCollisionWithStringParam>();
    p_registry.Add<
        Messaging::Animation::SetAnimatorBoolOnStringMessage, Messaging::Animation::SetAnimatorFloatOnStringMessage,
        Messaging::Animation::SetAnimatorIntOnStringMessage, Messaging::Animation::SetAnimatorTriggerOnStringMessage>();
    // No condition guards this call, so the Test class is registered whenever the others are.
    p_registry.Add<Animation::StateMachineEventDispatcher, Animation::Test::StateMachineEventDispatcherTest>();
    p_registry.Add<Scenes::LoadSceneOnStart>();
    p_registry.AddAs<Scenes::LoadingManager>("FenwoldLoadingManager");  // the game has its own
}

}  // namespace Fenwold
