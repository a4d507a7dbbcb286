/*
 * Turns the game's own ids into names of statistics events by joining an event name and a game id
 * with a dot. Ids are looked up in the lists here, or in the achievements' list of cups, and one
 * that is not found yields an empty text. The finishing place is the exception: it is a number,
 * and every number gets a name. The functions keep no state and can be called in any order.
 */
#include "services/social/EventsDataHolder.h"

#include <fmt/core.h>

#include "progression/Lists.h"
#include "progression/rules/PlayerItemValidator.h"
#include "services/social/AchievementDataHolder.h"

namespace velmora::EventsDataHolder {

namespace {

// Places past this one fall into the shared event, so raising it creates new event names.
constexpr int kLastPositionWithEvent = 5;

// clang-format off
constexpr std::array<std::string_view, 22> kCarIds{
    "bliss", "cromson_chief", "cruiser", "dustdriver", "dynamite", "elite275", "explorer", "fancy_grey", "fury",
    "ghost", "golden_cruiser", "haze", "infinity", "legend", "loveride", "macchina", "madbot", "royal", "pradell",
    "twilight", "westbound", "zeus"};

// The ids keep their own prefix, so the event for the first one is
// "installed_upgrade.upgrade_turbo".
constexpr std::array<std::string_view, 9> kUpgradeIds{
    "upgrade_turbo", "upgrade_exhaust", "upgrade_engine", "upgrade_differentials", "upgrade_gearbox",
    "upgrade_fuel_system", "upgrade_nitro", "upgrade_suspension", "upgrade_rims_and_tires"};

// The size must match the list: a larger one would leave empty entries at the end, and an empty
// race id would then count as known.
constexpr std::array<std::string_view, 93> kRaceIds{
    "tutorial", "san_francisco_01", "san_francisco_02", "san_francisco_03", "sequoia_national_park_01",
    "sequoia_national_park_02", "los_angeles_01", "los_angeles_02", "los_angeles_03", "death_valley", "atacama_01",
    "atacama_02", "atacama_03", "santiago_01", "santiago_02", "santiago_03", "vilarrica_01", "vilarrica_02",
    "vilarrica_03", "easter_island", "brasilia_01", "brasilia_02", "brasilia_03", "niteroi_01", "niteroi_02",
    "niteroi_03", "salvador_01", "salvador_02", "salvador_03", "diamantina", "cape_town_01", "cape_town_02",
    "cape_town_03", "die_uniegebou_01", "die_uniegebou_02", "die_uniegebou_03", "blyde_river_canyon_01",
    "blyde_river_canyon_02", "madagascar", "meteora_01", "meteora_02", "meteora_03", "acropolis_01", "acropolis_02",
    "acropolis_03", "santorini_01", "santorini_02", "santorini_03", "bay_of_kotor", "videy_01", "videy_02",
    "reykjavik_01", "reykjavik_02", "reykjavik_03", "eyjafjallajokull_01", "eyjafjallajokull_02",
    "gullfoss_waterfall", "abu_dhabi_01", "abu_dhabi_02", "palm_island_01", "palm_island_02", "dubai_01",
    "dubai_02", "dubai_03", "anantara_qasr", "amritsar_golden_temple_01", "amritsar_golden_temple_02",
    "taj_mahal_01", "taj_mahal_02", "taj_mahal_03", "varanasi_01", "varanasi_02", "varanasi_03",
    "valley_of_flowers", "brighton_beach_01", "brighton_beach_02", "brighton_beach_03", "uluru_01", "uluru_02",
    "sydney_01", "sydney_02", "sydney_03", "french_polynesia", "molokoni_01", "molokoni_02", "honolulu_01",
    "honolulu_02", "honolulu_03", "kilauea_01", "kilauea_02", "kilauea_03", "kauai_napali_coast",
    "ev_chinese_new_year"};
// clang-format on

template <class Ids>
std::string EventId(std::string_view p_event, const Ids& p_knownIds, std::string_view p_gameId) {
    // "raced_with_car" with "zeus" gives "raced_with_car.zeus"; an id missing from the list gives
    // an empty text.
    return Lists::Contains(p_knownIds, p_gameId) ? fmt::format("{}.{}", p_event, p_gameId) : std::string();
}

}  // namespace

std::string GetRacedWithCarEventID(std::string_view p_carId) {
    return EventId("raced_with_car", kCarIds, p_carId);
}

std::string GetUnlockedCarEventID(std::string_view p_carId) {
    // The starter car is ruled out before the lookup, whether or not kCarIds holds it. Racing with
    // it is not ruled out above.
    return p_carId == PlayerItemValidator::kStarterCarId ? std::string() : EventId("unlocked_car", kCarIds, p_carId);
}

std::string GetInstalledUpgradeEventID(std::string_view p_upgradeId) {
    return EventId("installed_upgrade", kUpgradeIds, p_upgradeId);
}

std::string GetUnlockedCupEventID(std::string_view p_cupId) {
    using AchievementDataHolder::kCupIds;
    // The first cup is excluded by its place in the list, so putting another cup in front moves
    // the exclusion to that one.
    return p_cupId == kCupIds.front() ? std::string() : EventId("unlocked_cup", kCupIds, p_cupId);
}

std::string GetStartedRaceEventID(std::string_view p_raceId) {
    return EventId("started_race", kRaceIds, p_raceId);
}

std::string GetFinishedRaceEventID(std::string_view p_raceId) {
    return EventId("finished_race", kRaceIds, p_raceId);
}

std::string GetFinishedRaceInPositionEventID(int p_position) {
    // Both ends are checked: 5 gives "finished_in_position.5", while 6, 0 and negative places give
    // "finished_in_position.other".
    const bool hasOwnEvent = p_position >= 1 && p_position <= kLastPositionWithEvent;
    return hasOwnEvent ? fmt::format("finished_in_position.{}", p_position) : "finished_in_position.other";
}

}  // namespace velmora::EventsDataHolder
