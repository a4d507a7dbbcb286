/*
 * Fills the caller's registry with the engine's types: those for pooling, contacts and animation
 * are added directly, while rendering, the canvas and audio each have a function that adds their
 * own.
 */
#include "engine/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/contacts/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterEngine(Registry& p_registry) {
    p_registry.Add<ObjectPool, PoolMember, ContactBody, Collider, BoxCollider, SphereCollider>();
    RegisterRender(p_registry);
    RegisterCanvas(p_registry);
    p_registry.Add<AnimationClip, ClipPlayer, Animator>();
    RegisterAudioTypes(p_registry);
}

}  // namespace engine
