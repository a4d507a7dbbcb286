/*
 * Describes a rival's driving settings to the schema, tying each member to its snake_case field
 * name. No field is marked required or positive, so the ranges given in the header are not
 * enforced here. The fields follow the header's order, grouped by behaviour.
 */
#include "progression/tuning/EnemyDriverData.h"

#include "engine/scene/Schema.h"

namespace velmora {

void EnemyDriverData::Describe(engine::Schema<EnemyDriverData>& p_schema) {
    p_schema.Field("avoid_collision_when_passing", &EnemyDriverData::AvoidCollisionWhenPassing);
    p_schema.Field("factor_when_passing", &EnemyDriverData::FactorWhenPassing);
    // The default interval runs from 0 to 0. An open interval with equal ends holds no distance,
    // so passing needs a real range from the data. The same goes for the blocking and slowing
    // ranges below.
    p_schema.Field("distance_offset_to_try_and_pass", &EnemyDriverData::DistanceOffsetToTryAndPass);
    p_schema.Field("player_max_speed_factor_to_always_pass", &EnemyDriverData::PlayerMaxSpeedFactorToAlwaysPass);
    p_schema.Field("hover_over_track", &EnemyDriverData::HoverOverTrack);
    p_schema.Field("hover_speed", &EnemyDriverData::HoverSpeed);
    p_schema.Field("hover_curve", &EnemyDriverData::HoverCurve);
    p_schema.Field("factor_when_hovering", &EnemyDriverData::FactorWhenHovering);
    p_schema.Field("try_to_block_player", &EnemyDriverData::TryToBlockPlayer);
    p_schema.Field("block_within_distance", &EnemyDriverData::BlockWithinDistance);
    p_schema.Field("factor_when_blocking", &EnemyDriverData::FactorWhenBlocking);
    p_schema.Field("deaccelerate_when_near_player", &EnemyDriverData::DeaccelerateWhenNearPlayer);
    p_schema.Field("player_offset_to_deaccelerate", &EnemyDriverData::PlayerOffsetToDeaccelerate);
    p_schema.Field("deacceleration_factor", &EnemyDriverData::DeaccelerationFactor);
    p_schema.Field("number_of_lane_blocks", &EnemyDriverData::NumberOfLaneBlocks);
    p_schema.Field("time_between_lane_blocks", &EnemyDriverData::TimeBetweenLaneBlocks);
    // With the default of 5 to 20, a distance of 12 is inside, while exactly 5 or 20 is outside.
    p_schema.Field("distance_to_block_lane", &EnemyDriverData::DistanceToBlockLane);
    p_schema.Field("lane_block_factor", &EnemyDriverData::LaneBlockFactor);
    // The default is 0, so the nitro time and distance below matter only once the data grants some
    // uses.
    p_schema.Field("number_of_nitros", &EnemyDriverData::NumberOfNitros);
    p_schema.Field("time_before_first_nitro", &EnemyDriverData::TimeBeforeFirstNitro);
    p_schema.Field("distance_to_nitro", &EnemyDriverData::DistanceToNitro);
    p_schema.Field("activate_track_balance", &EnemyDriverData::ActivateTrackBalance);
    p_schema.Field("track_balance_distance", &EnemyDriverData::TrackBalanceDistance);
    p_schema.Field("track_balance_buff_factor", &EnemyDriverData::TrackBalanceBuffFactor);
    p_schema.Field("activate_lap_balance", &EnemyDriverData::ActivateLapBalance);
    p_schema.Field("balanced_lap_count", &EnemyDriverData::BalancedLapCount);
    // Defaults to 0, as does the lap count, so switching the lap balance on is not enough: both
    // need values to have an effect.
    p_schema.Field("lap_balance_buff_factor", &EnemyDriverData::LapBalanceBuffFactor);
}

}  // namespace velmora
