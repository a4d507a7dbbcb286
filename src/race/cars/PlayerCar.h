#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "race/cars/BaseCar.h"
#include "race/cars/CarFuelTank.h"
#include "race/cars/SteeringFilter.h"
#include "race/engines/GearBox.h"
#include "race/engines/RPMHelper.h"

namespace engine {
class AudioClip;
}

namespace velmora {

class CarShaderEffects;
class PlayerCarTrackView;
class PropCollidable;

/// The player's car: input, the push of corners, drifts, fuel, gears, pickups and its own reactions to hits.
class PlayerCar : public BaseCar {
public:
    /// What the driver campaign's marks count in each lap.
    struct LapCounts {
        int FuelCollectedInCurrentLap = 0;
        int NitrosCollectedInLap = 0;
        int NitrosUsedInLap = 0;
    };

    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    explicit PlayerCar(engine::Handle<CurvePosition> p_evaluator);

    /// A hit with a rival.
    engine::Event<> OnCarCollision;
    /// Any hit, with its strength in shown km/h.
    engine::Event<float> onCollision;
    /// The pickups raise these three.
    engine::Event<> OnCoinCollect;
    engine::Event<> OnFuelCollect;
    engine::Event<> OnNitroCollect;
    engine::Event<> OnFirstPerson;

    void SetBaseData(const CarData& p_data) override;
    void SetCarModel(std::shared_ptr<CarModel> p_model) override;
    void InitializeEngine() override;
    /// Without data, the car keeps what it has.
    void SetNitroData(std::shared_ptr<NitroEngineData> p_data);
    void SetSlopeData(std::shared_ptr<SlopeEngineData> p_data);
    void SetupSpecialShader(engine::Handle<CarShaderEffects> p_effects) { m_shaderSpecialEffect = p_effects; }

    /// The car only holds these, for its engine's sound.
    void SetMotorData(Clips p_sounds, float p_minMotorPitch, float p_maxMotorPitch, engine::MixerGroup p_group);
    const Clips& MotorSounds() const { return m_motorSounds; }
    float MinMotorPitch() const { return m_minMotorPitch; }
    float MaxMotorPitch() const { return m_maxMotorPitch; }
    const engine::MixerGroup& EngineAudioMixerGroup() const { return m_engineAudioMixerGroup; }

    void Update() override;
    /// The view calls this late in each step.
    void UpdateHUDValues();

    bool IsPlayer() const override { return true; }
    float CurrentTravelled() const override;
    float GetTrackSlopeAngle() const override;
    float GetCurrentCurveLateralForce() const override { return m_lastCurveLateralForce; }
    /// The change of slope under the car, in degrees.
    float GetSlopeDifference() const;
    /// Minus the corner's angle in degrees; 0 on a straight.
    float LastCurvature() const { return m_lastCurvature; }
    bool IsAboveDriftSpeedTolerance() const;
    engine::Handle<PlayerCarTrackView> PlayerView() const;

    /// These two throw before `SetCarModel`.
    CarFuelTank& FuelTank() { return m_fuelTank.value(); }
    GearBox& GetGearBox() { return m_gearBox.value(); }
    float NormalizedRPM() const { return m_gearBox ? m_gearBox->NormalizedRPM() : 0.0f; }
    float GetPlayerRPM() { return m_gearBox ? m_rpmHelper.GetRPM() : 0.0f; }

    void DoNitro() override;
    void DoFirstPerson();
    void GetFuelPickup();
    void GetNitroPickup();
    void TutorialSetLowFuel() { FuelTank().TutorialLowFuel(); }
    void DisableColliders();
    /// The HUD's two force-offset buttons end here, and do nothing.
    void ForceOffset(bool /*p_forceOffpress*/) {}
    bool ForceOffpress() const { return false; }
    /// Answers the counts, and starts them again.
    LapCounts TakeLapCounts() { return std::exchange(m_lapCounts, {}); }

protected:
    void OnActivation() override;
    void OnTireChanged(bool p_insideCurb, bool p_insideDirt) override;
    float DriftTimeTolerance() const override;

    void TreatCollision(Collidable& p_other) override;
    void TreatCollisionStay(Collidable& p_other) override;
    void TreatCollisionExit(Collidable& p_other) override;
    void DoFrontCollision(CarCollidable& p_other, float p_speedDifference) override;
    void DoLateralCollision(CarCollidable& p_other, float p_sign) override;

private:
    void HandleInputs();
    void Steer(float p_input);
    float ProcessAxisInput(float p_frameInput);
    void HandleCurveForce();
    float GetCurrentCurveForce() const;
    void UpdateDrift();
    void UpdateShakes();
    bool HasFreeBoost() const;
    /// These answer the strength of the hit.
    float HitProp(const PropCollidable& p_prop);
    float HitCar(CarCollidable& p_rival);
    void HandleOutOfFuel();
    void CountNitroCollectInLap();
    void OnResultsShown();

    std::optional<CarFuelTank> m_fuelTank;
    std::optional<GearBox> m_gearBox;
    RPMHelper m_rpmHelper{*this};
    SteeringFilter m_steeringFilter;
    engine::Handle<CarShaderEffects> m_shaderSpecialEffect;
    LapCounts m_lapCounts;

    Clips m_motorSounds;
    float m_minMotorPitch = 1.0f;
    float m_maxMotorPitch = 1.0f;
    engine::MixerGroup m_engineAudioMixerGroup;

    float m_curveForce = 0.0f;
    float m_lastCurvature = 0.0f;
    float m_lastCurveLateralForce = 0.0f;  // metres in the last step
    float m_lastPlayerInput = 0.0f;
    float m_maxInputForce = 0.0f;  // the metres that the unfiltered input would have moved the car
    bool m_lastDriftState = false;
    bool m_hasHighSpeed = false;
    bool m_isOnDirt = false;
    bool m_afterResults = false;
};

}  // namespace velmora
