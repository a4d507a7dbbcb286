/*
 * Places and turns the player's car on the road in each late update, and drives its brake lights,
 * rain and sound. SetController has to come before InitializeModel, which dereferences the car
 * when it sets up the wheels, the sound and the coin trail. From then on LateUpdate reads the
 * car's offset, slope, speed and drift, turns the "model" child, and moves the view's own object.
 * Steering arrives separately through SetTurningDirection and is kept in the rotation helpers
 * until the next update. The rain flag and the chosen rain effect are shared by the view switch
 * and the weather calls, so either may come first.
 */
#include "race/views/PlayerCarTrackView.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/paint/CarColorDataList.h"
#include "race/GlobalConfiguration.h"
#include "race/IRaceSound.h"
#include "race/cars/PlayerCar.h"
#include "race/effects/CarAnimationController.h"
#include "race/effects/CarShaderEffects.h"
#include "race/effects/PlayerCarCoinTrail.h"
#include "race/effects/WheelSpinner.h"
#include "race/views/IFormulaCarModel.h"
#include "road/camera/FirstPersonCameraController.h"
#include "road/view/TrackManager.h"
#include "road/view/TrackNode.h"
#include "road/weather/IWeatherEventHandler.h"

namespace velmora {

namespace {

/// The cars are still being moved to the grid before this.
constexpr float kContactsAfterSeconds = 1.0f;
// Used only when the rain starts; stopping passes a fade of zero.
constexpr float kRainSoundFadeSeconds = 0.01f;

}  // namespace

void PlayerCarTrackView::Describe(engine::Schema<PlayerCarTrackView>& p_schema) {
    p_schema.Field("turning_rotation_data", &PlayerCarTrackView::m_turningRotationData);
    p_schema.Field("banking_rotation_data", &PlayerCarTrackView::m_bankingRotationData);
    p_schema.Field("pitch_rotation_data", &PlayerCarTrackView::m_pitchRotationData);
    p_schema.Field("rain_third_person", &PlayerCarTrackView::m_rainThirdPerson);
    p_schema.Field("rain_first_person", &PlayerCarTrackView::m_rainFirstPerson);
}

// The distance from the reference node is measured once, so LateUpdate can rebuild the position
// from the node in every frame without drift. A view at z 5 with the node at z 3 keeps an offset
// of 2.
void PlayerCarTrackView::OnStart() {
    m_attachingPoint = GxApplication::Instance()->Track()->GetReferenceNode()->NodeTransform();
    m_attachmentOffset = GetObject().Position() - m_attachingPoint->Position();
}

engine::Handle<BaseCar> PlayerCarTrackView::Controller() const {
    return m_controller;
}

// A car of another kind leaves the handle empty, even if a valid car was set before, and
// LateUpdate then does nothing.
void PlayerCarTrackView::SetController(engine::Handle<BaseCar> p_car) {
    m_controller = p_car.As<PlayerCar>();
    if (!m_controller) {
        engine::LogError("PlayerCarTrackView received an invalid controller (not a PlayerCar)");
    }
}

// The order matters: the copy must exist before it can be asked for its formula car part, and that
// part decides between seating a pilot and painting the body. The wheels come after AttachModel,
// which finds the model's parts.
void PlayerCarTrackView::InitializeModel(const engine::Object& p_template) {
    m_carModelId = p_template.Name();
    engine::Object& instance = CreateModel(p_template);
    instance.SetLocalPosition(GxApplication::Instance()->Configuration()->CarModelOffset);
    m_formulaCar = instance.Get<IFormulaCarModel>();
    if (m_formulaCar) {
        SetUpFormulaCar();
    } else {
        CarColorDataList::Instance().ChangeColor(instance, StaticData::CarColorIndex, false);
    }
    AttachModel();
    if (m_formulaCar) {
        m_wheels->InitializeF1Wheels(instance, m_controller);
    } else {
        m_wheels->Initialize(instance, m_controller);
    }
    engine::CallLater(kContactsAfterSeconds, {this, [this] { ListenToContacts(); }});
    // TurnModel overwrites the model's local rotation, so its resting pose is kept here and
    // multiplied back in each time.
    m_initialRotation = m_model->LocalRotation();

    m_carSound = GxApplication::Instance()->Sound()->AddPlayerCarSound(GetObject(), *m_controller);
    GetObject().Add<PlayerCarCoinTrail>().Initialize(*m_controller, static_cast<bool>(m_formulaCar));
}

// The cockpit camera is looked for among the children, so the model has to be in place already.
// The rain flag starts from the race's environment and may be changed later by SetRainActive.
void PlayerCarTrackView::SetUpFormulaCar() {
    m_rainIsOn = StaticData::Marvek::RaceIsOnRainEnvironment;
    m_cockpitCamera = GetObject().GetInChildren<FirstPersonCameraController>();
    m_formulaCar->InitializePlayerPilot();
}

// Until both the car and the model are there, nothing moves. With a lateral offset of 1.5 and a
// vertical offset of 0.1, the car sits at (1.5, 0.167, 0) from its attachment place; the zero
// keeps its depth fixed.
void PlayerCarTrackView::LateUpdate() {
    if (!m_controller || !m_model) {
        return;
    }
    TurnModel();
    const engine::Vec3 offset{m_controller->LateralOffset(), kRideHeight + m_verticalOffset, 0.0f};
    GetObject().SetPosition(m_attachingPoint->Position() + m_attachmentOffset + offset);
    RememberPlace();
    m_controller->UpdateHUDValues();
    if (m_shaderSpecialEffect) {
        m_shaderSpecialEffect->LateralSpeed = offset.x;
    }
}

void PlayerCarTrackView::TurnModel() {
    const float slopeChange = m_controller->GetSlopeDifference() * engine::kDegreesToRadians;
    m_pitchRotationHelper.SetTurningDirection(std::sin(std::sin(-slopeChange)));

    const bool isRetro = IsPixelCameraOn();
    // Snapping touches only the returned rotation. The helper keeps easing from its unsnapped one;
    // otherwise a small step could be rounded away in every frame and the model would never turn.
    const auto turn = [&](TurnRotationHelper& p_helper, const TurnRotationData& p_data, float p_snapDegrees) {
        const engine::Quat rotation = p_helper.GetFrameRotation(p_data, m_controller->CurrentSpeedKPH(),
                                                                m_controller->IsDrifting(), IsInCockpitView());
        return isRetro ? TurnRotationHelper::Snap(rotation, p_snapDegrees) : rotation;
    };
    const GlobalConfiguration& configuration = *GxApplication::Instance()->Configuration();
    const engine::Quat yaw = turn(m_yawRotationHelper, m_turningRotationData, configuration.RetroYawAngleSnap);
    const engine::Quat roll = turn(m_rollRotationHelper, m_bankingRotationData, configuration.RetroRollAngleSnap);
    const engine::Quat pitch = turn(m_pitchRotationHelper, m_pitchRotationData, configuration.RetroPitchAngleSnap);
    // The product works from right to left: resting pose first, then pitch, roll and yaw. Changing
    // the order changes the combined lean.
    m_model->SetLocalRotation(yaw * roll * pitch * m_initialRotation);
}

// Only SetUpFormulaCar fills the camera handle, so this is false for every other car.
bool PlayerCarTrackView::IsInCockpitView() const {
    return m_cockpitCamera && m_cockpitCamera->IsFirstPerson();
}

// Pitch is left out because TurnModel sets its direction from the slope.
void PlayerCarTrackView::SetTurningDirection(float p_direction) {
    m_yawRotationHelper.SetTurningDirection(p_direction);
    m_rollRotationHelper.SetTurningDirection(p_direction);
}

// A call made during a pause is dropped, not stored, so the lights keep the state they had. A
// formula car's own lights follow in either view, while the ordinary brake light is left alone in
// the cockpit.
void PlayerCarTrackView::SetBrakeLightOn(bool p_on) {
    if (TimeManager::isPaused()) {
        return;
    }
    if (m_formulaCar) {
        m_formulaCar->SetBreakLightsValue(p_on);
    }
    if (!IsInCockpitView()) {
        ShowBrakeLight(p_on);
    }
}

// Inactive children are included, so a part that is switched on later does not bring an enabled
// collider with it.
void PlayerCarTrackView::DisableColliders() {
    for (const auto& collider : GetObject().GetAllInChildren<engine::Collider>(engine::Search::IncludeInactive)) {
        collider->SetEnabled(false);
    }
}

// The effect for the view is chosen even while the rain is off, so that a later SetRainActive
// shows the right one. If it rains in first person, the first-person effect is on and the other
// off; if it is dry, both are off. Either effect may be missing.
void PlayerCarTrackView::SetRainByViewMode(bool p_isFirstPerson) {
    if (!StaticData::Marvek::RaceIsOnRainEnvironment) {
        return;
    }
    m_currentRain = p_isFirstPerson ? m_rainFirstPerson : m_rainThirdPerson;
    for (const engine::Handle<engine::Object>& rain : {m_rainFirstPerson, m_rainThirdPerson}) {
        if (rain) {
            rain->SetActive(m_rainIsOn && rain == m_currentRain);
        }
    }
}

// Before SetRainByViewMode has chosen an effect, this changes just the flag and the sound; the
// effect then appears when the view is chosen.
void PlayerCarTrackView::SetRainActive(bool p_enable) {
    if (!StaticData::Marvek::RaceIsOnRainEnvironment) {
        return;
    }
    m_rainIsOn = p_enable;
    if (m_currentRain) {
        m_currentRain->SetActive(p_enable);
    }
    IWeatherEventHandler& sound = *GxApplication::Instance()->RainSound();
    if (p_enable) {
        sound.StartRain(kRainSoundFadeSeconds);
    } else {
        sound.StopRain(0.0f);
    }
}

}  // namespace velmora
