/*
 * Switches a formula car between its cockpit camera and the third-person camera; in other game
 * modes it merely turns the cockpit camera's object off. A delayed routine subscribes to the race,
 * finds the car and applies the first view. After that, the race's toggle event and the driver's
 * stored choice, polled in Update, both lead through ToggleFirstPersonCamera to ApplyView. When
 * the race finishes, the view returns outside and the stored choice stays untouched.
 */
#include "road/camera/FirstPersonCameraController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/modes/GameMode.h"
#include "road/car/RoadRace.h"
#include "road/props/RaceCollectible.h"
#include "road/sky/AnimatedProperties.h"

namespace velmora {

namespace {

constexpr float kSetUpDelay = 2.0f;  // seconds, by which the car has its model

}  // namespace

void FirstPersonCameraController::Describe(engine::Schema<FirstPersonCameraController>& p_schema) {
    using Self = FirstPersonCameraController;
    p_schema.Field("first_person_game_camera", &Self::m_firstPersonGameCamera).Required();
    p_schema.Field("third_person_game_camera", &Self::m_thirdPersonGameCamera).Required();
    p_schema.Field("car_parent", &Self::m_carParent).Required();
    // Left optional, so ApplyView tests this handle before it uses it.
    p_schema.Field("nitro_speed_effect_3rd_person", &Self::m_nitroSpeedEffect3rdPerson);
}

void FirstPersonCameraController::OnStart() {
    m_firstPersonGameCamera->GetObject().SetActive(false);
    if (CurrentGameMode().DrivesFormulaCars()) {
        Start(InitializeAfterDelay());
    }
}

engine::Routine FirstPersonCameraController::InitializeAfterDelay() {
    co_await engine::Seconds(kSetUpDelay);
    const RoadRace& race = *RoadRace::Current();
    m_raceFinished = false;
    race.OnPlayerCockpitToggle().Add(this, &FirstPersonCameraController::ToggleFirstPersonCamera);
    race.OnRaceFinished().Add(this, &FirstPersonCameraController::OnRaceFinished);

    m_formulaCar = m_carParent->GetInChildren<CockpitCar>();
    // The subscriptions already stand at this point, so a toggle can still arrive without a car;
    // ToggleFirstPersonCamera returns early for that case.
    if (!m_formulaCar) {
        co_return;
    }
    m_formulaCar->InitializeFirstPersonCamera(m_firstPersonGameCamera->GetObject(), this);
    if (StaticData::Marvek::RaceIsOnRainEnvironment) {
        m_formulaCar->SetBreakLightsValue(false);
    }
    // Starts in the outside view unless toggled before. A stored choice of the cockpit takes
    // effect later, in Update, once the countdown has started.
    ApplyView();
}

void FirstPersonCameraController::Update() {
    if (!m_formulaCar || m_raceFinished || !RoadRace::Current()->HasCountdownStarted()) {
        return;
    }
    if (m_isFirstPerson) {
        m_formulaCar->SetFirstPersonCameraPosition(m_firstPersonGameCamera->GetObject());
    }
    // The driver's choice carries over from an earlier race, so it can differ from the current
    // view. One toggle is enough to match it, and writes the same value back, so the next step
    // finds no difference.
    if (const std::optional<bool> choice = m_formulaCar->DriverInFirstPerson(); choice && *choice != m_isFirstPerson) {
        ToggleFirstPersonCamera();
    }
}

void FirstPersonCameraController::ToggleFirstPersonCamera() {
    if (!m_formulaCar) {
        return;
    }
    m_isFirstPerson = !m_isFirstPerson;
    // After the finish the view changes without being recorded, which keeps the player's choice
    // for the next race.
    if (!m_raceFinished) {
        m_formulaCar->SetDriverInFirstPerson(m_isFirstPerson);
    }
    ApplyView();
    if (const auto scaler = PickupScaler::Current()) {
        scaler->ToggleFirstPersonScale(m_isFirstPerson);
    }
}

void FirstPersonCameraController::ApplyView() {
    m_firstPersonGameCamera->GetObject().SetActive(m_isFirstPerson);
    m_firstPersonGameCamera->SetEnabled(m_isFirstPerson);
    m_thirdPersonGameCamera->SetEnabled(!m_isFirstPerson);
    m_formulaCar->ToggleFirstPersonCamera(m_isFirstPerson);
    if (m_nitroSpeedEffect3rdPerson) {
        m_nitroSpeedEffect3rdPerson->SetActive(!m_isFirstPerson);
    }
}

void FirstPersonCameraController::OnRaceFinished() {
    Unsubscribe();
    // Must be set before the toggle below. Otherwise leaving the cockpit here would be stored as
    // the driver's choice, and Update, seeing the stored choice differ from the view, could switch
    // it back.
    m_raceFinished = true;
    if (m_isFirstPerson) {
        ToggleFirstPersonCamera();
    }
}

void FirstPersonCameraController::Unsubscribe() {
    const auto race = RoadRace::Current();
    // The race's events may be used only once there is a player's car, and OnDisable can come
    // before that or outside a race.
    if (race && race->PlayerCar()) {
        race->OnPlayerCockpitToggle().RemoveAll(*this);
        race->OnRaceFinished().RemoveAll(*this);
    }
}

void FirstPersonCameraRearview::Describe(engine::Schema<FirstPersonCameraRearview>& p_schema) {
    p_schema.Field("rear_camera", &FirstPersonCameraRearview::m_rearCamera).Required();
}

void FirstPersonCameraRearview::Update() {
    // Copied at each step because the sky's colour can change during the race.
    m_rearCamera->Background = AnimatedBackgroundProperty::SkyColorInFirstPersonRearview;
}

}  // namespace velmora
