/*
 * Turns a camera's fields and its object's placement into a pixel area and matrices, and maps
 * points between the world and the screen with them. Both mappings use the same area and
 * projection, so one undoes the other, mirrored or not. A camera is in the roster only while it is
 * enabled.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Roster.h"
#include "engine/scene/Schema.h"

namespace engine {

void Camera::Describe(Schema<Camera>& p_schema) {
    p_schema.Field("order", &Camera::Order);
    p_schema.Field("layers", &Camera::Layers);
    p_schema.Field("clear", &Camera::Clear);
    p_schema.Field("background", &Camera::Background);
    p_schema.Field("covers_view", &Camera::CoversView);
    p_schema.Field("field_of_view", &Camera::FieldOfView).Positive();
    p_schema.Field("orthographic", &Camera::Orthographic);
    p_schema.Field("orthographic_size", &Camera::OrthographicSize).Positive();
    p_schema.Field("near", &Camera::Near);
    p_schema.Field("far", &Camera::Far).Positive();
    p_schema.Field("viewport", &Camera::Viewport);
    p_schema.Field("mirrored", &Camera::Mirrored);
    p_schema.Field("studio_light", &Camera::StudioLight);
}

Rect Camera::PixelRect(Vec2 p_screenSize) const {
    const Vec2 size = Target ? Target->Size() : p_screenSize;
    // The edges are rounded, not the size, so neighbouring viewports meet without a gap: on 101
    // pixels, a border at 0.25 falls on 25 and gives widths of 25 and 76.
    const Vec2 min = glm::round(Viewport.Min() * size);
    const Vec2 max = glm::round(Viewport.Max() * size);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Mat4 Camera::ViewMatrix() const {
    // The object's scale is left out, so scaling it does not distort the view.
    return glm::inverse(ComposeMatrix(GetObject().Position(), GetObject().Rotation(), Vec3(1.0f)));
}

Mat4 Camera::ProjectionMatrix(float p_aspect) const {
    // The size is half the visible height: 5 at an aspect of 2 shows 20 by 10 units.
    const Vec2 half = Vec2(p_aspect, 1.0f) * OrthographicSize;
    Mat4 projection = Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far)
                                   : glm::perspectiveLH_NO(FieldOfView * kDegreesToRadians, p_aspect, Near, Far);
    if (Mirrored) {
        // Flipping x also reverses the winding of triangles on the screen.
        projection[0][0] = -projection[0][0];
    }
    return projection;
}

Vec3 Camera::WorldToScreen(Vec3 p_point, Vec2 p_screenSize) const {
    const Rect area = PixelRect(p_screenSize);
    const Vec4 seen = ViewMatrix() * Vec4(p_point, 1.0f);
    const Vec4 clip = ProjectionMatrix(area.width / area.height) * seen;
    // In perspective, w is the depth, which is zero in the camera's own plane; such a point lands
    // in the middle of the area.
    const Vec2 fraction = clip.w == 0.0f ? Vec2(0.0f) : Vec2(clip) / clip.w;
    return {area.Center() + fraction * area.Size() / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 p_point, Vec2 p_screenSize) const {
    const Rect area = PixelRect(p_screenSize);
    const Mat4 projection = ProjectionMatrix(area.width / area.height);
    const Vec2 fraction = (Vec2(p_point) - area.Center()) * 2.0f / area.Size();
    // The perspective division is undone by multiplying by the depth, which p_point.z gives in
    // world units in front of the camera, as WorldToScreen returns it. At depth 0, every pixel of
    // a perspective camera gives the camera's position.
    const Vec2 seen = fraction / Vec2(projection[0][0], projection[1][1]) * (Orthographic ? 1.0f : p_point.z);
    return Vec3(glm::inverse(ViewMatrix()) * Vec4(seen, p_point.z, 1.0f));
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

}  // namespace engine
