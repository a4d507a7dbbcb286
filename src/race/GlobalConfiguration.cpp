/*
 * Binds the shared race tuning to the names used in scene data, and turns a real speed into the
 * figure that the player sees. Describe ties each text key to one member, and ShownSpeed reads two
 * of those members, the masking switch and its factor. The result of ShownSpeed is for display:
 * while masking is on it is not the car's true speed.
 */
#include "race/GlobalConfiguration.h"

#include "engine/scene/Schema.h"

namespace velmora {

// The keys are plain text, so the compiler does not notice when one stops matching the data;
// renaming a member leaves its key alone, and renaming a key means changing the data with it. No
// field is marked as required, and the members declared in this class start from the values in the
// header.
void GlobalConfiguration::Describe(engine::Schema<GlobalConfiguration>& p_schema) {
    p_schema.Field("time_before_race_countdown", &GlobalConfiguration::TimeBeforeRaceCountdown);
    p_schema.Field("car_model_offset", &GlobalConfiguration::CarModelOffset);
    p_schema.Field("additional_player_position_fraction_in_grid",
                   &GlobalConfiguration::AdditionalPlayerPositionFractionInGrid);
    p_schema.Field("run_on_rails", &GlobalConfiguration::RunOnRails);
    p_schema.Field("input_filter_window_duration", &GlobalConfiguration::InputFilterWindowDuration);
    // GameRoadRace::RainHandling hands this to the road together with the rain curve factor; the
    // snow pair travels the same way through SnowHandling.
    p_schema.Field("input_filter_rain_additional_duration", &GlobalConfiguration::InputFilterRainAdditionalDuration);
    p_schema.Field("input_filter_snow_additional_duration", &GlobalConfiguration::InputFilterSnowAdditionalDuration);
    p_schema.Field("tilt_steering_threshold", &GlobalConfiguration::TiltSteeringThreshold);
    p_schema.Field("tilt_drifting_threshold", &GlobalConfiguration::TiltDriftingThreshold);
    p_schema.Field("base_curve_force", &GlobalConfiguration::BaseCurveForce);
    p_schema.Field("rain_additional_curve_factor", &GlobalConfiguration::RainAdditionalCurveFactor);
    p_schema.Field("snow_additional_curve_factor", &GlobalConfiguration::SnowAdditionalCurveFactor);
    p_schema.Field("curve_tolerance", &GlobalConfiguration::CurveTolerance);
    p_schema.Field("speed_masking_factor", &GlobalConfiguration::SpeedMaskingFactor);
    p_schema.Field("activate_speed_masking", &GlobalConfiguration::ActivateSpeedMasking);
    p_schema.Field("collision_debuff_factor", &GlobalConfiguration::CollisionDebuffFactor);
    p_schema.Field("fuel_depletion_rate", &GlobalConfiguration::FuelDepletionRate);
    p_schema.Field("fuel_nitro_depletion_factor", &GlobalConfiguration::FuelNitroDepletionFactor);
    p_schema.Field("fuel_low_threshold", &GlobalConfiguration::FuelLowThreshold);
    p_schema.Field("prop_collision_fuel_loss", &GlobalConfiguration::PropCollisionFuelLoss);
    p_schema.Field("car_collision_fuel_loss", &GlobalConfiguration::CarCollisionFuelLoss);
    p_schema.Field("enemy_activation_delay", &GlobalConfiguration::EnemyActivationDelay);
    p_schema.Field("enemy_curve_tolerance", &GlobalConfiguration::EnemyCurveTolerance);
    p_schema.Field("enemy_turning_speed_factor", &GlobalConfiguration::EnemyTurningSpeedFactor);
    p_schema.Field("no_enemy_cars", &GlobalConfiguration::NoEnemyCars);
    p_schema.Field("show_enemy_debug", &GlobalConfiguration::ShowEnemyDebug);
    p_schema.Field("drift_speed_tolerance_kph", &GlobalConfiguration::DriftSpeedToleranceKPH);
    p_schema.Field("drift_on_tolerance", &GlobalConfiguration::DriftOnTolerance);
    p_schema.Field("drift_on_hard_turn", &GlobalConfiguration::DriftOnHardTurn);
    // The four completion weights are inherited from TourCompletionWeights, so their member
    // pointers belong to that base and Field has to accept them for this class. The spelling
    // "throphies" is part of the key, and data must use it as it stands.
    p_schema.Field("cc_gold_throphies_weight", &GlobalConfiguration::CCGoldThrophiesWeight);
    p_schema.Field("cc_pro_score_weight", &GlobalConfiguration::CCProScoreWeight);
    p_schema.Field("cc_cars_unlocked_weight", &GlobalConfiguration::CCCarsUnlockedWeight);
    p_schema.Field("cc_upgrades_weight", &GlobalConfiguration::CCUpgradesWeight);
    p_schema.Field("retro_yaw_angle_snap", &GlobalConfiguration::RetroYawAngleSnap);
    p_schema.Field("retro_roll_angle_snap", &GlobalConfiguration::RetroRollAngleSnap);
    p_schema.Field("retro_pitch_angle_snap", &GlobalConfiguration::RetroPitchAngleSnap);
    p_schema.Field("drift_rotation_factor", &GlobalConfiguration::DriftRotationFactor);
    p_schema.Field("should_lerp_props", &GlobalConfiguration::ShouldLerpProps);
    p_schema.Field("prop_lerp_curve", &GlobalConfiguration::PropLerpCurve);
}

float ShownSpeed(float p_speed, SpeedConverterUtils::SpeedUnit p_from, SpeedConverterUtils::SpeedUnit p_to,
                 const engine::Handle<GlobalConfiguration>& p_tuning) {
    // Equal units skip the converter, so the speed passes through unchanged.
    const float converted = p_from == p_to ? p_speed : SpeedConverterUtils::ConvertSpeed(p_from, p_to, p_speed);
    // The null check guards both the switch and the factor, so a missing tuning gives the plain
    // converted speed. With the default factor of 0.55, a converted 200 is shown as 110; with
    // masking off it stays 200.
    return p_tuning && p_tuning->ActivateSpeedMasking ? converted * p_tuning->SpeedMaskingFactor : converted;
}

}  // namespace velmora
