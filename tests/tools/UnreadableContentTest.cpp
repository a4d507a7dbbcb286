/*
 * Checks that a track which cannot be parsed stops the game with a message naming the file and
 * line. The first test does so with a separate process on a copy of the game and watches the saved
 * files; the second provokes the error in its own process and reads the screen. Both take the
 * damaged text and its line from `BrokenTrack`, so the expected line follows the track when it is
 * edited.
 */
#include <fstream>

#include "app/Game.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "support/GameTest.h"
#include "support/OtherCopy.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

constexpr std::string_view kTrack = "tracks/san_francisco_01.yaml";
constexpr std::string_view kLaps = "laps: 3";

class UnreadableContentTest : public GameTest {
protected:
    /// The track with its laps made unreadable, and the line on which they are.
    static std::pair<std::string, int> BrokenTrack() {
        const std::string text = engine::ReadFile(SourceFolder() / "content" / kTrack).value_or("");
        const std::size_t laps = text.find(kLaps);
        std::string broken = text;
        broken.replace(laps, kLaps.size(), "laps: many");
        return {broken, 1 + static_cast<int>(std::count(text.begin(), text.begin() + laps, '\n'))};
    }

    /// The game as a player has it, in a folder of its own: the drive program beside content whose files are links to
    /// the game's, so that one of them can be changed. Answers the program and its folder of written content.
    static std::pair<fs::path, fs::path> CopyOfTheGame(const fs::path& p_folder) {
        const fs::path builtProgram = OtherCopy::BuiltDriver();
        const fs::path build = builtProgram.parent_path();
        const fs::path program = p_folder / "build" / "velmora-drive";
        fs::create_directories(program.parent_path());
        std::error_code notOnTheSameDisk;
        // A hard link has a path of its own, whereas a program started through a symbolic link
        // appears in `/proc/self/exe` under the link's target. Hard links cannot cross file
        // systems; the error code catches that, and a plain copy takes over.
        fs::create_hard_link(builtProgram, program, notOnTheSameDisk);
        if (notOnTheSameDisk) {
            fs::copy_file(builtProgram, program);
        }
        fs::create_directory_symlink(build / "content", program.parent_path() / "content");
        const fs::path written = SourceFolder() / "content";
        // Keeps the written content at the same relative place from the program: with `/a/build`
        // and `/a/content`, the copy in `p/build` gets `p/content`.
        const fs::path copy = (program.parent_path() / fs::relative(written, build)).lexically_normal();
        for (const fs::path& folder : {fs::path(), fs::path("tracks")}) {
            fs::create_directories(copy / folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(written / folder)) {
                // `tracks` becomes a real folder in the second pass. Were it linked here, that
                // pass would create its links inside the game's own folder.
                if (entry.path().filename() != "tracks") {
                    fs::create_symlink(entry.path(), copy / folder / entry.path().filename());
                }
            }
        }
        return {program, copy};
    }
};

TEST_F(UnreadableContentTest, OneBrokenTrackStopsTheStartWithItsFileAndLineAndSavesNothing) {
    Launch();
    Drive("race san_francisco_01\nuntil race grid\nautopilot ace\nuntil race results 400");
    const fs::path folder = engine::Platform::DataFolder();
    // The game must let go of the data folder before another copy can start on it.
    Quit();
    const std::map<std::string, std::string> before = FilesIn(folder);
    ASSERT_THAT(before.at("preferences.json"), HasSubstr("san_francisco_01"));

    const auto [program, content] = CopyOfTheGame(TempFolder() / "game");
    const fs::path script = TempFolder() / "title.drive";
    std::ofstream(script) << "until scene title\n";
    const fs::path errors = TempFolder() / "errors.txt";
    // The intact copy has to start first, which shows that a later failure comes from the track
    // and not from the copying.
    EXPECT_EQ(OtherCopy(folder, script, errors, program).Wait(), 0) << engine::ReadFile(errors).value_or("");
    // Taken after the good start, which may write files itself, so that the last comparison covers
    // the failed start alone.
    const std::map<std::string, std::string> started = FilesIn(folder);

    const auto [broken, line] = BrokenTrack();
    const fs::path track = content / kTrack;
    // The track is a link, and writing through it would change the game's own file. Removing it
    // first makes the broken track a separate file.
    fs::remove(track);
    std::ofstream(track) << broken;
    EXPECT_EQ(OtherCopy(folder, script, errors, program).Wait(), 1);
    const std::string said = engine::ReadFile(errors).value_or("");
    EXPECT_THAT(said, HasSubstr(fmt::format("{}, line {}:\n", kTrack, line)));
    EXPECT_THAT(said, HasSubstr(kUnreadableContentAdvice));
    EXPECT_EQ(FilesIn(folder), started);
}

TEST_F(UnreadableContentTest, TheScreenSaysWhichFileAndWhatToDoAndEachWayOnQuits) {
    WriteContent(kTrack, BrokenTrack().first);
    try {
        StartGame();
        // `FAIL` returns from the test, so the checks below run only after a `ContentError` has
        // opened the screen.
        FAIL() << "the game started without its track";
    } catch (const engine::ContentError& error) {
        OpenUnreadableContentScreen(error);
    }
    Drive("wait 0.5");
    EXPECT_TRUE(engine::CanvasProbe::ShowsText("can't start"));
    EXPECT_TRUE(engine::CanvasProbe::ShowsText(fmt::format("{}, line {}", kTrack, BrokenTrack().second)));
    EXPECT_TRUE(engine::CanvasProbe::ShowsText(kUnreadableContentAdvice));
    EXPECT_THAT(engine::CanvasProbe::OverflowingTexts(), testing::IsEmpty());
    ExpectEachQuits({"key Escape", "pad b", "click \"Quit\""});
}

}  // namespace
}  // namespace velmora
