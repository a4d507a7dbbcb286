/*
 * Starts real second processes of the game to check that a data folder serves one copy at a time.
 * The tests cover a refusal that leaves the first copy's files unchanged, a lock that ends with
 * its killed owner, and the screen that explains the refusal. Each child writes its errors to a
 * file, which is read after `Wait` has seen the child end.
 */
#include <fmt/core.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/Game.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/platform/Files.h"
#include "progression/localization/TextLocalization.h"
#include "support/GameTest.h"
#include "support/OtherCopy.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

/// Whether the system lists a lock of this process.
bool HoldsALock(pid_t p_id) {
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        // The spaces around the number keep process 123 from matching an entry of 1234.
        if (line.find("FLOCK") != std::string::npos && line.find(fmt::format(" {} ", p_id)) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class TwoCopiesTest : public GameTest {
protected:
    fs::path Script(std::string_view p_name, std::string_view p_lines) {
        const fs::path path = TempFolder() / p_name;
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before a child reads it.
        std::ofstream(path) << p_lines;
        return path;
    }

    fs::path ErrorsFile() const { return TempFolder() / "errors.txt"; }
    std::string Errors() const { return engine::ReadFile(ErrorsFile()).value_or(""); }
};

TEST_F(TwoCopiesTest, TheSecondCopyIsRefusedAndLeavesTheFirstsProgressWhole) {
    Launch();
    Drive("race san_francisco_01\nuntil race grid\nautopilot ace\nuntil race results 400");
    const fs::path folder = engine::Platform::DataFolder();
    const std::map<std::string, std::string> before = FilesIn(folder);
    // Makes sure that there is progress to lose; otherwise the comparison below would prove
    // little.
    ASSERT_THAT(before.at("preferences.json"), HasSubstr("san_francisco_01"));

    OtherCopy second(folder, Script("title.drive", "until scene title\nrace san_francisco_02\nwait 5\n"), ErrorsFile());
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(Errors(), HasSubstr("already running with the data folder " + folder.string()));
    EXPECT_EQ(FilesIn(folder), before);

    // The first copy goes on as if nothing had happened.
    Drive("autopilot off\nclick \"Next\"\nuntil text \"Fuel saved\"");
    EXPECT_THAT(engine::ReadFile(folder / "preferences.json").value_or(""), HasSubstr("san_francisco_01"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(TwoCopiesTest, ACopyThatWasKilledDoesNotBlockTheNextStart) {
    const fs::path folder = TempFolder() / "shared";
    // The long wait keeps this copy alive until it is killed.
    OtherCopy killed(folder, Script("long.drive", "until scene title\nwait 100000\n"), ErrorsFile());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The kill must hit a copy that already holds its lock. The deadline turns a failed start into
    // a failed assertion instead of an endless loop.
    while (!HoldsALock(killed.Id()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(HoldsALock(killed.Id())) << Errors();
    ::kill(killed.Id(), SIGKILL);
    // SIGKILL is 9, so this expects 137. Waiting also ensures that the process is gone before the
    // next one starts.
    EXPECT_EQ(killed.Wait(), 128 + SIGKILL);

    OtherCopy next(folder, Script("title.drive", "until scene title\n"), ErrorsFile());
    EXPECT_EQ(next.Wait(), 0) << Errors();
    // The child reopens the file with "w", so these are the next copy's errors alone.
    EXPECT_THAT(Errors(), testing::Not(HasSubstr("already running")));
}

TEST_F(TwoCopiesTest, TheRefusedCopySaysWhyOnScreenAndEachWayOnQuits) {
    OpenDataFolderInUseScreen();
    // The language changes after the screen has opened, so the open screen has to follow it.
    TextLocalization::SelectLanguage("de");
    Drive("wait 0.5");
    EXPECT_TRUE(engine::CanvasProbe::ShowsText("LÄUFT BEREITS"));
    EXPECT_TRUE(engine::CanvasProbe::ShowsText(TextLocalization::Localize("saves_already_running")));
    ExpectEachQuits({"key Return", "key Escape", "pad a", "click \"BEENDEN\""});
}

}  // namespace
}  // namespace velmora
