#pragma once

#include "engine/scene/Component.h"
#include "progression/profile/EInputType.h"

namespace velmora {

/// Turns the player's control scheme into steering and throttle, and passes on the nitro and view buttons.
/// It is enabled only for the schemes that poll an input source; the axes answer either way.
class InputHandler : public engine::Component {
public:
    static void Describe(engine::Schema<InputHandler>& p_schema);

    /// Use the scheme set here, and store it in the profile.
    bool ForceInputType = false;
    /// In g: where the dead zone ends, and where full lock is reached.
    engine::Vec2 TiltUsableRange{0.07f, 0.4f};
    bool UseAnalogInput = true;
    /// How far the camera rolls with the device.
    float TiltMultiplier = 1.0f;

    void EnableInputType(EInputType p_type);
    EInputType InputType() const { return m_inputType; }
    bool IsAutoAccelerate() const;
    bool EnableCameraTilt() const { return m_inputType == EInputType::Tilt1 || m_inputType == EInputType::Tilt2; }

    /// From -1 to 1, reversed in a mirrored race. Both axes are 0 in a pause.
    float GetHorizontalAxis() const;
    /// Above 0 accelerates.
    float GetVerticalAxis() const;
    /// Its two halves: for the screen and `Controller`, and for the remotes.
    float GetVerticalAxisFromAutoAccelerate() const;
    float GetVerticalAxisFromRemoteAutoAccelerate() const;

protected:
    void OnStart() override;

private:
    void Update() override;

    void OnLeftButton(bool p_pressed) { m_leftPressed = p_pressed; }
    void OnRightButton(bool p_pressed) { m_rightPressed = p_pressed; }
    /// In the schemes that accelerate by themselves, this is the brake.
    void OnAccelButton(bool p_pressed);
    void OnNitroButton(bool p_pressed);
    void OnFirstPersonButton(bool p_pressed);

    float ReadSteering() const;
    float ReadTilt() const;
    float Quantize(float p_axis) const;

    EInputType m_inputType = EInputType::Classic1;
    bool m_leftPressed = false;
    bool m_rightPressed = false;
    float m_verticalAxis = 0.0f;
};

}  // namespace velmora
