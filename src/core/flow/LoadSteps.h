#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace velmora {

struct Race;

/// What each kind of load does behind the loading screen. A step that cannot be done throws.
namespace LoadSteps {

/// How long a load waits for anything before it gives up, in seconds of engine time.
inline constexpr float kPatienceSeconds = 20.0f;

/// The first scene alone, and the others added to it.
engine::Routine LoadScenes(std::vector<std::string> p_sceneNames);

/// The race's own scene and "game", until the cars are on the grid.
engine::Routine LoadRace(std::shared_ptr<Race> p_race);

/// The map, with the cards of this race open.
engine::Routine LoadMapWithRace(std::shared_ptr<Race> p_race);

/// The credits, over an endless drive through one of the player's races.
engine::Routine LoadCredits();

}  // namespace LoadSteps
}  // namespace velmora
