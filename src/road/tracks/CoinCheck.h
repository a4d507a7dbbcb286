#pragma once

namespace engine {
class CheckReport;
class Scene;
}  // namespace engine

namespace velmora {

/// For velmora-check: a race's scene places as many coins as a pro score asks for, and its laps are enough to collect
/// them all.
void CheckCoinsOfRace(const engine::Scene& p_scene, engine::CheckReport& p_report);

}  // namespace velmora
