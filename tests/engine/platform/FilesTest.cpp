#include "engine/platform/Files.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Saving : public EngineTest {
protected:
    /// Whole content ends in a full stop.
    SaveFile File() const {
        return {TempFolder() / "saves" / "slot", [](std::string_view p_text) { return p_text.ends_with('.'); }};
    }
};

TEST_F(Saving, AFailureAtAnyStepIsReportedAndKeepsTheOldContent) {
    ASSERT_TRUE(File().Write("old."));
    for (const WriteStep failing :
         {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::KeepPrevious, WriteStep::Rename}) {
        InjectWriteFault([=](WriteStep p_step, const fs::path&) { return p_step == failing; });
        EXPECT_FALSE(File().Write("new."));
        EXPECT_EQ(File().Read(), "old.");
    }
}

TEST_F(Saving, AWriteThatTheSystemCutsShortKeepsTheOldContent) {
    ASSERT_TRUE(File().Write("old."));
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{4096, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = File().Write(std::string(100'000, '.'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_FALSE(written);
    EXPECT_EQ(File().Read(), "old.");
}

TEST_F(Saving, AKillAtAnyMomentLeavesWholeContent) {
    const std::string contents[] = {std::string(200'000, 'a') + ".", std::string(300'000, 'b') + "."};
    ASSERT_TRUE(File().Write(contents[0]));
    for (useconds_t delay = 0; delay < 10'000; delay += 170) {
        const pid_t writer = ::fork();
        for (int turn = 0; writer == 0; turn ^= 1) {
            std::ignore = File().Write(contents[turn]);
        }
        ASSERT_GT(writer, 0);
        ::usleep(delay);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        const std::optional<std::string> found = ReadFile(File().Path());
        ASSERT_TRUE(found == contents[0] || found == contents[1]) << "killed after " << delay << " microseconds";
    }
}

TEST_F(Saving, ADamagedFileIsSetAsideAndThePreviousCopyIsUsed) {
    ASSERT_TRUE(File().Write("first.") && File().Write("second."));
    std::ofstream(File().Path()) << "seco";
    EXPECT_EQ(File().Read(), "first.");

    std::ofstream(File().Path()) << "thi";
    ASSERT_TRUE(File().Write("fourth."));
    EXPECT_EQ(ReadFile(File().PreviousPath()), "first.");
    EXPECT_EQ(ReadFile(File().Path().string() + ".damaged-1"), "seco");
    EXPECT_EQ(ReadFile(File().Path().string() + ".damaged-2"), "thi");
}

TEST_F(Saving, ADamagedPreviousCopyIsKeptAsideRatherThanOverwritten) {
    ASSERT_TRUE(File().Write("first.") && File().Write("second."));
    std::ofstream(File().PreviousPath()) << "fir";
    ASSERT_TRUE(File().Write("third."));
    EXPECT_EQ(ReadFile(File().Path().string() + ".damaged-1"), "fir");
    EXPECT_EQ(ReadFile(File().PreviousPath()), "second.");
}

TEST_F(Saving, ALinkAtTheFileOrItsTemporaryNameIsNeverFollowed) {
    const fs::path outside = TempFolder() / "outside";
    std::ofstream(outside) << "theirs.";
    for (const std::string suffix : {"", ".new", ".previous"}) {
        fs::remove_all(File().Path().parent_path());
        fs::create_directories(File().Path().parent_path());
        fs::create_symlink(outside, File().Path().string() + suffix);
        EXPECT_EQ(File().Read(), std::nullopt) << "a link at " << suffix << " reads as no save";
        ASSERT_TRUE(File().Write("mine.")) << suffix;
        ASSERT_TRUE(File().Write("mine again.")) << suffix;
        EXPECT_EQ(ReadFile(outside), "theirs.") << suffix;
        EXPECT_EQ(ReadFile(File().Path(), Links::Refuse), "mine again.") << suffix;
        EXPECT_EQ(ReadFile(File().PreviousPath(), Links::Refuse), "mine.") << suffix;
    }
    // One that turns up between two saves is set aside as well, and the game's own file takes its place.
    fs::remove(File().Path());
    fs::create_symlink(outside, File().Path());
    ASSERT_TRUE(File().Write("later."));
    EXPECT_EQ(ReadFile(outside), "theirs.");
    EXPECT_EQ(ReadFile(File().Path(), Links::Refuse), "later.");
    EXPECT_TRUE(IsLink(File().Path().string() + ".damaged-2"));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("a link, which a save never follows")));
}

TEST_F(Saving, AWriteChecksTheOldFileOnlyWhenSomeoneElseHasChangedIt) {
    int checks = 0;
    const SaveFile file(TempFolder() / "saves" / "big", [&](std::string_view p_text) {
        ++checks;
        return p_text.ends_with('.');
    });
    ASSERT_TRUE(file.Write("first.") && file.Write("second.") && file.Write("third."));
    EXPECT_EQ(checks, 0) << "what the game wrote itself needs no reading back";
    EXPECT_EQ(ReadFile(file.PreviousPath()), "second.");

    std::ofstream(file.Path()) << "torn";
    ASSERT_TRUE(file.Write("fourth."));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(ReadFile(file.Path().string() + ".damaged-1"), "torn");
    EXPECT_EQ(ReadFile(file.PreviousPath()), "second.");

    // Once read whole, a file is known as well as one that was written.
    const SaveFile again(file.Path(), [&](std::string_view p_text) {
        ++checks;
        return p_text.ends_with('.');
    });
    EXPECT_EQ(again.Read(), "fourth.");
    ASSERT_TRUE(again.Write("fifth."));
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(ReadFile(file.PreviousPath()), "fourth.");
}

TEST_F(Saving, PreferencesStayPendingAfterAFailedWrite) {
    Preferences::SetInt("laps", 3);
    InjectWriteFault([](WriteStep, const fs::path&) { return true; });
    EXPECT_FALSE(Preferences::Save());
    InjectWriteFault(nullptr);
    App().SetFocused(false);
    Preferences::Forget();
    EXPECT_EQ(Preferences::GetInt("laps"), 3);
    EXPECT_EQ(Preferences::GetString("laps", "other kind"), "other kind");
}

TEST_F(Saving, PreferencesSurviveEndlessNesting) {
    const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
    ASSERT_TRUE(
        WriteFileAtomically(Platform::DataFolder() / "preferences.json", "{\"deep\":" + nested + ",\"laps\":3}"));
    Preferences::SetInt("laps", Preferences::GetInt("laps") + 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("laps"), 4);
}

}  // namespace
}  // namespace engine
