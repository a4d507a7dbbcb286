#include "engine/assets/CheckReport.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/recipes/MeshKit.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

/// No content names these, so nothing else would miss them before the first frame is drawn.
void CheckWhatTheRendererNeeds(CheckReport& p_report) {
    p_report.Try([] { Assets::Load<Material>("lit"); });
    for (const char* shader : {"painter_plain", "painter_textured"}) {
        p_report.Try([shader] { Assets::Load<Shader>(shader); });
    }
}

}  // namespace

void RegisterRender(Registry& p_registry) {
    p_registry.Add<Texture, Shader, Material, MeshKit>();
    p_registry.Add<Camera, Renderable, MeshRenderer, LineRenderer, ParticleEmitter>();
    p_registry.AddCheck(CheckWhatTheRendererNeeds);
}

}  // namespace engine
