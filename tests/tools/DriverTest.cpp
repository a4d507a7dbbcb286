/*
 * Checks the drive language that other tests rely on: a faulty line has to throw, and `race` has
 * to select the mode and car that belong to the race.
 */
#include "progression/StaticData.h"
#include "progression/modes/GameMode.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, ALineThatMakesNoSenseFailsInsteadOfDoingNothing) {
    Launch();
    // Covers unknown commands, missing or extra words, numbers out of range, and names or texts
    // that match nothing.
    for (const char* line : {"jump", "wait", "wait soon", "wait -1", "wait nan", "tilt inf", "monkey -5", "key Nokey",
                             "key A sideways", "key A down twice", "pad z", "click \"NOT ON SCREEN\"",
                             "until scene map 0.1", "autopilot reckless", "race nowhere"}) {
        EXPECT_THROW(Drive(line), std::runtime_error) << line;
    }
    // The counterpart, which must not throw: the key's name itself contains a space.
    Drive("key Left Shift down  # a name of two words");
}

TEST_F(DriverTest, ARaceOfAnAddOnCampaignIsRacedInItsModeAndItsCupsCar) {
    Launch();
    const struct {
        const char* race;
        GameModeType mode;
        const char* car;
    } cases[]{{"lumbrae_09_lumbrae_rain", GameModeType::Lumbrae, "lumbrae"},
              {"ostrel_02_dust_devil", GameModeType::QuellinDLC, "dunehawk"},
              {"san_francisco_01", GameModeType::WorldTour, "cruiser"}};
    // All cases share one launch, so a mode or car left over from the race before would show.
    for (const auto& each : cases) {
        Drive(fmt::format("race {}\nuntil race grid", each.race));
        EXPECT_EQ(StaticData::SelectedGameMode(), each.mode) << each.race;
        EXPECT_EQ(StaticData::CarId, each.car) << each.race;
    }
}

}  // namespace
}  // namespace velmora
