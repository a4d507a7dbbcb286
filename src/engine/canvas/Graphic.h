#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Brush;

/// A corner of a triangle, in units from the bottom-left corner of the graphic's box.
struct CanvasVertex {
    Vec2 Position{0.0f};
    Vec2 Uv{0.0f};
    Color Tint;
};

/// Lets a component reshape the triangles of the graphics on its object each time they are drawn.
class MeshModifier {
public:
    /// Three vertices to a triangle. A picture's quad lists bottom-left, top-left, top-right, top-right,
    /// bottom-right, bottom-left; a sliced one has nine quads, column by column from the bottom-left.
    virtual void ModifyMesh(std::vector<CanvasVertex>& p_triangles, Vec2 p_boxSize) const = 0;

protected:
    ~MeshModifier() = default;
};

/// Something that a canvas draws. Its triangles are made afresh for every frame that is drawn, and never otherwise.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& p_schema);

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& p_color) { m_color = p_color; }
    /// Fades the whole graphic, with its outline and shadow, whatever its colour's own alpha.
    float Alpha() const { return m_opacity; }
    void SetAlpha(float p_alpha) { m_opacity = p_alpha; }

    /// A graphic stops the pointer when it is part of a control, or when this is set (for a modal's backdrop).
    bool BlocksPointer() const { return m_blocksPointer; }
    void SetBlocksPointer(bool p_blocks) { m_blocksPointer = p_blocks; }

    virtual void Draw(Brush& p_brush) const = 0;

private:
    Color m_color;
    float m_opacity = 1.0f;
    bool m_blocksPointer = false;
};

/// A line through points, with round joints: the outline of a track, say.
class Polyline : public Graphic {
public:
    static void Describe(Schema<Polyline>& p_schema);

    /// Units from the middle of the box. With `fit` they are scaled and centred to fill the box instead.
    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> p_points) { m_points = std::move(p_points); }
    float Width() const { return m_width; }
    void SetWidth(float p_width) { m_width = p_width; }
    /// How far a border of `outline_color` reaches beyond the line.
    float Outline() const { return m_outline; }
    void SetOutline(float p_outline) { m_outline = p_outline; }

    void Draw(Brush& p_brush) const override;

private:
    std::vector<Vec2> m_points;
    float m_width = 8.0f;
    float m_outline = 0.0f;
    Color m_outlineColor = kBlack;
    bool m_fit = false;
};

}  // namespace engine
