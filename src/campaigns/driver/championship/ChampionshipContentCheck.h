#pragma once

namespace engine {
class CheckReport;
class Scene;
}  // namespace engine

namespace velmora {

struct MarvekChampionshipPilotDataList;

/// The teams, names, helmets and car-unlock triggers that a championship draws from.
void CheckChampionshipPilots(const MarvekChampionshipPilotDataList& p_pilots, engine::CheckReport& p_report);

/// The races drawn for each difficulty, and the weather of each place in a season.
void CheckChampionshipSeasons(engine::CheckReport& p_report);

/// A driver-campaign race swaps in the field of the career or of the difficulty, and the season's weather.
void CheckChampionshipRaceScene(const engine::Scene& p_scene, engine::CheckReport& p_report);

}  // namespace velmora
