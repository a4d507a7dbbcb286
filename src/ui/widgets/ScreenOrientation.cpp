/*
 * Adapts objects to the screen's shape. ScreenOrientationComponent compares the orientation in
 * each Update and calls the virtual OnOrientationChange when it flips, and its subclasses only
 * override that. The scale switcher and the aspect follower derive straight from Component and
 * look at the screen themselves, the latter publishing its aspect for RaceStrip::SpareRoom.
 */
#include "ui/widgets/ScreenOrientation.h"

#include "engine/canvas/Box.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"

namespace velmora {

ScreenOrientation ScreenOrientationComponent::GetOrientation() {
    return engine::Screen::Width() > engine::Screen::Height() ? ScreenOrientation::Landscape
                                                              : ScreenOrientation::Portrait;
}

void ScreenOrientationComponent::OnCreate() {
    // Stored before the first call, so that the first Update doesn't report the same orientation
    // again. The field's own starting value therefore never matters.
    m_lastOrientation = GetOrientation();
    OnOrientationChange(m_lastOrientation);
}

void ScreenOrientationComponent::Update() {
    if (const ScreenOrientation orientation = GetOrientation(); orientation != m_lastOrientation) {
        OnOrientationChange(orientation);
        m_lastOrientation = orientation;
    }
}

void AspectRatioScaler::Describe(engine::Schema<AspectRatioScaler>& p_schema) {
    p_schema.Field("scale_factor", &AspectRatioScaler::m_scaleFactor);
    p_schema.Field("scale_x", &AspectRatioScaler::m_scaleX);
    p_schema.Field("scale_y", &AspectRatioScaler::m_scaleY);
    p_schema.Field("scale_z", &AspectRatioScaler::m_scaleZ);
}

void AspectRatioScaler::OnOrientationChange(ScreenOrientation p_newOrientation) {
    ScreenOrientationComponent::OnOrientationChange(p_newOrientation);
    // On a 1600 by 800 screen a factor of 0.5 gives 0.5 * 2 = 1; a factor of 1 gives 2. Axes that
    // aren't chosen are set to 1, not left at their earlier scale.
    const float stretched = m_scaleFactor * engine::Screen::Aspect();
    GetObject().SetLocalScale({m_scaleX ? stretched : 1.0f, m_scaleY ? stretched : 1.0f, m_scaleZ ? stretched : 1.0f});
}

void ScreenOrientationRectSwitcher::Describe(engine::Schema<ScreenOrientationRectSwitcher>& p_schema) {
    p_schema.Field("landscape_rect", &ScreenOrientationRectSwitcher::m_landscapeRect);
    p_schema.Field("portrait_rect", &ScreenOrientationRectSwitcher::m_portraitRect);
}

void ScreenOrientationRectSwitcher::OnOrientationChange(ScreenOrientation p_orientation) {
    // Neither box is required: when the one for this orientation isn't set, the object keeps the
    // placement it has.
    if (const auto& model = p_orientation == ScreenOrientation::Portrait ? m_portraitRect : m_landscapeRect) {
        Get<engine::Box>()->CopyPlacement(*model);
    }
}

void ScreenOrientationToggler::Describe(engine::Schema<ScreenOrientationToggler>& p_schema) {
    p_schema.Field("portrait_object", &ScreenOrientationToggler::m_portraitObject).Required();
    p_schema.Field("landscape_object", &ScreenOrientationToggler::m_landscapeObject).Required();
}

void ScreenOrientationToggler::OnOrientationChange(ScreenOrientation p_orientation) {
    m_portraitObject->SetActive(p_orientation == ScreenOrientation::Portrait);
    m_landscapeObject->SetActive(p_orientation == ScreenOrientation::Landscape);
}

void ScreenOrientationScaleSwitcher::Describe(engine::Schema<ScreenOrientationScaleSwitcher>& p_schema) {
    p_schema.Field("default_scale", &ScreenOrientationScaleSwitcher::m_defaultScale);
    p_schema.Field("special_scale", &ScreenOrientationScaleSwitcher::m_specialScale);
    p_schema.Field("max_special_scale_ratio", &ScreenOrientationScaleSwitcher::m_maxSpecialScaleRatio);
}

void ScreenOrientationScaleSwitcher::Update() {
    const engine::Vec2 size(engine::Screen::Width(), engine::Screen::Height());
    // The remembered size starts at zero, so the first Update always sets a scale; after that only
    // a change of size does.
    if (std::exchange(m_lastScreenSize, size) != size) {
        // Long side over short, so turning the screen changes nothing. 4:3 gives 1.333, below the
        // default limit of 1.35, and takes the special scale; 16:10 gives 1.6 and takes the
        // default one.
        const float ratio = std::max(size.x, size.y) / std::min(size.x, size.y);
        GetObject().SetLocalScale(engine::Vec3(ratio < m_maxSpecialScaleRatio ? m_specialScale : m_defaultScale));
    }
}

void CameraAspectFollower::Describe(engine::Schema<CameraAspectFollower>& /*p_schema*/) {}

void CameraAspectFollower::OnCreate() {
    // Set here as well as in Update, so that code running between creation and the first Update
    // already finds the aspect.
    StaticData::CameraAspectRatio = engine::Screen::Aspect();
}

void CameraAspectFollower::Update() {
    StaticData::CameraAspectRatio = engine::Screen::Aspect();
}

}  // namespace velmora
