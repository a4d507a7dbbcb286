/*
 * Switches between the pixel camera and its share version. The player's choice is read once, at
 * the start, and EnableSharePixelCamera relies on it afterwards; EnablePixelCamera moves the
 * object without changing that choice.
 */
#include "road/camera/CameraModeController.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

void CameraModeController::Describe(engine::Schema<CameraModeController>& p_schema) {
    p_schema.Field("pixel_camera_object", &CameraModeController::m_pixelCameraObject);
    p_schema.Field("share_pixel_camera_object", &CameraModeController::m_sharePixelCameraObject);
}

void CameraModeController::OnStart() {
    const auto& profile = UserProfilePersistence::Instance().GetUserProfile();
    // Without a profile, or with the mode still locked, the pixel mode stays off whatever the
    // setting says.
    m_pixelOn = profile && profile->PixelCameraUnlockable.Unlocked && profile->PixelCameraOn;
    EnablePixelCamera(m_pixelOn);
}

void CameraModeController::EnablePixelCamera(bool p_enable) {
    if (m_pixelCameraObject) {
        m_pixelCameraObject->SetActive(p_enable);
    }
}

// With the pixel mode on, true shows the share camera and hides the pixel camera, and false swaps
// them back. With it off, the share camera is not touched and the pixel camera stays hidden.
void CameraModeController::EnableSharePixelCamera(bool p_enable) {
    if (m_pixelOn && m_sharePixelCameraObject) {
        m_sharePixelCameraObject->SetActive(p_enable);
    }
    EnablePixelCamera(m_pixelOn && !p_enable);
}

void SharePixelCameraActivator::OnEnable() {
    if (const auto modes = engine::FindInScenes<CameraModeController>()) {
        modes->EnableSharePixelCamera(true);
    }
}

void SharePixelCameraActivator::OnDisable() {
    if (const auto modes = engine::FindInScenes<CameraModeController>()) {
        modes->DisableSharePixelCamera();
    }
}

}  // namespace velmora
