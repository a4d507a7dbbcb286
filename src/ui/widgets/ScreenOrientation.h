#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Box;
}

namespace velmora {

enum class ScreenOrientation { Portrait, Landscape };

/// Base of the components that follow the way the screen is held.
class ScreenOrientationComponent : public engine::Component {
public:
    /// A square screen counts as portrait.
    static ScreenOrientation GetOrientation();

protected:
    void OnCreate() override;
    void Update() override;
    /// Also called once when the component is created.
    virtual void OnOrientationChange(ScreenOrientation /*p_orientation*/) {}

private:
    ScreenOrientation m_lastOrientation = ScreenOrientation::Landscape;
};

/// Scales chosen axes by the screen's width over its height.
class AspectRatioScaler : public ScreenOrientationComponent {
public:
    static void Describe(engine::Schema<AspectRatioScaler>& p_schema);

protected:
    void OnOrientationChange(ScreenOrientation p_newOrientation) override;

private:
    float m_scaleFactor = 1.0f;
    bool m_scaleX = true;
    bool m_scaleY = false;
    bool m_scaleZ = false;
};

/// Takes the place of one of two boxes.
class ScreenOrientationRectSwitcher : public ScreenOrientationComponent {
public:
    static void Describe(engine::Schema<ScreenOrientationRectSwitcher>& p_schema);

private:
    void OnOrientationChange(ScreenOrientation p_orientation) override;

    engine::Handle<engine::Box> m_landscapeRect;
    engine::Handle<engine::Box> m_portraitRect;
};

/// Shows one of two objects.
class ScreenOrientationToggler : public ScreenOrientationComponent {
public:
    static void Describe(engine::Schema<ScreenOrientationToggler>& p_schema);

private:
    void OnOrientationChange(ScreenOrientation p_orientation) override;

    engine::Handle<engine::Object> m_portraitObject;
    engine::Handle<engine::Object> m_landscapeObject;
};

/// Gives its object another scale on a screen that is nearly square, as 4:3 is.
class ScreenOrientationScaleSwitcher : public engine::Component {
public:
    static void Describe(engine::Schema<ScreenOrientationScaleSwitcher>& p_schema);

private:
    void Update() override;

    float m_defaultScale = 1.0f;
    float m_specialScale = 1.0f;
    float m_maxSpecialScaleRatio = 1.35f;  // of the long side to the short one
    engine::Vec2 m_lastScreenSize{0.0f};
};

/// Keeps `StaticData::CameraAspectRatio` the window's width over its height, from the first frame and whenever the
/// window changes, for the strips that leave room after their buttons by the screen's shape.
class CameraAspectFollower : public engine::Component {
public:
    static void Describe(engine::Schema<CameraAspectFollower>& p_schema);

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace velmora
