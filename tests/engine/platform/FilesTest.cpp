/*
 * Checks that a save outlives writes that fail, are cut short, are killed or meet links, using
 * real files, pipes and signals. A write passes through the steps of WriteStep, and the hook set
 * by InjectWriteFault is called at them: it can fail a step by returning true, or change the
 * folder meanwhile. Tests then compare what is on disk, namely the current file, its .previous
 * copy and the numbered .damaged files that hold whatever was set aside. The last two tests cover
 * Preferences, which goes through the same write hook.
 */
#include "engine/platform/Files.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Saving : public EngineTest {
protected:
    /// Whole content ends in a full stop.
    SaveFile File() const {
        // Each call builds a new SaveFile for the same path, so tests need not keep one. Text torn
        // before its end, such as "seco", fails the check.
        return {TempFolder() / "saves" / "slot", [](std::string_view p_text) { return p_text.ends_with('.'); }};
    }
};

TEST_F(Saving, AFailureAtAnyStepIsReportedAndKeepsTheOldContent) {
    ASSERT_TRUE(File().Write("old."));
    for (const WriteStep failing :
         {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::KeepPrevious, WriteStep::Rename}) {
        // The hook fails one step and lets those before it really happen, so each turn stops the
        // write at a different point.
        InjectWriteFault([=](WriteStep p_step, const fs::path&) { return p_step == failing; });
        EXPECT_FALSE(File().Write("new."));
        EXPECT_EQ(File().Read(), "old.");
    }
}

TEST_F(Saving, AWriteThatTheSystemCutsShortKeepsTheOldContent) {
    ASSERT_TRUE(File().Write("old."));
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // Just the soft limit is lowered. The hard limit stays, since an ordinary process could not
    // raise it again.
    const rlimit small{4096, before.rlim_max};
    // By default this signal ends the process when a file passes the limit. Ignored, it leaves the
    // write call to return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    // Content made of full stops passes the check at any length, so a cut file would look whole.
    // The write has to notice the error itself.
    const bool written = File().Write(std::string(100'000, '.'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_FALSE(written);
    EXPECT_EQ(File().Read(), "old.");
}

TEST_F(Saving, AKillAtAnyMomentLeavesWholeContent) {
    // Different letters and lengths make a mixture of the two recognisable.
    const std::string contents[] = {std::string(200'000, 'a') + ".", std::string(300'000, 'b') + "."};
    ASSERT_TRUE(File().Write(contents[0]));
    for (useconds_t delay = 0; delay < 10'000; delay += 170) {
        const pid_t writer = ::fork();
        // In the child this loop runs until the kill, writing the two contents in turn. In the
        // parent the condition is false at once.
        for (int turn = 0; writer == 0; turn ^= 1) {
            std::ignore = File().Write(contents[turn]);
        }
        // This must come before the kill: fork returns -1 on failure, and kill with -1 would
        // signal every process it may reach.
        ASSERT_GT(writer, 0);
        ::usleep(delay);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // Reads the file directly, since SaveFile::Read could hide a torn file behind the previous
        // copy.
        const std::optional<std::string> found = ReadFile(File().Path());
        ASSERT_TRUE(found == contents[0] || found == contents[1]) << "killed after " << delay << " microseconds";
    }
}

TEST_F(Saving, ADamagedFileIsSetAsideAndThePreviousCopyIsUsed) {
    ASSERT_TRUE(File().Write("first.") && File().Write("second."));
    std::ofstream(File().Path()) << "seco";
    // Reading also moves "seco" aside. The next line overwrites the file, so "seco" could not turn
    // up in .damaged-1 otherwise.
    EXPECT_EQ(File().Read(), "first.");

    std::ofstream(File().Path()) << "thi";
    ASSERT_TRUE(File().Write("fourth."));
    // The damaged "thi" was not taken for the previous copy, so the last good one is still
    // "first.".
    EXPECT_EQ(ReadFile(File().PreviousPath()), "first.");
    EXPECT_EQ(ReadFile(File().Path().string() + ".damaged-1"), "seco");
    EXPECT_EQ(ReadFile(File().Path().string() + ".damaged-2"), "thi");
}

TEST_F(Saving, ADamagedPreviousCopyIsKeptAsideRatherThanOverwritten) {
    ASSERT_TRUE(File().Write("first.") && File().Write("second."));
    std::ofstream(File().PreviousPath()) << "fir";
    ASSERT_TRUE(File().Write("third."));
    EXPECT_EQ(ReadFile(File().Path().string() + ".damaged-1"), "fir");
    // "fir" made way for the current content, which became the previous copy as usual.
    EXPECT_EQ(ReadFile(File().PreviousPath()), "second.");
}

TEST_F(Saving, ALinkAtTheFileOrItsTemporaryNameIsNeverFollowed) {
    const fs::path outside = TempFolder() / "outside";
    // The text ends in a full stop and would pass as a whole save, so reading nothing shows that
    // the link was refused.
    std::ofstream(outside) << "theirs.";
    for (const std::string suffix : {"", ".new", ".previous"}) {
        // Starting from an empty folder makes the .damaged numbers begin at 1 again in each turn.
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
    // The loop's last turn already set the link at .previous aside as number 1.
    EXPECT_TRUE(IsLink(File().Path().string() + ".damaged-2"));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("a link, which a save never follows")));

    // Nor is a pipe read, which would hold the game up for as long as nobody writes to it.
    fs::remove(File().Path());
    ASSERT_EQ(::mkfifo(File().Path().c_str(), 0600), 0);
    // The current save was removed to make room for the pipe, so the answer comes from the
    // previous copy, which is still "mine.".
    EXPECT_EQ(File().Read(), "mine.");
    EXPECT_TRUE(fs::is_fifo(File().Path().string() + ".damaged-3"));
}

TEST_F(Saving, AFolderThatTheGameMakesIsNeverALinkButTheDataAndCloudFoldersMayBe) {
    const fs::path outside = TempFolder() / "outside";
    fs::create_directories(outside);
    const fs::path data = TempFolder() / "linked_data";
    fs::create_symlink(outside, data);
    PlatformSettings settings = Platform::Settings();
    settings.dataFolder = data;
    settings.cloudFolder = data / "cloud";
    Platform::Configure(settings);
    // data is itself a link to outside, so this link is created in outside and leads back to it. A
    // slot saved in the cloud folder therefore ends up directly in outside.
    fs::create_symlink(outside, data / "cloud");
    fs::create_symlink(outside, data / "extra");
    std::ofstream(outside / "extra.save") << "theirs.";
    const auto save = [](const fs::path& p_path) {
        return SaveFile(p_path, [](std::string_view p_text) { return p_text.ends_with('.'); });
    };

    EXPECT_EQ(save(data / "extra" / "extra.save").Read(), std::nullopt) << "nothing is read through the link";
    // The link is renamed to extra.damaged-1 and a real folder takes its name, so the file written
    // here is not the one in outside.
    ASSERT_TRUE(save(data / "extra" / "extra.save").Write("mine."));
    ASSERT_TRUE(WriteFileAtomically(data / "extra" / "deeper" / "download", "bytes"));
    ASSERT_TRUE(save(data / "cloud" / "slot").Write("slot."));

    EXPECT_EQ(ReadFile(outside / "extra.save"), "theirs.");
    EXPECT_FALSE(IsLink(data / "extra"));
    EXPECT_TRUE(IsLink(data / "extra.damaged-1"));
    EXPECT_EQ(ReadFile(data / "extra" / "extra.save", Links::Refuse), "mine.");
    EXPECT_EQ(ReadFile(outside / "slot"), "slot.") << "the cloud folder is the player's choice";
    EXPECT_EQ(ReadFile(outside / "extra.save"), "theirs.");
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("is a link, which a save never follows")));
}

TEST_F(Saving, AFolderSwappedForALinkAfterItWasOpenedLeadsTheWriteNowhere) {
    const fs::path data = Platform::DataFolder();
    const fs::path outside = TempFolder() / "outside";
    fs::create_directories(outside);
    const struct {
        const char* what;
        fs::path swapped;
        fs::path file;
        WriteStep step;
    } cases[] = {
        {"a folder that the game makes, at the first step", data / "extra", data / "extra" / "slot", WriteStep::Open},
        {"a folder that the game makes, at the rename", data / "extra", data / "extra" / "slot", WriteStep::Rename},
        {"the data folder, at the first step", data, data / "slot", WriteStep::Open},
        {"the data folder, as the old copy is kept", data, data / "slot", WriteStep::KeepPrevious},
    };
    for (const auto& swap : cases) {
        SCOPED_TRACE(swap.what);
        const SaveFile file(swap.file, [](std::string_view p_text) { return p_text.ends_with('.'); });
        ASSERT_TRUE(file.Write("old."));
        const fs::path opened = swap.swapped.string() + ".opened";
        // Someone else renames the folder away and puts a link in its place, between two steps of the write.
        InjectWriteFault([&](WriteStep p_step, const fs::path&) {
            // The hook serves as a way in between two steps. It returns false, so the write
            // carries on after the swap.
            if (p_step == swap.step) {
                fs::rename(swap.swapped, opened);
                fs::create_directory_symlink(outside, swap.swapped);
            }
            return false;
        });
        EXPECT_TRUE(file.Write("mine."));
        // The hook refers to variables of this turn and must be gone before they are.
        InjectWriteFault(nullptr);

        EXPECT_TRUE(fs::is_empty(outside)) << "nothing is written where the link points";
        // Rebuilds the file's place under the renamed folder: data/extra/slot relative to
        // data/extra is slot.
        const fs::path written = opened / swap.file.lexically_relative(swap.swapped);
        EXPECT_EQ(ReadFile(written), "mine.") << "the write goes on in the folder that it opened";
        EXPECT_EQ(ReadFile(written.string() + ".previous"), "old.");
        // Removes the link and not its target, then puts the real folder back, because a later
        // case uses the same path.
        fs::remove(swap.swapped);
        fs::rename(opened, swap.swapped);
    }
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
    // The file no longer matches what was last written, so it is checked once, fails and is set
    // aside. The previous copy stays as it was.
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
    // The second check belongs to Read. The write that follows relies on it and adds none.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(ReadFile(file.PreviousPath()), "fourth.");
}

TEST_F(Saving, PreferencesStayPendingAfterAFailedWrite) {
    Preferences::SetInt("laps", 3);
    InjectWriteFault([](WriteStep, const fs::path&) { return true; });
    EXPECT_FALSE(Preferences::Save());
    InjectWriteFault(nullptr);
    // Losing focus saves what is still pending. Forget then drops the values in memory, so the 3
    // read below must come from the file.
    App().SetFocused(false);
    Preferences::Forget();
    EXPECT_EQ(Preferences::GetInt("laps"), 3);
    EXPECT_EQ(Preferences::GetString("laps", "other kind"), "other kind");
}

TEST_F(Saving, PreferencesSurviveEndlessNesting) {
    // A parser that calls itself for each bracket could run out of stack at this depth.
    const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
    ASSERT_TRUE(
        WriteFileAtomically(Platform::DataFolder() / "preferences.json", "{\"deep\":" + nested + ",\"laps\":3}"));
    // Reaching 4 needs the stored 3, so the deep value may not cost the rest of the file.
    Preferences::SetInt("laps", Preferences::GetInt("laps") + 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("laps"), 4);
}

}  // namespace
}  // namespace engine
