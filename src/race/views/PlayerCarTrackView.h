/*
 * Declares the view that ties the player's car to its model, its cockpit camera, its rain and its
 * sound. Setters mostly store a value that the next LateUpdate applies, so calls between two
 * updates overwrite each other and do not add up. The handles start empty and are filled by
 * OnStart, SetController and InitializeModel.
 */
#pragma once

#include <string>

#include "race/views/ICarTrackView.h"
#include "race/views/TurnRotationHelper.h"

namespace velmora {

class CarShaderEffects;
class FirstPersonCameraController;
class IFormulaCarModel;
class IPlayerCarSound;
class PlayerCar;

/// Shows the player's car. It stays at the depth of the road's reference node, and only moves sideways.
class PlayerCarTrackView : public engine::Component, public ICarTrackView {
public:
    static void Describe(engine::Schema<PlayerCarTrackView>& p_schema);

    engine::Handle<BaseCar> Controller() const override;
    void SetController(engine::Handle<BaseCar> p_car) override;
    engine::Object& CarTransform() const override { return GetObject(); }
    void InitializeModel(const engine::Object& p_template) override;
    void SetBrakeLightOn(bool p_on) override;

    // Null as long as SetController has not been given a PlayerCar.
    PlayerCar* GetPlayerCar() const { return m_controller.Get(); }
    /// The name of the car's template, without its folder.
    const std::string& CarModelId() const { return m_carModelId; }
    /// The model's yaw in degrees, from 0 to 360.
    float ModelRotation() const { return m_model->LocalEuler().y; }
    engine::Handle<IPlayerCarSound> Sounds() const { return m_carSound; }
    /// Empty unless the car is a formula car.
    engine::Handle<FirstPersonCameraController> F1FirstPersonCameraController() const { return m_cockpitCamera; }
    bool IsInCockpitView() const override;
    // Reads the model's present rotation, so InitializeModel must have run.
    std::optional<float> ModelYaw() const override { return ModelRotation(); }

    void SetTurningDirection(float p_direction) override;
    void PlayNitroSmoke() override { m_nitroAnimation.SetNitroSmoke(); }
    void SetupSpecialShader(engine::Handle<CarShaderEffects> p_effects) { m_shaderSpecialEffect = p_effects; }
    // Added to the ride height anew in each update; it replaces the previous value.
    void SetVerticalOffset(float p_offset) { m_verticalOffset = p_offset; }
    void DisableColliders();

    /// The driver campaign's rain, which starts and stops along the track.
    void SetRainByViewMode(bool p_isFirstPerson);
    // Sets the flag alone. No effect is shown and no sound starts until another rain call follows.
    void SetMarvekRain() { m_rainIsOn = true; }
    void SetRainActive(bool p_enable);

protected:
    void OnStart() override;

private:
    void LateUpdate() override;

    void SetUpFormulaCar();
    void TurnModel();

    // Yaw, roll and pitch settings, in that order, each used with the helper of its axis.
    TurnRotationData m_turningRotationData;
    TurnRotationData m_bankingRotationData;
    TurnRotationData m_pitchRotationData;
    engine::Handle<engine::Object> m_rainThirdPerson;
    engine::Handle<engine::Object> m_rainFirstPerson;

    engine::Handle<PlayerCar> m_controller;
    engine::Handle<engine::Object> m_attachingPoint;
    engine::Vec3 m_attachmentOffset{0.0f};
    float m_verticalOffset = 0.0f;
    // One helper for each axis, because a helper remembers the rotation it is easing from and
    // cannot be shared.
    TurnRotationHelper m_yawRotationHelper;
    TurnRotationHelper m_rollRotationHelper;
    TurnRotationHelper m_pitchRotationHelper;
    engine::Quat m_initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::string m_carModelId;
    engine::Handle<IPlayerCarSound> m_carSound;
    engine::Handle<CarShaderEffects> m_shaderSpecialEffect;
    // Empty for any other car, and so it also serves as the test for a formula car.
    engine::Handle<IFormulaCarModel> m_formulaCar;
    engine::Handle<FirstPersonCameraController> m_cockpitCamera;
    // One of the two rain effects above; empty until the view mode is first set during a rain
    // race.
    engine::Handle<engine::Object> m_currentRain;
    bool m_rainIsOn = false;
};

}  // namespace velmora
