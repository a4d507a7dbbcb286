#pragma once

#include <memory>

#include "engine/canvas/Graphic.h"

namespace engine {
class Material;
class Mesh;
class Texture;
}  // namespace engine

namespace velmora {

/// Draws a mesh flat on the canvas, seen from the front, with its origin in the middle of the box. The canvas has no
/// shaders of its own to choose from, so of the material it takes the "_Color" and the "_MainTex".
class UISetMesh : public engine::Graphic {
public:
    static void Describe(engine::Schema<UISetMesh>& p_schema);

    /// Unless one has been set: the content's material, or with `instantiate_material` a copy of it.
    const std::shared_ptr<engine::Material>& TargetMaterial() const { return m_targetMaterial; }
    void SetTargetMaterial(std::shared_ptr<engine::Material> p_material) { m_targetMaterial = std::move(p_material); }

    void Draw(engine::Brush& p_brush) const override;

private:
    void OnEnable() override;

    std::shared_ptr<engine::Mesh> m_mesh;
    std::shared_ptr<engine::Material> m_material;
    std::shared_ptr<engine::Texture> m_texture;  // in place of the material's
    bool m_useRectClipping = false;              // whether a mask above it cuts it
    bool m_instantiateMaterial = false;
    std::shared_ptr<engine::Material> m_targetMaterial;
};

}  // namespace velmora
