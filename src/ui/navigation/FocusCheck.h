#pragma once

namespace engine {
class CheckReport;
class Scene;
}  // namespace engine

namespace velmora {

/// For velmora-check: reports each control of the scene that the focus can never get to.
void CheckFocusReach(const engine::Scene& p_scene, engine::CheckReport& p_report);

}  // namespace velmora
