/*
 * Makes the target camera draw into a small texture and shows that texture on a quad in front of
 * this object's own orthographic camera. Enabling builds the display and fits it at once; each
 * update then measures the view again, replaces the texture only if its size has changed, and
 * hands it to both the target camera and the quad's material. Disabling detaches the target camera
 * but keeps the texture and quad for the next enabling.
 */
#include "road/camera/PixelCamera.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"

namespace velmora {

namespace {

/// The highest value of each channel, to which the shader rounds.
engine::Vec4 Levels(PixelCamera::ColorDepths p_depth) {
    // With 12 bits each colour has 4, so its highest value is 2^4 - 1 = 15. With 16 bits the split
    // is 5, 6 and 5, which gives 31, 63 and 31. Default and Bits24 share the last case, with 8
    // bits each.
    switch (p_depth) {
        case PixelCamera::ColorDepths::Bits12:
            return engine::Vec4(15.0f);
        case PixelCamera::ColorDepths::Bits16:
            return {31.0f, 63.0f, 31.0f, 1.0f};
        default:
            return engine::Vec4(255.0f);
    }
}

}  // namespace

void PixelCamera::Describe(engine::Schema<PixelCamera>& p_schema) {
    p_schema.Field("target_camera", &PixelCamera::m_targetCamera);
    p_schema.Field("scale_mode", &PixelCamera::m_scaleMode);
    p_schema.Field("color_depth", &PixelCamera::m_colorDepth);
    p_schema.Field("pixel_width", &PixelCamera::m_pixelWidth);
    p_schema.Field("pixel_height", &PixelCamera::m_pixelHeight);
    p_schema.Field("custom_material", &PixelCamera::m_customMaterial);
}

void PixelCamera::OnEnable() {
    if (m_targetCamera) {
        // Has to come before Update, which uses the camera and the quad that are made here.
        SetUpDisplay();
        Update();
    }
}

void PixelCamera::OnDisable() {
    if (m_targetCamera) {
        m_targetCamera->Target.reset();
    }
}

void PixelCamera::SetUpDisplay() {
    // The quad and its material are made once and reused at later enablings; the camera settings
    // below are copied from the target each time.
    if (!m_quad) {
        for (const auto& child : GetObject().Children()) {
            engine::Destroy(*child);
        }
        engine::Object& quad = engine::Object::Create("quad", GetObject());
        quad.SetLayer(GetObject().Layer());
        quad.SetLocalPosition(engine::kForward);
        m_quad = quad.Add<engine::MeshRenderer>();
        m_quad->SetMesh(engine::Mesh::Load("quad"));
        m_material = engine::Material::WithShader("Custom/ContrastEnhance");
    }
    m_camera = Get<engine::Camera>() ? *Get<engine::Camera>() : GetObject().Add<engine::Camera>();
    m_camera->Orthographic = true;
    // This is half the height, so the view is one unit tall and the quad, scaled to the aspect in
    // FitTo, fills it. The quad lies one unit ahead, within the far plane at 2.
    m_camera->OrthographicSize = 0.5f;
    m_camera->Far = 2.0f;
    m_camera->Order = m_targetCamera->Order + 1;  // so that it shows this step's picture
    m_camera->Viewport = m_targetCamera->Viewport;
}

void PixelCamera::Update() {
    if (m_targetCamera) {
        FitTo(m_camera->PixelRect(engine::Vec2(engine::Screen::Width(), engine::Screen::Height())).Size());
        // The quad is a child, so any other scale here would multiply its own and spoil the fit.
        GetObject().SetLocalScale(engine::Vec3(1.0f));
    }
}

// Needs a target camera and a finished SetUpDisplay. For a 1920 x 1080 view and the default 320 x
// 240, BasedOnHeight gives 427 x 240, BasedOnWidth gives 320 x 180, and BasedOnBoth keeps 320 x
// 240, stretched over the view.
void PixelCamera::FitTo(engine::Vec2 p_viewSize) {
    if (p_viewSize.x > 0.0f && p_viewSize.y > 0.0f) {
        const float aspect = p_viewSize.x / p_viewSize.y;
        const float width = m_scaleMode == ScaleModes::BasedOnHeight ? m_pixelHeight * aspect : m_pixelWidth;
        const float height = m_scaleMode == ScaleModes::BasedOnWidth ? m_pixelWidth / aspect : m_pixelHeight;
        // A very narrow or flat view could round to 0, so each side keeps at least one pixel.
        const int columns = std::max(engine::RoundToInt(width), 1);
        const int rows = std::max(engine::RoundToInt(height), 1);
        if (!m_texture || m_texture->Width() != columns || m_texture->Height() != rows) {
            m_texture = std::make_shared<engine::RenderTarget>(columns, rows);
            m_texture->SetName("PixelCamera RTT");
            m_texture->SetFilter(engine::Filter::Point);
        }
        m_quad->GetObject().SetLocalScale({aspect, 1.0f, 1.0f});
    }
    m_targetCamera->Target = m_texture;
    ShowTexture();
}

void PixelCamera::ShowTexture() {
    static const engine::ParameterId levels("_Levels");
    // A custom material replaces the built-in one, and is itself changed here: it receives the
    // texture and the levels.
    const std::shared_ptr<engine::Material>& material = m_customMaterial ? m_customMaterial : m_material;
    material->SetMainTexture(m_texture);
    material->SetVector(levels, Levels(m_colorDepth));
    m_quad->SetSharedMaterial(material);
}

}  // namespace velmora
