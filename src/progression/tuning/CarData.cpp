/*
 * Describes the car tuning records to the engine's schema, tying each member to a snake_case field
 * name. Each Describe fills only the schema it is given and touches no record, so the values in
 * the header remain the defaults. The ramp-up times are marked positive in every record that has
 * one, as are a car's top speed and tank. TerrainFrictionData adds no Describe, so the name
 * resolves to the one it inherits from FrictionDebuffData.
 */
#include "progression/tuning/CarData.h"

#include "engine/scene/Schema.h"

namespace velmora {

void CarData::Describe(engine::Schema<CarData>& p_schema) {
    p_schema.Field("max_speed_in_kph", &CarData::MaxSpeedInKPH).Positive();
    // The sibling records mark their ramp times positive too; zero is not a positive number, so an
    // instant ramp needs a very small value instead.
    p_schema.Field("zero_to_max_speed_in_seconds", &CarData::ZeroToMaxSpeedInSeconds).Positive();
    p_schema.Field("max_fuel", &CarData::MaxFuel).Positive();
    p_schema.Field("steering_accel_factor", &CarData::SteeringAccelFactor);
    // Left without a positive mark, as the default is 0.
    p_schema.Field("drifting_accel_factor", &CarData::DriftingAccelFactor);
    p_schema.Field("gear_curve", &CarData::GearCurve);
    p_schema.Field("braking_speed_threshold", &CarData::BrakingSpeedThreshold);
    p_schema.Field("braking_force", &CarData::BrakingForce);
    p_schema.Field("lesser_braking_force", &CarData::LesserBrakingForce);
    p_schema.Field("rpm_curve", &CarData::RPMCurve);
    p_schema.Field("turning_curve", &CarData::TurningCurve);
    p_schema.Field("speed_threshold", &CarData::SpeedThreshold);
    p_schema.Field("turning_strength", &CarData::TurningStrength);
    p_schema.Field("relative_curve_force", &CarData::RelativeCurveForce);
    p_schema.Field("boost_multiplier_on_collision_from_the_back", &CarData::BoostMultiplierOnCollisionFromTheBack);
    p_schema.Field("group_name", &CarData::GroupName);
    p_schema.Field("car_id", &CarData::CarId);
    p_schema.Field("group_color", &CarData::GroupColor);
}

void CollisionData::Describe(engine::Schema<CollisionData>& p_schema) {
    p_schema.Field("speed_boost", &CollisionData::SpeedBoost);
    p_schema.Field("speed_loss", &CollisionData::SpeedLoss);
    p_schema.Field("lateral_force", &CollisionData::LateralForce);
    p_schema.Field("lateral_speed_loss", &CollisionData::LateralSpeedLoss);
    p_schema.Field("speed_difference_factor", &CollisionData::SpeedDifferenceFactor);
}

void FrictionDebuffData::Describe(engine::Schema<FrictionDebuffData>& p_schema) {
    p_schema.Field("max_speed_debuff_in_kph", &FrictionDebuffData::MaxSpeedDebuffInKPH);
    p_schema.Field("zero_to_max_debuff_in_seconds", &FrictionDebuffData::ZeroToMaxDebuffInSeconds).Positive();
    p_schema.Field("acceleration_curve", &FrictionDebuffData::AccelerationCurve);
    p_schema.Field("stabilization_speed", &FrictionDebuffData::StabilizationSpeed);
}

void DriftFrictionData::Describe(engine::Schema<DriftFrictionData>& p_schema) {
    // Brings in the four shared fields, so a field added to FrictionDebuffData has to be described
    // only there.
    p_schema.Base<FrictionDebuffData>();
    // Unlike the ramp time it has no positive mark: a delay of 0 is a meaningful value.
    p_schema.Field("debuff_delay", &DriftFrictionData::DebuffDelay);
}

void NitroEngineData::Describe(engine::Schema<NitroEngineData>& p_schema) {
    p_schema.Field("number_of_uses", &NitroEngineData::NumberOfUses);
    p_schema.Field("nitro_duration", &NitroEngineData::NitroDuration);
    p_schema.Field("max_speed_buff_in_kph", &NitroEngineData::MaxSpeedBuffInKPH);
    p_schema.Field("max_speed_while_using_boost", &NitroEngineData::MaxSpeedWhileUsingBoost);
    p_schema.Field("zero_to_max_buff_in_seconds", &NitroEngineData::ZeroToMaxBuffInSeconds).Positive();
    p_schema.Field("acceleration_curve", &NitroEngineData::AccelerationCurve);
    p_schema.Field("stabilization_speed", &NitroEngineData::StabilizationSpeed);
}

void SlopeEngineData::Describe(engine::Schema<SlopeEngineData>& p_schema) {
    p_schema.Field("max_speed_downhill_kph", &SlopeEngineData::MaxSpeedDownhillKPH);
    // This speed is signed: the default is -25, against +25 downhill, so a positive mark would
    // refuse the default itself.
    p_schema.Field("max_speed_uphill_kph", &SlopeEngineData::MaxSpeedUphillKPH);
    p_schema.Field("time_until_max_speed", &SlopeEngineData::TimeUntilMaxSpeed).Positive();
    p_schema.Field("brake_force", &SlopeEngineData::BrakeForce);
    p_schema.Field("acceleration_curve", &SlopeEngineData::AccelerationCurve);
}

}  // namespace velmora
