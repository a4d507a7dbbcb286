#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a camera wipes before it draws.
enum class ClearMode { Color, Depth, Nothing };

/// Draws the layers it sees, looking along its object's z. Cameras draw in rising `Order`.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& p_schema);

    /// Its rectangle on a screen of that size, or on its target, in pixels from the bottom left.
    Rect PixelRect(Vec2 p_screenSize) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float p_aspect) const;
    /// Pixels from the bottom left in x and y, and metres ahead of the camera in z.
    Vec3 WorldToScreen(Vec3 p_point, Vec2 p_screenSize) const;
    Vec3 ScreenToWorld(Vec3 p_point, Vec2 p_screenSize) const;

    int Order = 0;
    LayerMask Layers;
    ClearMode Clear = ClearMode::Color;
    Color Background = kBlack;
    /// What it sees paints every pixel that it shows, as a sky behind everything does, so that the screen needs no
    /// wipe under a camera that clears only the depth: a wipe costs about as much as painting the pixels again.
    bool CoversView = false;
    float FieldOfView = 60.0f;  // vertical, in degrees
    bool Orthographic = false;
    float OrthographicSize = 5.0f;  // half the height
    float Near = 0.3f;
    float Far = 1000.0f;
    /// In fractions of the screen or target.
    Rect Viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// Null for the screen.
    std::shared_ptr<RenderTarget> Target;
    /// Swaps left and right in the 3D picture.
    bool Mirrored = false;
    /// Lights what it sees with the default `RenderSettings`, whatever the scene's are; for models in menus.
    bool StudioLight = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The light and fog of everything that is drawn.
struct RenderSettings {
    /// Returns to the defaults when a scene is loaded alone.
    static RenderSettings& Current();

    Color AmbientLight{0.62f, 0.63f, 0.72f};
    Color SunColor{0.52f, 0.48f, 0.38f};
    /// Towards the sun; of any length.
    Vec3 SunDirection{-0.5f, 0.75f, -0.45f};
    Color FogColor{0.8f, 0.88f, 0.95f};
    float FogStartDistance = 5000.0f;
    float FogEndDistance = 10000.0f;
    /// From 0 by day to 1 at night: how much windows and lamps shine.
    float NightGlow = 0.0f;
};

}  // namespace engine
