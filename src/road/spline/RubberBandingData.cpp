/*
 * Reads and prints the points of the expected race position, and names the asset fields of the
 * rubber banding settings.
 */
#include "road/spline/RubberBandingData.h"

#include "engine/scene/Schema.h"

namespace velmora {

KeyRacePositionPoint KeyRacePositionPoint::FromNode(const engine::Node& p_node) {
    const engine::Vec2 pair = p_node.AsVec2();
    // Share first, then place, in the order the members are declared: [0.25, 4.5] expects the
    // player between fourth and fifth a quarter into the race. The defaulted comparison follows
    // that order too, so points sort by share.
    return {pair.x, pair.y};
}

std::string KeyRacePositionPoint::ToString() const {
    // Prints the place first, the reverse of the order in content: a place of 4.5 at 0.25 gives
    // [Pos: 4.5 @ 0.25].
    return fmt::format("[Pos: {} @ {}]", ExpectedPosition, RacePercentage);
}

void RubberBandingData::Describe(engine::Schema<RubberBandingData>& p_schema) {
    using Self = RubberBandingData;
    p_schema.Field("reference_speed_factor", &Self::ReferenceSpeedFactor);
    p_schema.Field("actual_speed_factor", &Self::ActualSpeedFactor);
    p_schema.Field("activate_position_rubber_band", &Self::ActivatePositionRubberBand);
    p_schema.Field("buff_factor_by_position", &Self::BuffFactorByPosition);
    p_schema.Field("min_speed_factor", &Self::MinSpeedFactor);
    p_schema.Field("max_speed_factor", &Self::MaxSpeedFactor);
    p_schema.Field("rubber_band_positions", &Self::RubberBandPositions);
    p_schema.Field("activate_average_speed_rubber_band", &Self::ActivateAverageSpeedRubberBand);
    p_schema.Field("min_enemy_speed_factor", &Self::MinEnemySpeedFactor);
    p_schema.Field("min_player_speed_factor", &Self::MinPlayerSpeedFactor);
}

void SplineBanding::Describe(engine::Schema<SplineBanding>& p_schema) {
    p_schema.Field("banding_data", &SplineBanding::m_bandingData);
}

}  // namespace velmora
