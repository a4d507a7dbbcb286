/*
 * Shears an image's mesh by shifting each vertex in proportion to its distance from the middle of
 * the box.
 */
#include "ui/widgets/SkewModifier.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Schema.h"

namespace Fenwold::UI::Extension {

void SkewModifier::Describe(engine::Schema<SkewModifier>& p_schema) {
    p_schema.Field("offset_x", &SkewModifier::m_offsetX);
    p_schema.Field("offset_y", &SkewModifier::m_offsetY);
}

void SkewModifier::ModifyMesh(std::vector<engine::CanvasVertex>& p_triangles, engine::Vec2 p_boxSize) const {
    const engine::Handle<engine::Image> image = Get<engine::Image>();
    // Both sides are divided by below, so an empty box leaves the mesh as it is.
    const bool hasArea = p_boxSize.x > 0.0f && p_boxSize.y > 0.0f;
    if (!IsActiveAndEnabled() || !image || image->GetMode() == engine::Image::Mode::Tiled || !hasArea) {
        return;
    }
    for (engine::CanvasVertex& vertex : p_triangles) {
        // Runs from -1 to 1 across the box. In a box of 200 by 100 with offset_x 10, the corner at
        // (0, 0) moves to x 10, the one at (200, 100) to x 190, and the middle stays.
        const engine::Vec2 fromMiddle = 2.0f * vertex.Position / p_boxSize - 1.0f;
        vertex.Position += engine::Vec2(-m_offsetX * fromMiddle.y, m_offsetY * fromMiddle.x);
    }
}

}  // namespace Fenwold::UI::Extension
