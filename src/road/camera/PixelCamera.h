#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class RenderTarget;
}  // namespace engine

namespace velmora {

/// The retro mode: the race camera draws into a small texture, which this object's own camera shows unfiltered.
class PixelCamera : public engine::Component {
public:
    enum class ScaleModes { BasedOnWidth, BasedOnHeight, BasedOnBoth };
    enum class ColorDepths { Default, Bits12, Bits16, Bits24 };

    static void Describe(engine::Schema<PixelCamera>& p_schema);

    /// Sizes the texture for a view of this many pixels. An empty view keeps the texture as it is.
    void FitTo(engine::Vec2 p_viewSize);
    const std::shared_ptr<engine::RenderTarget>& Texture() const { return m_texture; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetUpDisplay();
    void ShowTexture();

    engine::Handle<engine::Camera> m_targetCamera;
    ScaleModes m_scaleMode = ScaleModes::BasedOnHeight;
    ColorDepths m_colorDepth = ColorDepths::Default;
    float m_pixelWidth = 320.0f;
    float m_pixelHeight = 240.0f;
    std::shared_ptr<engine::Material> m_customMaterial;

    std::shared_ptr<engine::RenderTarget> m_texture;
    std::shared_ptr<engine::Material> m_material;
    engine::Handle<engine::Camera> m_camera;
    engine::Handle<engine::MeshRenderer> m_quad;
};

}  // namespace velmora
