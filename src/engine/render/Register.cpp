#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/recipes/MeshKit.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterRender(Registry& p_registry) {
    p_registry.Add<Texture, Shader, Material, MeshKit>();
    p_registry.Add<Camera, Renderable, MeshRenderer, LineRenderer, ParticleEmitter>();
}

}  // namespace engine
