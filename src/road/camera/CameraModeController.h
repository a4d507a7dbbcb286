#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Switches the retro pixel mode of a race.
class CameraModeController : public engine::Component {
public:
    static void Describe(engine::Schema<CameraModeController>& p_schema);

    void EnablePixelCamera(bool p_enable);
    void DisablePixelCamera() { EnablePixelCamera(false); }
    /// The share camera stands in for the pixel camera while it is on.
    void EnableSharePixelCamera(bool p_enable);
    void DisableSharePixelCamera() { EnableSharePixelCamera(false); }

private:
    void OnStart() override;

    engine::Handle<engine::Object> m_pixelCameraObject;
    engine::Handle<engine::Object> m_sharePixelCameraObject;
    bool m_pixelOn = false;
};

/// Holds the share camera on for as long as its own object is.
class SharePixelCameraActivator : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace velmora
