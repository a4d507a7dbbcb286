/*
 * Small components that adjust the box, text, image or position of their own object. The stretch,
 * font and picture helpers work once from their start, though the stretch can also be repeated on
 * request, while the two scrollers set a position every frame.
 */
#include "ui/widgets/GraphicHelpers.h"

#include "core/bundles/AssetBundleManager.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "engine/text/Font.h"

namespace velmora {

void CroppedStretchHelper::Describe(engine::Schema<CroppedStretchHelper>& p_schema) {
    p_schema.Field("reference_transform", &CroppedStretchHelper::m_referenceTransform);
    p_schema.Method("UpdateStretch", &CroppedStretchHelper::UpdateStretch);
}

void CroppedStretchHelper::UpdateStretch() {
    engine::Box& box = *Get<engine::Box>();
    if (const engine::Vec2 size = box.Size(); m_referenceTransform && size.x > 0.0f) {
        // One factor scales both sides: a 200 by 100 box with a reference 300 wide grows by 1.5 to
        // 300 by 150. The height may therefore exceed the reference's.
        box.SetSize(size * (m_referenceTransform->Size().x / size.x));
    }
}

void ChangeFontOnStart::Describe(engine::Schema<ChangeFontOnStart>& p_schema) {
    p_schema.Field("change_to_font", &ChangeFontOnStart::m_changeToFont).Required();
}

void ChangeFontOnStart::OnStart() {
    Get<engine::Text>()->SetFont(m_changeToFont);
}

void LoadImageFromBundle::Describe(engine::Schema<LoadImageFromBundle>& p_schema) {
    p_schema.Field("sprite_name", &LoadImageFromBundle::m_spriteName).Required();
}

engine::Routine LoadImageFromBundle::Load() {
    // The manager is asked for the picture only after this wait. If the request fails, the image
    // keeps what it shows.
    co_await AssetBundleManager::WaitUntilLoaded();
    const auto show = [this](bool p_success, std::shared_ptr<engine::Texture> p_picture) {
        if (p_success) {
            Get<engine::Image>()->SetTexture(std::move(p_picture));
        }
    };
    AssetBundleManager::Instance()->GetAssetFromBundle<engine::Texture>(m_spriteName, {this, show});
}

void TitleScroll::Describe(engine::Schema<TitleScroll>& p_schema) {
    p_schema.Field("speed", &TitleScroll::m_speed);
    p_schema.Field("max_distance", &TitleScroll::m_maxDistance);
}

void TitleScroll::Update() {
    const float x = GetObject().LocalPosition().x;
    // The test uses the position before the step, so the object can pass the limit by one step.
    // With origin 0 and distance 100, a step of 1 takes -99.5 to -100.5, and the next frame
    // returns it to 0.
    MoveTo(x > m_origin - m_maxDistance ? x - m_speed * engine::Time::Delta() : m_origin);
}

void TitleScroll::MoveTo(float p_x) {
    // Only x is replaced, so other code may move the object along y and z.
    const engine::Vec3 position = GetObject().LocalPosition();
    GetObject().SetLocalPosition({p_x, position.y, position.z});
}

void UICreditsScroll::Describe(engine::Schema<UICreditsScroll>& p_schema) {
    p_schema.Field("scroll_progress", &UICreditsScroll::m_scrollProgress);
    p_schema.Field("scroll_height", &UICreditsScroll::m_scrollHeight);
}

void UICreditsScroll::LateUpdate() {
    engine::Box& box = *Get<engine::Box>();
    // With a height of 800, a scroll height of 200 and progress 0.25, y becomes 250. Clamping
    // holds it at 1000 for any progress above 1. The size is read afresh each frame, so a box that
    // grows is still rolled out fully.
    box.SetAt({box.At().x, (box.Size().y + m_scrollHeight) * engine::Clamp01(m_scrollProgress)});
}

}  // namespace velmora
