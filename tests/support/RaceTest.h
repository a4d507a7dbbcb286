#pragma once

#include <string_view>

#include "core/roots/GxApplication.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/cars/PlayerCar.h"
#include "support/GameTest.h"

namespace velmora {

class EnemyCar;

/// The whole game, loaded into a race.
class RaceTest : public GameTest {
protected:
    static constexpr std::string_view kRace = "san_francisco_01";

    /// Waits on the grid, where the tuning can still be changed. Launches the game if it is not running yet.
    void LoadRace(std::string_view p_raceId = kRace);
    /// As `LoadRace`, up to the end of the countdown.
    void StartRace(std::string_view p_raceId = kRace);
    /// Replaces the field by this many slow rivals that hold their lanes. Call it before the race loads.
    void UseRivals(int p_count);
    /// Moves the player over the line of the last lap, without passing anybody's place in the order.
    void SkipToFinish();

    static GameManager& Game() { return *GxApplication::Instance()->Game(); }
    static GlobalConfiguration& Configuration() { return *GxApplication::Instance()->Configuration(); }
    static PlayerCar& Player() { return *Game().GetPlayerCar(); }
    static EnemyCar& Rival(int p_gridSlot);
};

}  // namespace velmora
