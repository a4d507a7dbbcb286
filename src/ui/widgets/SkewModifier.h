#pragma once

#include "engine/canvas/Graphic.h"

namespace Fenwold::UI::Extension {

/// Leans the image on its object, unless that is tiled: the bottom edge moves right and the top edge left by
/// `offset_x`, the right edge up and the left edge down by `offset_y`, and everything between in proportion.
class SkewModifier : public engine::Component, public engine::MeshModifier {
public:
    static void Describe(engine::Schema<SkewModifier>& p_schema);

    void ModifyMesh(std::vector<engine::CanvasVertex>& p_triangles, engine::Vec2 p_boxSize) const override;

private:
    float m_offsetX = 0.0f;
    float m_offsetY = 0.0f;
};

}  // namespace Fenwold::UI::Extension
