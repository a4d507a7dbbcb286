#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace velmora {

class FirstPersonCameraController;

/// A model of a car that the camera can sit in, as the driver campaign's formula cars are: the controller below hands
/// it the cockpit camera, and it shows its cockpit or its outside.
class CockpitCar {
public:
    virtual ~CockpitCar() = default;

    /// Takes the camera onto the driver's seat. The car asks the controller which view is on.
    virtual void InitializeFirstPersonCamera(engine::Object& p_camera,
                                             engine::Handle<FirstPersonCameraController> p_controller) = 0;
    virtual void ToggleFirstPersonCamera(bool p_isFirstPerson) = 0;
    /// Keeps the camera at the cockpit's depth.
    virtual void SetFirstPersonCameraPosition(engine::Object& p_camera) const = 0;
    virtual void SetBreakLightsValue(bool p_value) = 0;
    /// Whether the player's driver sits in the cockpit, which carries over between races; none without a driver.
    virtual std::optional<bool> DriverInFirstPerson() const = 0;
    /// Does nothing without a driver.
    virtual void SetDriverInFirstPerson(bool p_inFirstPerson) = 0;
};

/// The cockpit view of the driver campaign's formula cars. In any other race it only keeps its camera off.
class FirstPersonCameraController : public engine::Component {
public:
    static void Describe(engine::Schema<FirstPersonCameraController>& p_schema);

    void ToggleFirstPersonCamera();
    bool IsFirstPerson() const { return m_isFirstPerson; }

private:
    void OnStart() override;
    void OnDisable() override { Unsubscribe(); }
    void Update() override;
    engine::Routine InitializeAfterDelay();
    void ApplyView();
    void OnRaceFinished();
    void Unsubscribe();

    engine::Handle<engine::Camera> m_firstPersonGameCamera;
    engine::Handle<engine::Camera> m_thirdPersonGameCamera;
    engine::Handle<engine::Object> m_carParent;
    engine::Handle<engine::Object> m_nitroSpeedEffect3rdPerson;

    engine::Handle<CockpitCar> m_formulaCar;  // empty until the view is set up
    bool m_isFirstPerson = false;
    bool m_raceFinished = false;
};

/// Clears the rear-view mirror's camera to the colour of the sky.
class FirstPersonCameraRearview : public engine::Component {
public:
    static void Describe(engine::Schema<FirstPersonCameraRearview>& p_schema);

private:
    void Update() override;

    engine::Handle<engine::Camera> m_rearCamera;
};

}  // namespace velmora
