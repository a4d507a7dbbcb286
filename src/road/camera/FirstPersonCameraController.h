#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace velmora {

class MarvekF1CarModelComponentHandler;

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

    engine::Handle<MarvekF1CarModelComponentHandler> m_formulaCar;  // empty until the view is set up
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
