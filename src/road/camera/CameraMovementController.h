#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace velmora {

class CarModel;
class RoadCar;

/// How the camera slides against the car's lateral offset at speed.
struct XOffsetSettings {
    static void Describe(engine::Schema<XOffsetSettings>& p_schema);

    bool Enabled = true;
    float EnableSpeed = 280.0f;  // km/h
    engine::Curve EnableSmoothness = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float EnableDuration = 2.0f;  // seconds
    float OffsetFactor = 0.07f;
    float MaxOffset = 10.0f;  // metres
};

/// How the camera falls back when a push begins, and closes in when it ends.
struct ZOffsetSettings {
    static void Describe(engine::Schema<ZOffsetSettings>& p_schema);

    bool EnableForward = false;
    bool EnableBackward = false;
    float MinSpeed = 0.0f;  // km/h
    engine::Curve Movement = engine::Curve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float Intensity = 0.4f;  // metres
    float Duration = 0.4f;   // seconds
    float LerpFactor = 2.0f;

    bool IsEnabledFor(bool p_pushing) const { return p_pushing ? EnableForward : EnableBackward; }
};

/// How far the camera turns about one axis with the car's lateral offset.
struct RotationSettings {
    static void Describe(engine::Schema<RotationSettings>& p_schema);

    bool Enable = false;
    float MaxRotation = 5.0f;  // degrees
};

/// One shove of the camera along the road for each change of a state, such as the throttle.
class CameraPulse {
public:
    /// The offset in metres for this step.
    float Step(const ZOffsetSettings& p_settings, bool p_pushing, float p_speedKPH, float p_deltaTime);

private:
    bool m_pushing = false;
    bool m_running = false;
    float m_time = 0.0f;
};

/// Moves the chase camera behind the player's car, and mirrors its picture in a mirrored race.
class CameraMovementController : public engine::Component {
public:
    static void Describe(engine::Schema<CameraMovementController>& p_schema);

    void Initialize();
    void RefreshConfigurations();

private:
    void OnStart() override;
    void Update() override;
    /// Steps the slide's ease, and answers how far it has got, from 0 to 1.
    float StepSlide(float p_speedKPH, float p_deltaTime);
    void Move(float p_lateralOffset, float p_ease, float p_deltaTime);
    void Turn(float p_lateralOffset, float p_ease, float p_deltaTime);
    void WidenView(float p_deltaTime);

    XOffsetSettings m_xOffsetSettings;
    ZOffsetSettings m_zOffsetSettings;
    ZOffsetSettings m_nitroOffsetSettings;
    RotationSettings m_yRotationSettings;
    RotationSettings m_zRotationSettings;
    float m_nitroFieldOfView = 0.0f;  // extra degrees while the nitro burns

    engine::Handle<RoadCar> m_playerCar;
    engine::Vec3 m_startPosition{};
    engine::Quat m_startRotation{};
    float m_startFieldOfView = 0.0f;
    bool m_acceleratedOnce = false;
    float m_lateralOffsetTime = 0.0f;  // seconds into the slide's ease
    CameraPulse m_accelerationPulse;
    CameraPulse m_nitroPulse;
};

/// Fits the camera rig to a car model.
class CarBasedCamera {
public:
    static void ApplyOffset(engine::Object& p_rigRoot, const CarModel& p_car);
};

}  // namespace velmora
