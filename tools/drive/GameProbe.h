#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// What the drive tool knows of the game, as against the engine.
namespace velmora::drive {

/// Whether this scene is loaded and the load that brought it has ended.
bool IsSceneReady(std::string_view p_name);

/// "grid", "countdown", "racing", "finished" or "results"; empty outside a race and while one loads.
std::string RaceStateName();

/// Whether the profile is there and no load is running, so that a race can be asked for.
bool CanLoadRace();

/// Starts loading a race. An empty car id keeps the selected car. Throws a `ScriptError` for an unknown id.
void LoadRace(const std::string& p_raceId, const std::string& p_carId);

/// What the script line `state` prints.
nlohmann::ordered_json DescribeState();

}  // namespace velmora::drive
