/*
 * Finds where canvas objects land on the screen. `Of` climbs to the nearest canvas, or to the
 * root, takes `OfScreen` there and applies `Child` on the way back down. `ToLocal` undoes the
 * resulting mapping.
 */
#include "engine/canvas/Footprint.h"

#include "engine/canvas/Box.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

const Vec2 kReferenceSize{1920.0f, 1080.0f};
constexpr float kSmallestArea = 1e-8f;  // square pixels for each square unit

}  // namespace

Vec2 ScreenPixels() {
    return Vec2(Screen::Width(), Screen::Height());
}

Footprint Footprint::OfScreen(Vec2 p_screenPixels) {
    const Vec2 ratios = p_screenPixels / kReferenceSize;
    // The smaller ratio makes both sides reach the reference. A 1280x960 screen gives 0.667 and
    // 0.889, so the scale is 0.667 and the canvas measures 1920x1440 units.
    const float scale = std::min(ratios.x, ratios.y);
    return {.Size = p_screenPixels / scale, .Origin = Vec2(0.0f), .AxisX = {scale, 0.0f}, .AxisY = {0.0f, scale}};
}

Footprint Footprint::Of(const Object& p_object) {
    if (p_object.Get<Canvas>()) {
        return OfScreen(ScreenPixels());
    }
    const Handle<Object> parent = p_object.Parent();
    return (parent ? Of(*parent) : OfScreen(ScreenPixels())).Child(p_object);
}

Footprint Footprint::Child(const Object& p_child) const {
    const Handle<Box> box = p_child.Get<Box>();
    // Without a box, the object covers its parent's whole area and turns about the middle.
    const Rect area = box ? box->AreaIn(Size) : Area();
    const Vec2 pivot = area.Size() * (box ? box->Pivot() : Vec2(0.5f));

    const Vec3 scale = p_child.LocalScale();
    const Vec3 right = p_child.LocalRotation() * kRight * scale.x;
    const Vec3 up = p_child.LocalRotation() * kUp * scale.y;

    Footprint child;
    child.Size = area.Size();
    // Dropping z flattens a tilt: turned 60 degrees about y, an object looks half as wide.
    child.AxisX = AxisX * right.x + AxisY * right.y;
    child.AxisY = AxisX * up.x + AxisY * up.y;
    // Places the pivot, then steps back along the child's own axes, so that scale and rotation
    // leave the pivot where it is.
    child.Origin =
        ToScreen(area.Min() + pivot + Vec2(p_child.LocalPosition())) - child.AxisX * pivot.x - child.AxisY * pivot.y;
    return child;
}

std::optional<Vec2> Footprint::ToLocal(Vec2 p_screen) const {
    // The pixels that one square unit covers. Near zero, the division below would blow up.
    const float determinant = AxisX.x * AxisY.y - AxisX.y * AxisY.x;
    if (std::abs(determinant) < kSmallestArea) {
        return std::nullopt;
    }
    const Vec2 offset = p_screen - Origin;
    return Vec2(offset.x * AxisY.y - offset.y * AxisY.x, offset.y * AxisX.x - offset.x * AxisX.y) / determinant;
}

Rect Footprint::ScreenArea() const {
    const Vec2 across = AxisX * Size.x;
    const Vec2 up = AxisY * Size.y;
    // Only the negative parts of the axes move the corner, which covers turned and mirrored
    // objects.
    const Vec2 corner = Origin + glm::min(across, Vec2(0.0f)) + glm::min(up, Vec2(0.0f));
    const Vec2 extent = glm::abs(across) + glm::abs(up);
    return {corner.x, corner.y, extent.x, extent.y};
}

Rect Intersection(const Rect& p_first, const Rect& p_second) {
    const Vec2 corner = glm::max(p_first.Min(), p_second.Min());
    const Vec2 extent = glm::max(glm::min(p_first.Max(), p_second.Max()) - corner, Vec2(0.0f));
    return {corner.x, corner.y, extent.x, extent.y};
}

}  // namespace engine
