/*
 * Places a rival's model on the visible stretch of road and takes the car from setup to driving.
 * `SetPositionInfo` says how far down the road it belongs; `LateUpdate` then eases towards that
 * depth, holds the car back if it has run into the player, and turns the model along the road.
 * Setup has an order: controller, model, driver, then contacts, since later steps use what earlier
 * ones stored. Out of sight, the car stays parked with its collider and wheels off.
 */
#include "race/views/EnemyCarTrackView.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/base/Random.h"
#include "progression/StaticData.h"
#include "progression/modes/GameMode.h"
#include "progression/paint/CarColorDataList.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/ResourceMapper.h"
#include "race/cars/PlayerCar.h"
#include "race/collisions/CarCollidable.h"
#include "race/effects/CarAnimationController.h"
#include "race/effects/RivalFader.h"
#include "race/effects/WheelSpinner.h"
#include "race/rivals/EnemyCar.h"
#include "race/rivals/EnemyDriver.h"
#include "race/views/IFormulaCarModel.h"
#include "race/views/TransformUtils.h"
#include "road/curve/CurvePosition.h"
#include "road/tyres/TireBoundsListener.h"
#include "road/view/TrackManager.h"

namespace velmora {

namespace {

constexpr float kHeadingEasePerSecond = 13.0f;
constexpr float kStandingBelowSpeed = 1.0f;  // metres a second
constexpr float kParkingStart = -1000.0f;
constexpr float kParkingSpacing = 50.0f;
/// How far a nose may sink into the player's tail, in metres: enough for the contact to be felt.
constexpr float kDeepestShunt = 0.3f;
constexpr float kReboundSpeed = 2.0f;  // metres a second

const ICarTrackView& PlayerView() {
    return *GxApplication::Instance()->Game()->GetPlayerCar()->View();
}

}  // namespace

engine::Handle<BaseCar> EnemyCarTrackView::Controller() const {
    return m_controller;
}

void EnemyCarTrackView::SetController(engine::Handle<BaseCar> p_car) {
    // The cast gives null for another kind of car. That is only logged, so a real `EnemyCar` is a
    // precondition for the setup that follows.
    m_controller = p_car.As<EnemyCar>();
    if (!m_controller) {
        engine::LogError("EnemyCarTrackView received an invalid controller (not an EnemyCar)");
    }
}

void EnemyCarTrackView::InitializeModel(const engine::Object& p_template) {
    engine::Object& instance = CreateModel(p_template);
    if (!CurrentGameMode().DrivesFormulaCars()) {
        CarColorDataList::Instance().ChangeColor(instance, 0, false);
    }
    TransformUtils::SetParent(instance, *m_model);
    m_isFormulaCar = static_cast<bool>(instance.Get<IFormulaCarModel>());
    // This must come before the wheels are initialized, because it is what finds `m_wheels`.
    AttachModel();
    m_wheels->Initialize(instance, m_controller);
    m_fader = Get<RivalFader>();
    if (m_fader) {
        m_fader->SetModel(instance);
    }

    const GlobalConfiguration& configuration = *GxApplication::Instance()->Configuration();
    // Drawn once per model, so that rivals do not all begin to drive at the same moment.
    m_collisionActivationDelay =
        engine::Random::Shared().Range(configuration.EnemyActivationDelay.x, configuration.EnemyActivationDelay.y);
    if (configuration.ShowEnemyDebug) {
        engine::Instantiate(*ResourceMapper::Instance()->EnemyDebugInfoPrefab(), GetObject());
    }
}

void EnemyCarTrackView::CreateDriver() {
    m_driver = GetObject().Add<EnemyDriver>();
    m_driver->SetController(m_controller);
    m_driver->SetEnabled(false);
    // The link runs both ways: the driver has its car, and the car's properties need the driver to
    // work out its speed.
    m_controller->EnemyProperties().SetDriver(m_driver);
}

void EnemyCarTrackView::ActivateCollisionsAfterDelay() {
    ListenToContacts();
    engine::CallLater(m_collisionActivationDelay, {this, &EnemyCarTrackView::StartDriving});
}

void EnemyCarTrackView::StartDriving() {
    m_driver->SetEnabled(true);
    m_driver->RecalculateHoverTimer();
    m_controller->SetShouldSteer(true);
}

void EnemyCarTrackView::SetPositionInfo(float p_playerPercent, float p_playerViewDistance, float p_rivalPercent) {
    // Loop distance over view distance gives a share of the visible road: 0.02 of the loop with
    // 0.1 in view gives 0.2.
    m_distanceToPlayer = CurvePosition::LoopDistance(p_playerPercent, p_rivalPercent) / p_playerViewDistance;
    m_lastOffset = m_distanceToPlayer;
}

void EnemyCarTrackView::Appeared() {
    SetShown(true);
}

void EnemyCarTrackView::Vanished() {
    SetShown(false);
    // The id keeps parked cars apart: id 2 stands at -900, id 3 at -1000 + 3 * 50 = -850.
    GetObject().SetPosition(
        engine::Vec3(kParkingStart + kParkingSpacing * static_cast<float>(m_controller->DebugId())));
}

void EnemyCarTrackView::SetShown(bool p_shown) {
    m_shouldUpdate = p_shown;
    // The first frame after showing must neither ease in from the parking spot nor turn slowly out
    // of an old heading.
    m_hasJustAppeared = true;
    ModelCollidable()->SetColliderState(p_shown);
    m_wheels->SetEnabled(p_shown);
    TireListener()->SetEnabled(p_shown);
    TireListener()->LeftTireNotifier()->SetEnabled(p_shown);
    TireListener()->RightTireNotifier()->SetEnabled(p_shown);
    if (AnimController()) {
        AnimController()->Enable(p_shown);
    }
}

void EnemyCarTrackView::LateUpdate() {
    if (m_shouldUpdate) {
        Place();
        FaceAlongRoad();
        if (m_fader) {
            m_fader->Fade(GetObject().Position(), PlayerView().CarTransform().Position());
        }
        // Cleared only now, because `Place` and `FaceAlongRoad` both read it.
        m_hasJustAppeared = false;
    }
    RememberPlace();
}

void EnemyCarTrackView::Place() {
    float depth = m_distanceToPlayer * TrackManager::TRACK_LENGTH_IN_METERS;
    if (!m_hasJustAppeared) {
        // The easing hides the jitter between two fast cars: at the player's own speed a rival keeps its depth.
        const float playerSpeed = GxApplication::Instance()->Game()->GetCarSpeed();
        const float ownSpeed = m_controller->CurrentSpeed();
        // A player at 60 and a rival at 50 give 10 / 61, so the rival moves about 0.16 of the way.
        // The added 1 avoids a division by zero when both stand still.
        const float ease = std::abs(playerSpeed - ownSpeed) / (std::max(playerSpeed, ownSpeed) + 1.0f);
        depth = engine::Lerp(GetObject().Position().z, depth, TimeManager::isPaused() ? 0.0f : ease);
    }
    // The limit comes before the road is sampled, so that the sideways and height values belong to
    // the final depth.
    depth = StopAtPlayer(depth);
    const engine::Vec3 road = GetObjectPosition(depth);
    GetObject().SetPosition({road.x + m_controller->LateralOffset(), road.y + kRideHeight, depth});
}

// Contacts only change speeds. That is too late for a rival that closes by half a car in a step, and does nothing
// against the band's bonus or a shove from the rival behind.
float EnemyCarTrackView::StopAtPlayer(float p_depth) {
    const ICarTrackView& player = PlayerView();
    const float playerDepth = player.CarTransform().Position().z;
    // The distance between the centres when the bumpers meet: 4 metres for two cars of 4 metres.
    const float bumperToBumper = (Length() + player.Length()) / 2.0f;
    const float lastDepth = m_hasJustAppeared ? 0.0f : GetObject().Position().z;
    // With the player at 10 and 4 metres between centres, a rival below 8 counts as behind. Last
    // frame's depth decides, so a step that would carry it past the player is still caught.
    const bool comesFromBehind = (m_hasJustAppeared ? p_depth : lastDepth) < playerDepth - bumperToBumper / 2.0f;
    const bool isInLine = std::abs(LateralOffset() - player.LateralOffset()) < (Width() + player.Width()) / 2.0f;
    // In that example this is 6. A rival last at 6 or less may go up to 6.3; one last at 6.2 is
    // backed out at 2 metres a second, so 0.02 seconds later its limit is 6.16.
    const float touchingDepth = playerDepth - bumperToBumper;
    // A lasting contact pins a rival's steering, so one that stayed against a standing player would never get round.
    const float limit = lastDepth > touchingDepth ? lastDepth - kReboundSpeed * TimeManager::deltaTime()
                                                  : touchingDepth + kDeepestShunt;
    if (!comesFromBehind || !isInLine || p_depth <= limit) {
        return p_depth;
    }
    // Measured from the uneased target and not from `p_depth`, so that the evaluator hears of the
    // whole difference. A target of 7 against a limit of 6.3 gives -0.7 metres, converted to curve
    // units.
    const float excess = m_distanceToPlayer * TrackManager::TRACK_LENGTH_IN_METERS - limit;
    m_controller->Evaluator()->HandleOffsetChange(-excess * TrackManager::METERS_TO_CURVE_UNITS);
    return limit;
}

void EnemyCarTrackView::FaceAlongRoad() {
    const engine::Quat heading = engine::LookRotation(m_node2Transform->Position() - m_node1Transform->Position());
    const bool snaps = m_hasJustAppeared || m_controller->GetCarEngine()->CurrentSpeed() < kStandingBelowSpeed;
    // A share of 1 takes the new heading at once. Otherwise, at 60 frames a second, the model
    // turns 13 / 60, about 0.22, of the way in a frame.
    const float ease = snaps ? 1.0f : engine::Time::Delta() * kHeadingEasePerSecond;
    m_model->SetLocalRotation(engine::Lerp(m_model->LocalRotation(), heading, ease));
}

void EnemyCarTrackView::SetBrakeLightOn(bool p_on) {
    // While paused, requests are dropped and the light keeps its state.
    if (!TimeManager::isPaused()) {
        // In the rain a formula car shows its blinking light instead.
        ShowBrakeLight(p_on && !(m_isFormulaCar && StaticData::Marvek::RaceIsOnRainEnvironment));
    }
}

}  // namespace velmora
