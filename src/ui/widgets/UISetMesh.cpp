/*
 * Hands a mesh's triangles to the canvas brush as flat, tinted vertices. OnEnable settles which
 * material applies, and Draw then takes the tint and, where the widget has no texture, the picture
 * from it.
 */
#include "ui/widgets/UISetMesh.h"

#include "engine/canvas/Brush.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Schema.h"

namespace velmora {

void UISetMesh::Describe(engine::Schema<UISetMesh>& p_schema) {
    p_schema.Base<engine::Graphic>();
    p_schema.Field("mesh", &UISetMesh::m_mesh);
    p_schema.Field("material", &UISetMesh::m_material);
    p_schema.Field("texture", &UISetMesh::m_texture);
    p_schema.Field("use_rect_clipping", &UISetMesh::m_useRectClipping);
    p_schema.Field("instantiate_material", &UISetMesh::m_instantiateMaterial);
}

void UISetMesh::OnEnable() {
    // A material set beforehand is kept, and enabling again makes no second copy.
    if (!m_targetMaterial && m_material) {
        m_targetMaterial = m_instantiateMaterial ? m_material->Copy() : m_material;
    }
}

void UISetMesh::Draw(engine::Brush& p_brush) const {
    if (!m_mesh) {
        return;
    }
    if (!m_useRectClipping) {
        p_brush.IgnoreMasks();
    }
    const engine::Color tint = m_targetMaterial ? GetColor() * m_targetMaterial->GetColor("_Color") : GetColor();
    const engine::Geometry& geometry = m_mesh->GetGeometry();
    for (const std::uint32_t index : geometry.Indices) {
        const engine::Vertex& vertex = geometry.Vertices.at(index);
        // V is flipped, so 0.25 becomes 0.75.
        const engine::Vec2 uvFromBottom(vertex.Uv.x, 1.0f - vertex.Uv.y);
        // On a box of 200 by 100, a vertex at (10, -5) lands at (110, 45).
        p_brush.Triangles().push_back(
            {engine::Vec2(vertex.Position) + p_brush.Size() / 2.0f, uvFromBottom, vertex.Tint * tint});
    }
    // With neither texture nor material, this passes null.
    p_brush.Flush(m_texture || !m_targetMaterial ? m_texture.get() : m_targetMaterial->GetTexture("_MainTex").get());
}

}  // namespace velmora
