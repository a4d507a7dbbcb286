/*
 * These components work on the material of the renderer beside them. Two look up what they need
 * once and then write one property each frame: one copies a canvas group's alpha into a colour,
 * the other puts the real-time clock into a float. The third acts only on creation, when it puts a
 * copy in place of the shared material.
 */
#include "framework/components/MaterialComponents.h"

#include <map>

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "framework/debugging/DebugMessenger.h"

namespace Fenwold::TechnicalArt {

using Debugging::DebugMessenger;

void CopyCanvasGroupAlphaToMeshRenderer::Describe(engine::Schema<CopyCanvasGroupAlphaToMeshRenderer>& p_schema) {
    p_schema.Field("copy_this_canvas", &CopyCanvasGroupAlphaToMeshRenderer::m_copyThisCanvas);
    p_schema.Field("material_property", &CopyCanvasGroupAlphaToMeshRenderer::m_materialProperty).Required();
}

void CopyCanvasGroupAlphaToMeshRenderer::OnCreate() {
    m_materialToModify = Get<engine::Renderable>()->OwnMaterial();
    if (!m_copyThisCanvas) {
        m_copyThisCanvas = GetObject().GetInParents<engine::Group>();
    }
    if (!m_copyThisCanvas) {
        DebugMessenger::LogWarning("[Awake] Couldn't find a canvas to copy.");
        SetEnabled(false);
    } else if (!m_materialToModify->Has(m_materialProperty)) {
        DebugMessenger::LogWarningFormat(this, "[Awake] Material does not have a property named \"{0}\".",
                                         m_materialProperty);
        SetEnabled(false);
    } else {
        // Applies the alpha at once instead of waiting for the first Update.
        Update();
    }
}

void CopyCanvasGroupAlphaToMeshRenderer::Update() {
    const engine::ParameterId property(m_materialProperty);
    // Only the alpha is replaced. The rest of the colour is read back each frame, so changes made
    // to it elsewhere survive.
    m_materialToModify->SetColor(property, m_materialToModify->GetColor(property).WithAlpha(m_copyThisCanvas->Alpha()));
}

void InstantiateMaterial::Describe(engine::Schema<InstantiateMaterial>& p_schema) {
    p_schema.Field("share_between_objects", &InstantiateMaterial::m_shareBetweenObjects);
}

void InstantiateMaterial::OnCreate() {
    // Keyed by the material's address, not its contents. The map shares ownership of both sides,
    // so a source and its copy live until the program ends.
    static std::map<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>> instancedMaterials;

    engine::Renderable& renderer = *Get<engine::Renderable>();
    const std::shared_ptr<engine::Material> source = renderer.SharedMaterial();
    const std::shared_ptr<engine::Material> copy = source->Copy();
    // The first entry wins: when two sharing objects have the same source, the second gets the
    // first one's copy.
    renderer.SetSharedMaterial(m_shareBetweenObjects ? instancedMaterials.try_emplace(source, copy).first->second
                                                     : copy);
}

void UnscaledTimeMaterialParameter::Describe(engine::Schema<UnscaledTimeMaterialParameter>& p_schema) {
    p_schema.Field("parameter_name", &UnscaledTimeMaterialParameter::m_parameterName);
}

void UnscaledTimeMaterialParameter::OnStart() {
    m_material = Get<engine::Renderable>()->SharedMaterial();
    m_parameterId = m_parameterName;
}

void UnscaledTimeMaterialParameter::LateUpdate() {
    m_material->SetFloat(m_parameterId, engine::Time::RealNow());
}

}  // namespace Fenwold::TechnicalArt
