/*
 * Moves, turns and widens the race camera in answer to the player's car. Initialize keeps the
 * resting pose and field of view once the application is ready, and each Update works out its
 * targets from those and not from the last frame. StepSlide yields one ease value that Move and
 * Turn share, so the sideways slide and the turn grow together. Two CameraPulse objects add short
 * pushes along z, for the throttle and for nitro. CarBasedCamera changes the rig itself, and has
 * to do so before the resting pose is taken.
 */
#include "road/camera/CameraMovementController.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "road/car/RoadCar.h"
#include "road/car/RoadRace.h"
#include "road/sky/SkyMovementController.h"

namespace velmora {

namespace {

// Multiplied by the frame time, this is the share of the remaining gap closed in a frame: about
// 0.067 at 60 frames a second.
constexpr float kTurnRate = 4.0f;       // a second
constexpr float kWideningRate = 4.0f;   // a second
constexpr float kRollPerTilt = -90.0f;  // degrees for each g

/// In degrees: the roll that keeps the horizon level on a tilted device.
float TiltRoll() {
    // Empty when the player does not steer by tilt, and the camera then gets no extra roll.
    const std::optional<SteeringTilt> steering = RoadRace::Current()->SteeringByTilt();
    if (!steering) {
        return 0.0f;
    }
    const engine::Vec3 gravity = engine::Input::Acceleration();
    // Turning the device by half a circle flips the signs of both x and y, so the change of sign
    // here gives the same tilt either way up.
    const float tilt = gravity.y >= 0.0f ? -gravity.x : gravity.x;
    // A tilt of 0.2 with a range of 0.5 and a multiplier of 1 gives -18 degrees; a tilt of 0.8 is
    // first cut to 0.5 and gives -45.
    return engine::Clamp(tilt, -steering->Range, steering->Range) * steering->Multiplier * kRollPerTilt;
}

}  // namespace

void XOffsetSettings::Describe(engine::Schema<XOffsetSettings>& p_schema) {
    p_schema.Field("enabled", &XOffsetSettings::Enabled);
    p_schema.Field("enable_speed", &XOffsetSettings::EnableSpeed);
    p_schema.Field("enable_smoothness", &XOffsetSettings::EnableSmoothness);
    // StepSlide divides by this, so it cannot be zero.
    p_schema.Field("enable_duration", &XOffsetSettings::EnableDuration).Positive();
    p_schema.Field("offset_factor", &XOffsetSettings::OffsetFactor);
    // Both the limit of the slide in Move and the divisor of the car's offset in Turn.
    p_schema.Field("max_offset", &XOffsetSettings::MaxOffset).Positive();
}

void ZOffsetSettings::Describe(engine::Schema<ZOffsetSettings>& p_schema) {
    p_schema.Field("enable_forward", &ZOffsetSettings::EnableForward);
    p_schema.Field("enable_backward", &ZOffsetSettings::EnableBackward);
    p_schema.Field("min_speed", &ZOffsetSettings::MinSpeed);
    p_schema.Field("movement", &ZOffsetSettings::Movement);
    p_schema.Field("intensity", &ZOffsetSettings::Intensity);
    // The pulse's time is divided by this.
    p_schema.Field("duration", &ZOffsetSettings::Duration).Positive();
    p_schema.Field("lerp_factor", &ZOffsetSettings::LerpFactor);
}

void RotationSettings::Describe(engine::Schema<RotationSettings>& p_schema) {
    p_schema.Field("enable", &RotationSettings::Enable);
    p_schema.Field("max_rotation", &RotationSettings::MaxRotation);
}

// Each change between pushing and not pushing restarts the pulse, and the two directions have
// opposite signs. With an intensity of 2 and a duration of 0.5, at time 0.25 the curve is read at
// 0.5; if it gives 1, the result is -2 while pushing and 2 after letting go.
float CameraPulse::Step(const ZOffsetSettings& p_settings, bool p_pushing, float p_speedKPH, float p_deltaTime) {
    // The change is recorded before the speed is tested. A pulse that begins at or below the
    // minimum speed keeps its time and plays once the car is faster.
    if (std::exchange(m_pushing, p_pushing) != p_pushing) {
        m_running = true;
        m_time = 0.0f;
    }
    if (!m_running || !p_settings.IsEnabledFor(p_pushing) || p_speedKPH <= p_settings.MinSpeed) {
        return 0.0f;
    }
    // Read before the time advances, so the first frame sees the start of the curve.
    const float offset = p_settings.Intensity * p_settings.Movement.Evaluate(m_time / p_settings.Duration);
    m_time += p_deltaTime;
    m_running = m_time < p_settings.Duration;
    return p_pushing ? -offset : offset;
}

void CameraMovementController::Describe(engine::Schema<CameraMovementController>& p_schema) {
    p_schema.Field("x_offset_settings", &CameraMovementController::m_xOffsetSettings);
    p_schema.Field("z_offset_settings", &CameraMovementController::m_zOffsetSettings);
    p_schema.Field("nitro_offset_settings", &CameraMovementController::m_nitroOffsetSettings);
    p_schema.Field("y_rotation_settings", &CameraMovementController::m_yRotationSettings);
    p_schema.Field("z_rotation_settings", &CameraMovementController::m_zRotationSettings);
    p_schema.Field("nitro_field_of_view", &CameraMovementController::m_nitroFieldOfView);
}

// The car and the camera's pose are read only after initialization; until then the car handle is
// empty and Update returns early.
void CameraMovementController::OnStart() {
    GxApplication::Instance()->onInitializationComplete.Add(this, &CameraMovementController::Initialize);
}

void CameraMovementController::Initialize() {
    // Taken now, the pose includes the car's own offset of the rig.
    m_startPosition = GetObject().LocalPosition();
    m_startRotation = GetObject().LocalRotation();
    m_startFieldOfView = Get<engine::Camera>()->FieldOfView;
    m_playerCar = RoadRace::Current()->PlayerCar();
    RefreshConfigurations();
}

// Only the mirroring is read again. The resting pose is left alone, since by now the camera may
// have moved away from it.
void CameraMovementController::RefreshConfigurations() {
    Get<engine::Camera>()->Mirrored = StaticData::MirrorMode();
}

void CameraMovementController::Update() {
    // Once the car has accelerated this stays true, so the camera rests before the start but keeps
    // following when the throttle is released.
    m_acceleratedOnce = m_acceleratedOnce || (m_playerCar && m_playerCar->IsAccelerating());
    if (!m_acceleratedOnce || !m_playerCar) {
        return;
    }
    const float deltaTime = TimeManager::deltaTime();
    const float ease = StepSlide(m_playerCar->CurrentSpeedKPH(), deltaTime);
    Move(m_playerCar->LateralOffset(), ease, deltaTime);
    Turn(m_playerCar->LateralOffset(), ease, deltaTime);
    WidenView(deltaTime);
}

// The time runs up to the duration while the car is fast enough and back down to zero when it is
// not. With a duration of 2, one second at speed reads the curve at 0.5, and a slower second
// returns it to the start. The value returned is the one from before this step.
float CameraMovementController::StepSlide(float p_speedKPH, float p_deltaTime) {
    const XOffsetSettings& slide = m_xOffsetSettings;
    const float ease = slide.EnableSmoothness.Evaluate(m_lateralOffsetTime / slide.EnableDuration);
    if (slide.Enabled) {
        const float target = p_speedKPH >= slide.EnableSpeed ? slide.EnableDuration : 0.0f;
        m_lateralOffsetTime = engine::MoveTowards(m_lateralOffsetTime, target, p_deltaTime);
    }
    return ease;
}

// The x position is set outright, because the ease already smooths it, while z is eased towards
// its target. An offset factor of 0.5, a car at 2 and a full ease give a slide of -1, then limited
// by the maximum offset. The y position is not changed.
void CameraMovementController::Move(float p_lateralOffset, float p_ease, float p_deltaTime) {
    const float speed = m_playerCar->CurrentSpeedKPH();
    const bool nitroOn = m_playerCar->IsNitroOn();
    const float slide = m_xOffsetSettings.Enabled ? m_xOffsetSettings.OffsetFactor * -p_lateralOffset * p_ease : 0.0f;
    // Both pulses are stepped in each call, so that neither misses a change of throttle or nitro
    // while the other plays.
    const float pulses =
        m_accelerationPulse.Step(m_zOffsetSettings, m_playerCar->IsAccelerating(), speed, p_deltaTime) +
        m_nitroPulse.Step(m_nitroOffsetSettings, nitroOn, speed, p_deltaTime);
    // Nitro's own rate wins when its settings are enabled for the present nitro state; otherwise
    // the throttle's rate is used.
    const float rate =
        (m_nitroOffsetSettings.IsEnabledFor(nitroOn) ? m_nitroOffsetSettings : m_zOffsetSettings).LerpFactor;

    engine::Vec3 position = GetObject().LocalPosition();
    position.x = m_startPosition.x + engine::Clamp(slide, -m_xOffsetSettings.MaxOffset, m_xOffsetSettings.MaxOffset);
    position.z = engine::Lerp(position.z, m_startPosition.z + pulses, rate * p_deltaTime);
    GetObject().SetLocalPosition(position);
}

// With a maximum offset of 4, a car at 2 and a full ease, the share is 0.5; a maximum rotation of
// 10 then gives a yaw of -5 and a roll of 5 degrees.
void CameraMovementController::Turn(float p_lateralOffset, float p_ease, float p_deltaTime) {
    const float share = engine::Clamp(p_lateralOffset / m_xOffsetSettings.MaxOffset, -1.0f, 1.0f) * p_ease;
    const float yaw = m_yRotationSettings.Enable ? -share * m_yRotationSettings.MaxRotation : 0.0f;
    const float roll = m_zRotationSettings.Enable ? share * m_zRotationSettings.MaxRotation : 0.0f;
    // Read from right to left: the device's tilt rolls the camera about its own forward axis, then
    // come the resting rotation, the yaw and the roll about the parent's axes.
    const engine::Quat target = engine::AngleAxis(roll, engine::kForward) * engine::AngleAxis(yaw, engine::kUp) *
                                m_startRotation * engine::AngleAxis(TiltRoll(), engine::kForward);
    GetObject().SetLocalRotation(engine::Lerp(GetObject().LocalRotation(), target, kTurnRate * p_deltaTime));
}

void CameraMovementController::WidenView(float p_deltaTime) {
    // A reference, so the assignment below changes the camera itself.
    float& fieldOfView = Get<engine::Camera>()->FieldOfView;
    // From 60 degrees with 10 more for nitro the target is 70, and the first frame at 60 a second
    // reaches about 60.7. When nitro ends the view eases back at the same rate.
    const float target = m_startFieldOfView + (m_playerCar->IsNitroOn() ? m_nitroFieldOfView : 0.0f);
    fieldOfView = engine::Lerp(fieldOfView, target, kWideningRate * p_deltaTime);
}

// The offsets are added to what is there, so a rig should take them once. The position goes to the
// child "camera", which must exist, and the rotation to the root; a sky is optional.
void CarBasedCamera::ApplyOffset(engine::Object& p_rigRoot, const CarModel& p_car) {
    engine::Object& camera = *p_rigRoot.Find("camera");
    camera.SetLocalPosition(camera.LocalPosition() + p_car.CameraPrefabPositionOffset);
    p_rigRoot.SetLocalEuler(p_rigRoot.LocalEuler() + p_car.CameraPrefabRotationOffset);
    if (const auto sky = p_rigRoot.GetInChildren<SkyMovementController>(engine::Search::IncludeInactive)) {
        sky->ApplyOffset(p_car.SkyPositionOffset);
    }
}

}  // namespace velmora
