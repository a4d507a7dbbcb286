/*
 * Turns the road's heading and pitch at the reference car into a local position for the sky rig.
 * Once the application is initialized, a routine waits one frame, settles which car to follow and
 * places the rig at once. From then on Update eases the heading a little further on each step,
 * while pitch applies directly.
 */
#include "road/sky/SkyMovementController.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Schema.h"
#include "road/car/RoadCar.h"
#include "road/car/RoadRace.h"
#include "road/curve/CurvePosition.h"
#include "road/spline/RaceDataManager.h"

namespace velmora {

namespace {

/// A pitch above this many degrees is a climb, which is a small negative angle.
constexpr float kClimbingPitch = 300.0f;
/// At this magnification of the hills the vertical span applies as it stands.
constexpr float kReferenceMagnification = 15.0f;

}  // namespace

void SkyMovementController::Describe(engine::Schema<SkyMovementController>& p_schema) {
    p_schema.Field("reference_car_in_spline", &SkyMovementController::m_referenceCarInSpline);
    p_schema.Field("sun_transform", &SkyMovementController::m_sunTransform);
    p_schema.Field("lerp_speed", &SkyMovementController::m_lerpSpeed);
}

void SkyMovementController::OnStart() {
    if (const auto race = GxApplication::Instance()) {
        race->onInitializationComplete.Add(this, [this] { Start(InitializeNextFrame()); });
    }
}

engine::Routine SkyMovementController::InitializeNextFrame() {
    co_await engine::NextFrame();
    // A reference set through the schema is kept. Otherwise the player's car is followed.
    if (!m_referenceCarInSpline) {
        m_referenceCarInSpline = RoadRace::Current()->PlayerCar()->Evaluator();
    }
    // A fraction of 1 takes the full heading, so the sky doesn't swing in from zero. The flag is
    // set last because Update would otherwise use the reference before it is filled.
    FollowCar(1.0f);
    m_initialized = true;
}

void SkyMovementController::Update() {
    if (m_initialized) {
        FollowCar(TimeManager::deltaTime() * m_lerpSpeed);
    }
}

void SkyMovementController::FollowCar(float p_fraction) {
    const RaceData& race = *GxApplication::Instance()->GetRaceDataManager()->Data();
    Follow(m_referenceCarInSpline->GetObject().LocalEuler(), race.OffsetMultiplier.y, p_fraction);
}

void SkyMovementController::Follow(engine::Vec3 p_roadAngles, float p_hillMagnification, float p_fraction) {
    // Brings a climb below zero: 350 becomes -10, while a descent of 10 stays 10.
    const float pitch = p_roadAngles.x > kClimbingPitch ? p_roadAngles.x - 360.0f : p_roadAngles.x;
    m_lastRotation = engine::LerpAngle(m_lastRotation, p_roadAngles.y, p_fraction);

    // A heading of 90 gives -69.75. At 450 the product is -348.75, and fmod brings it back to
    // -69.75, so the rig stays within one span however often the road turns.
    const float x = std::fmod(m_lastRotation / -360.0f * kSidewaysSpan, kSidewaysSpan);
    // A pitch of -10 at magnification 15 gives about -8.3, and at 30 twice that.
    const float y =
        std::fmod(pitch / 360.0f * VERTICAL_SPAN * p_hillMagnification / kReferenceMagnification, VERTICAL_SPAN);
    GetObject().SetLocalPosition({x + m_offset.x, y + m_offset.y, GetObject().LocalPosition().z});
    if (m_sunTransform) {
        m_sunTransform->SetLocalEuler({180.0f, -p_roadAngles.y, 180.0f});
    }
}

}  // namespace velmora
