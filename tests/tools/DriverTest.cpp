#include "support/GameTest.h"

namespace velmora {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, ALineThatMakesNoSenseFailsInsteadOfDoingNothing) {
    Launch();
    for (const char* line : {"jump", "wait", "wait soon", "wait -1", "wait nan", "tilt inf", "monkey -5", "key Nokey",
                             "key A sideways", "key A down twice", "pad z", "click \"NOT ON SCREEN\"",
                             "until scene map 0.1", "autopilot reckless", "race nowhere"}) {
        EXPECT_THROW(Drive(line), std::runtime_error) << line;
    }
    Drive("key Left Shift down  # a name of two words");
}

}  // namespace
}  // namespace velmora
