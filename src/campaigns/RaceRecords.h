#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progression/items/PlayerItems.h"

/// The campaigns' lists of race records, in which a record's `ItemId` is the race's own id.
namespace velmora::RaceRecords {

using List = std::vector<std::shared_ptr<PlayerRace>>;

/// The worst place there is; a record beyond it was never finished.
inline constexpr int kLastPlace = 20;

/// Null when there is none.
std::shared_ptr<PlayerRace> Find(const List& p_records, std::string_view p_raceId);
/// Appends a never-finished record when there is none.
std::shared_ptr<PlayerRace> FindOrAdd(List& p_records, const std::string& p_raceId);
/// As `FindOrAdd`, and keeps the better place, the more coins and the better time. A time of 0 is none.
std::shared_ptr<PlayerRace> KeepBest(List& p_records, const std::string& p_raceId, int p_position, int p_coins,
                                     double p_time);

/// False for null.
bool IsPlacedWithin(const std::shared_ptr<PlayerRace>& p_record, int p_place);
/// Whether the race is the list's first, or the one before it was finished in that place or better.
bool FollowsPlaceWithin(const List& p_records, std::string_view p_raceId, int p_place);

}  // namespace velmora::RaceRecords
