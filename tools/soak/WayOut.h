#pragma once

#include <string>

#include "engine/base/Random.h"

namespace velmora::soak {

class HeadlessGame;

/// What a player has at hand. `Keys` are the remote's, which a keyboard has too.
enum class Controller { Keys, Gamepad, Pointer };

/// A short name for what is on the screen: "map CitySelection", "race results", "challenge PauseMenu".
std::string NamePlace();

/// Gets to the main menu and on to any other screen, with nothing but this controller, by trying what a player would.
/// Throws a `Finding` when it can't.
void FindWayOut(HeadlessGame& p_game, Controller p_controller, engine::Random& p_random);

}  // namespace velmora::soak
