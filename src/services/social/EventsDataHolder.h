#pragma once

#include <string>
#include <string_view>

/// The platform's ids of the statistics events. A game id that has no event gives an empty text.
namespace velmora::EventsDataHolder {

std::string GetRacedWithCarEventID(std::string_view p_carId);
std::string GetUnlockedCarEventID(std::string_view p_carId);
std::string GetInstalledUpgradeEventID(std::string_view p_upgradeId);
std::string GetUnlockedCupEventID(std::string_view p_cupId);
std::string GetStartedRaceEventID(std::string_view p_raceId);
std::string GetFinishedRaceEventID(std::string_view p_raceId);
/// Places 1 to 5 have an id each, and all others share one.
std::string GetFinishedRaceInPositionEventID(int p_position);

constexpr std::string_view GetOutOfFuelEventID() {
    return "out_of_fuel";
}
constexpr std::string_view GetQuitDuringRaceEventID() {
    return "quit_during_race";
}
constexpr std::string_view GetRetryDuringRaceEventID() {
    return "retry_during_race";
}
constexpr std::string_view GetNextPressedEventID() {
    return "next_pressed";
}
constexpr std::string_view GetRetryPressedEventID() {
    return "retry_pressed";
}
constexpr std::string_view GetBackToMapPressedEventID() {
    return "back_to_map_pressed";
}
constexpr std::string_view GetIncreased100PointsEventID() {
    return "increased_100_points";
}

}  // namespace velmora::EventsDataHolder
