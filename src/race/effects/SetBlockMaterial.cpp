/*
 * Builds a new mesh on each enabling, with its texture coordinates scaled and shifted onto one
 * tile, and hands it to the renderer.
 */
#include "race/effects/SetBlockMaterial.h"

#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"

namespace velmora {

void SetBlockMaterial::Describe(engine::Schema<SetBlockMaterial>& p_schema) {
    p_schema.Field("wheel_tile", &SetBlockMaterial::m_wheelTile);
    p_schema.Field("scaler", &SetBlockMaterial::m_scaler);
    p_schema.Field("original", &SetBlockMaterial::m_original);
}

void SetBlockMaterial::OnEnable() {
    const engine::Handle<engine::MeshRenderer> renderer = Get<engine::MeshRenderer>();
    if (!renderer || !m_original) {
        return;
    }
    // Starting from the original each time keeps the scaling from compounding. With the defaults,
    // (0.5, 0.5) becomes (0.0975, 0.9025).
    engine::Geometry geometry = m_original->GetGeometry();
    for (engine::Vertex& vertex : geometry.Vertices) {
        vertex.Uv = vertex.Uv * m_scaler + m_wheelTile;
    }
    renderer->SetMesh(std::make_shared<engine::Mesh>(std::move(geometry)));
}

}  // namespace velmora
