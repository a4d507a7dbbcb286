#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/Footprint.h"
#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;
class Registry;

/// A graphic as it appears on the screen.
struct ShownGraphic {
    const Graphic* Source = nullptr;
    Footprint Place;
    float Alpha = 1.0f;  ///< Its own, times that of the groups above it.
    Rect Clip;           ///< Pixels.
    bool TakesPointer = true;
};

/// The root of a tree of boxes and graphics. It always covers the screen, even inside another canvas.
class Canvas : public Component, public Drawable2D {
public:
    static void Describe(Schema<Canvas>& p_schema);

    /// The running canvases, from the back to the front.
    static std::vector<Handle<Canvas>> InOrder();

    int Order() const { return m_order; }
    void SetOrder(int p_order) { m_order = p_order; }

    /// Visits the enabled graphics of the active objects in drawing order.
    void Visit(Vec2 p_screenPixels, const std::function<void(const ShownGraphic&)>& p_visitor) const;

    Placement GetPlacement() const override { return {m_camera, m_planeDistance, m_order}; }
    void Paint(Painter& p_painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_order = 0;
    /// Without a camera the canvas lies over everything; with one, that camera draws it among its models.
    Handle<Camera> m_camera;
    float m_planeDistance = 100.0f;  // metres in front of the camera
};

/// Fades, and switches the controls of, everything below it.
class Group : public Component {
public:
    static void Describe(Schema<Group>& p_schema);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float p_alpha) { m_alpha = p_alpha; }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool p_interactable) { m_interactable = p_interactable; }
    /// When false, the pointer passes through.
    bool BlocksPointer() const { return m_blocksPointer; }
    void SetBlocksPointer(bool p_blocks) { m_blocksPointer = p_blocks; }

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksPointer = true;
};

/// Cuts what is drawn on and below its object, and where that can be hit, to the upright rectangle around its box.
class Mask : public Component {};

/// Registers the components and assets of the canvas and its text.
void RegisterCanvas(Registry& p_registry);

}  // namespace engine
