#include <cstdlib>
#include <fstream>
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

/// The game keeps process-wide state, so each run is a process of its own.
class DeterminismTest : public engine::EngineTest {
protected:
    /// What `state` prints at every step of a race's crowded first seconds, and then at the results.
    std::string Play(int p_seed) {
        const std::filesystem::path script = TempFolder() / "race.drive";
        std::ofstream lines(script);
        lines << "race san_francisco_01\nautopilot casual\nuntil race racing\n";
        for (int step = 0; step < 20 * engine::kStepsPerSecond; ++step) {
            lines << "wait 0.016\nstate\n";
        }
        lines << "until race results 200\nstate\n";
        lines.close();

        const std::filesystem::path tool =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora-drive";
        const std::filesystem::path output = TempFolder() / "states.json";
        const std::string command =
            fmt::format("'{}' --seed {} '{}' > '{}'", tool.string(), p_seed, script.string(), output.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return engine::ReadFile(output).value_or("");
    }
};

TEST_F(DeterminismTest, OneSeedAndOneInputGiveOneRaceStepForStep) {
    const std::string race = Play(7);
    EXPECT_THAT(race, testing::HasSubstr(R"("state":"results")"));
    EXPECT_TRUE(Play(7) == race);
    EXPECT_FALSE(Play(8) == race);
}

}  // namespace
}  // namespace velmora
