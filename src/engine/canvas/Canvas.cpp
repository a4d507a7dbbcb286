/*
 * Walks a canvas's tree of objects and hands each enabled graphic to a visitor, together with the
 * place, alpha, clip and pointer flag gathered on the way down. The state is passed by value, so a
 * change made in one branch doesn't reach its siblings. Paint draws through this walk, and
 * CanvasProbe reads the screen through it, so both meet the graphics in the same order.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Brush.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/Registry.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

using Visitor = std::function<void(const ShownGraphic&)>;

// Expects the object's own place in the state already, because a mask cuts to it. Effects only add
// up: alphas of 0.5 and 0.5 leave 0.25, nested masks narrow the clip further, and a group can't
// give back the pointer that one above it has refused.
void ApplyGroupAndMask(const Object& p_object, ShownGraphic& p_state) {
    if (const Handle<Group> group = p_object.Get<Group>(); group && group->IsEnabled()) {
        p_state.Alpha *= Clamp01(group->Alpha());
        p_state.TakesPointer = p_state.TakesPointer && group->BlocksPointer();
    }
    if (const Handle<Mask> mask = p_object.Get<Mask>(); mask && mask->IsEnabled()) {
        p_state.Clip = Intersection(p_state.Clip, p_state.Place.ScreenArea());
    }
}

void VisitTree(const Object& p_object, ShownGraphic p_state, const Visitor& p_visitor) {
    ApplyGroupAndMask(p_object, p_state);
    for (const std::unique_ptr<Component>& component : p_object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->IsEnabled()) {
            // A copy, so that a graphic's own alpha dims neither the other graphics on its object
            // nor its children.
            ShownGraphic shown = p_state;
            shown.Source = graphic;
            shown.Alpha *= Clamp01(graphic->Alpha());
            p_visitor(shown);
        }
    }
    for (int index = 0; index < p_object.ChildCount(); ++index) {
        const Object& child = p_object.Child(index);
        // A nested canvas covers the screen by itself and is visited on its own; descending into
        // it here would show it twice.
        if (child.IsActiveSelf() && !child.Get<Canvas>()) {
            ShownGraphic childState = p_state;
            childState.Place = p_state.Place.Child(child);
            VisitTree(child, childState, p_visitor);
        }
    }
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& p_schema) {
    p_schema.Field("order", &Canvas::m_order);
    p_schema.Field("camera", &Canvas::m_camera);
    p_schema.Field("plane_distance", &Canvas::m_planeDistance);
}

std::vector<Handle<Canvas>> Canvas::InOrder() {
    std::vector<Handle<Canvas>> canvases = Roster<Canvas>::Members();
    std::erase_if(canvases, [](const Handle<Canvas>& p_canvas) {
        return p_canvas->m_camera && !p_canvas->m_camera->IsActiveAndEnabled();
    });
    std::ranges::stable_sort(canvases, {}, [](const Handle<Canvas>& p_canvas) {
        const Handle<Camera> camera = p_canvas->m_camera;
        // False sorts before true, so canvases with a camera lie behind those without, whatever
        // their orders. Among the former, the camera's order counts before the canvas's. Ties keep
        // the roster's order.
        return std::tuple(!camera, camera ? camera->Order : 0, p_canvas->m_order);
    });
    return canvases;
}

void Canvas::Visit(Vec2 p_screenPixels, const Visitor& p_visitor) const {
    ShownGraphic root;
    root.Place = Footprint::OfScreen(p_screenPixels);
    root.Clip = {0.0f, 0.0f, p_screenPixels.x, p_screenPixels.y};
    VisitTree(GetObject(), root, p_visitor);
}

void Canvas::Paint(Painter& p_painter) {
    GlyphAtlas::Instance().Trim();
    // A new brush for each paint starts with no last texture, so nothing is batched on the
    // strength of what another canvas drew.
    Brush brush(p_painter);
    Visit(p_painter.Size(), [&brush](const ShownGraphic& p_graphic) { brush.Draw(p_graphic); });
    p_painter.SetScissor(std::nullopt);
}

void Canvas::OnEnable() {
    Roster<Canvas>::Join(*this);
    StartDrawing();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(*this);
    StopDrawing();
}

void Group::Describe(Schema<Group>& p_schema) {
    p_schema.Field("alpha", &Group::m_alpha);
    p_schema.Field("interactable", &Group::m_interactable);
    p_schema.Field("blocks_pointer", &Group::m_blocksPointer);
    p_schema.Method("SetAlpha", &Group::SetAlpha);
    p_schema.Method("SetInteractable", &Group::SetInteractable);
    p_schema.Method("SetBlocksPointer", &Group::SetBlocksPointer);
}

void RegisterCanvas(Registry& p_registry) {
    p_registry.Add<Font, Canvas, Group, Mask, Box, Layout, Graphic, Image, Text, Polyline>();
    p_registry.Add<EventTrigger, Selectable, Button, Toggle, ToggleGroup, ScrollView, Scrollbar>();
}

}  // namespace engine
