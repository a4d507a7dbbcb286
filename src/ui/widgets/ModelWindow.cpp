/*
 * Fits a camera's viewport to the box's place on screen, again each frame, so it follows layout
 * and resolution changes.
 */
#include "ui/widgets/ModelWindow.h"

#include "engine/canvas/Box.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"

namespace velmora {

void ModelWindow::Describe(engine::Schema<ModelWindow>& p_schema) {
    p_schema.Field("camera", &ModelWindow::m_camera).Required();
}

void ModelWindow::LateUpdate() {
    const engine::Rect area = Get<engine::Box>()->ScreenArea();
    const engine::Vec2 screen(engine::Screen::Width(), engine::Screen::Height());
    // Viewport values are fractions of the screen: x 480 of 1920 gives 0.25.
    m_camera->Viewport = {area.x / screen.x, area.y / screen.y, area.width / screen.x, area.height / screen.y};
}

}  // namespace velmora
