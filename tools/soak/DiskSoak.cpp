/*
 * Launches the game again and again on storage that refuses writes, and checks that no progress
 * once committed is lost. A DiskFault says how to begin and end the trouble, and DiskTrial plays
 * launches under it, each in a child process, against one data folder. What a child does to its
 * copy of the witness dies with it, so the parent's SaveWitness learns of the saves from the lines
 * the child told. RunDiskFaults tries a full disk first, or a file size limit where nothing can be
 * mounted, and then a read-only folder.
 */
#include "soak/DiskSoak.h"

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

#include "app/Game.h"
#include "drive/TemporaryFolder.h"
#include "engine/base/Strings.h"
#include "soak/ChildProcess.h"
#include "soak/HeadlessGame.h"
#include "soak/SaveWitness.h"

namespace velmora::soak {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPageBytes = 4096;
constexpr int kRacesWon = 12;
constexpr int kSavesPerLaunch = 3;
// The alarm is set once for each launch, so this covers the whole of it, races included.
constexpr unsigned kLongestLaunch = 600;  // seconds

/// Both are called in the game's own process.
struct DiskFault {
    std::string name;
    std::function<void()> begin;
    std::function<void()> end;
};

/// The mount is this process's alone, and goes with it. Answers false where the system allows none.
bool MountSmallDisk(const fs::path& p_folder) {
    // Read before unshare, since in a new user namespace the ids are unmapped and would come back
    // as the overflow id.
    const uid_t user = ::getuid();
    const gid_t group = ::getgid();
    // In a new namespace, a program in a chroot reads its own path as the host's, and so would find no content.
    ContentRoots();
    // A mount namespace alone needs privileges. Without them, a user namespace of our own grants
    // the right to mount inside it.
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWNS | CLONE_NEWUSER) != 0) {
            return false;
        }
        // The kernel refuses an unprivileged gid_map until setgroups is denied, so this has to
        // come first. The maps then keep each id as it was, such as "1000 1000 1".
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << fmt::format("{0} {0} 1", user);
        std::ofstream("/proc/self/gid_map") << fmt::format("{0} {0} 1", group);
    }
    // Made private first, so that the new mount doesn't spread to the rest of the system.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("velmora", p_folder.c_str(), "tmpfs", 0, "size=1m") == 0;
}

// The free space is measured when the fault begins, so files saved by earlier launches are taken
// into account. With 1,048,576 bytes available and room for 4096, the ballast takes 1,044,480.
DiskFault FullDisk(const fs::path& p_disk, std::size_t p_room) {
    const fs::path ballast = p_disk / "ballast";
    return {fmt::format("a disk with {} bytes free", p_room),
            [=] { std::ofstream(ballast) << std::string(fs::space(p_disk).available - p_room, 'x'); },
            [=] { fs::remove(ballast); }};
}

/// The nearest thing to a full disk that needs no mount.
DiskFault FileSizeLimit(std::size_t p_bytes) {
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    return {fmt::format("files limited to {} bytes", p_bytes),
            [=] {
                // Only the soft limit drops. Lowering the hard one as well would keep an
                // unprivileged process from raising it again at the end.
                const rlimit small{p_bytes, usual.rlim_max};
                // By default this signal kills the process; ignored, it lets the write fail with
                // an error that the game can handle.
                std::signal(SIGXFSZ, SIG_IGN);
                ::setrlimit(RLIMIT_FSIZE, &small);
            },
            [=] { ::setrlimit(RLIMIT_FSIZE, &usual); }};
}

/// Without this, root may write anywhere.
void SubmitToPermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
    ::syscall(SYS_capget, &header, capabilities.data());
    // Only the effective set of the calling process changes, and the other capabilities stay as
    // capget reported them.
    capabilities[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ::syscall(SYS_capset, &header, capabilities.data());
}

DiskFault ReadOnly(const fs::path& p_folder) {
    // Changes the owner's write permission alone, so the folder can still be listed and walked
    // while it is read-only.
    const auto change = [=](fs::perm_options p_change) {
        fs::permissions(p_folder, fs::perms::owner_write, p_change);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(p_folder)) {
            fs::permissions(entry, fs::perms::owner_write, p_change);
        }
    };
    return {"a read-only data folder",
            [=] {
                // Happens in the launched child, so the parent keeps its rights. The end needn't
                // undo it, as an owner may write again once the permission is back.
                SubmitToPermissions();
                change(fs::perm_options::remove);
            },
            [=] { change(fs::perm_options::add); }};
}

// One data folder and its witness through a series of launches, so each launch finds what the
// earlier ones saved. The folder is declared before the witness, which is constructed from it.
class DiskTrial {
public:
    explicit DiskTrial(fs::path p_dataFolder) : m_dataFolder(std::move(p_dataFolder)), m_witness(m_dataFolder) {
        fs::create_directories(m_dataFolder);
    }

    /// The fault is there from before the launch until after the exit. Answers how many writes failed.
    int LiveWith(const DiskFault& p_fault, std::string_view p_script = {}) {
        return Play(p_fault, [&](HeadlessGame& p_game) {
            for (int save = 0; save < kSavesPerLaunch; ++save) {
                m_witness.SaveProgress(p_game);
            }
            p_game.Drive(p_script);
            p_game.Quit();
            p_fault.end();
        });
    }

    /// The fault ends while the game runs, and the next save must then bring everything to the disk. Answers how many
    /// writes failed.
    int RecoverFrom(const DiskFault& p_fault) {
        // Taken in the parent before the launch; Play brings the count up to date from the child's
        // lines.
        const int before = m_witness.Committed();
        const int failed = Play(p_fault, [&](HeadlessGame& p_game) {
            // The races are won only while nothing has been committed, so later recoveries build
            // on the progress already there.
            HeadlessGame::WinRaces(before == 0 ? kRacesWon : 0, false);
            m_witness.SaveProgress(p_game);
            p_fault.end();
            m_witness.SaveProgress(p_game);
            p_game.Quit();
        });
        // Expects a rise of at least two, as many as the calls to SaveProgress: from 4 committed,
        // the launch must reach 6.
        if (m_witness.Committed() < before + 2) {
            throw Finding(fmt::format("after {}, saving did not catch up", p_fault.name));
        }
        return failed;
    }

private:
    static constexpr std::string_view kFailedWrites = "failed writes ";

    int Play(const DiskFault& p_fault, const std::function<void(HeadlessGame&)>& p_play) {
        const auto launch = [&] {
            ChildProcess::ExpectProgressWithin(kLongestLaunch);
            engine::SetConsoleLogLevel(engine::LogLevel::Error);
            // Comes before the game is constructed, so that even its first writes meet the fault.
            p_fault.begin();
            HeadlessGame game({.dataFolder = m_dataFolder});
            game.Launch();
            p_play(game);
            fmt::print("{}: {} writes failed\n", p_fault.name, game.FailedWrites());
            // The child's counter is out of the parent's reach, so the number travels as a line
            // with a prefix that Play recognises.
            ChildProcess::Tell(fmt::format("{}{}", kFailedWrites, game.FailedWrites()));
        };
        try {
            std::vector<std::string> lines = ChildProcess(launch).Finish();
            int failed = 0;
            // Takes the count out of the lines, so that the witness is given only the others. A
            // count that can't be parsed adds nothing.
            std::erase_if(lines, [&](const std::string& p_line) {
                const bool isCount = p_line.starts_with(kFailedWrites);
                failed += isCount ? engine::ParseInt(p_line.substr(kFailedWrites.size())).value_or(0) : 0;
                return isCount;
            });
            m_witness.Note(lines);
            m_witness.RequireNothingLost();
            return failed;
        } catch (const Finding& finding) {
            // Names the fault in front of the cause, as in "with a read-only data folder: it
            // hung".
            throw Finding(fmt::format("with {}: {}", p_fault.name, finding.what()));
        }
    }

    fs::path m_dataFolder;
    SaveWitness m_witness;
};

/// A trial in which no write failed has tried nothing.
void RequireFailures(int p_failed, const DiskFault& p_fault) {
    if (p_failed == 0) {
        throw Finding(fmt::format("with {}: no write failed, so this tried nothing", p_fault.name));
    }
}

/// From a first launch, and then with progress to lose.
void TryThroughout(DiskTrial& p_trial, const DiskFault& p_fault, bool p_withRace) {
    constexpr std::string_view kToMenu = "key Return\nuntil scene main_menu";
    constexpr std::string_view kWholeRace = "race tutorial\nautopilot ace\nuntil race results 300\nwait 5";
    RequireFailures(p_trial.LiveWith(p_fault, kToMenu), p_fault);
    // Its second save succeeds after the fault has ended, which gives the last launch committed
    // progress to keep.
    RequireFailures(p_trial.RecoverFrom(p_fault), p_fault);
    RequireFailures(p_trial.LiveWith(p_fault, p_withRace ? kWholeRace : kToMenu), p_fault);
}

// Has to run in a process of its own, because the namespace it enters can't be left again. The
// launches are forked from that process and so see the same mount.
void TryFullDisk(const fs::path& p_disk, int p_levels) {
    const bool isMounted = MountSmallDisk(p_disk);
    const auto withRoom = [&](std::size_t p_room) {
        return isMounted ? FullDisk(p_disk, p_room) : FileSizeLimit(p_room);
    };
    // Sits beside the ballast, not around it, so the game never meets that file among its data.
    DiskTrial trial(p_disk / "data");
    TryThroughout(trial, withRoom(0), p_levels > 1);
    for (int level = 1; level <= p_levels; ++level) {
        // Level 3, for example, leaves 12,288 bytes.
        const DiskFault fault = withRoom(static_cast<std::size_t>(level) * kPageBytes);
        // Once the saves fit, more room tries nothing new.
        if (trial.LiveWith(fault) + trial.RecoverFrom(fault) == 0) {
            fmt::print("with {}, no write failed: the levels above would try nothing\n", fault.name);
            return;
        }
    }
}

}  // namespace

void RunDiskFaults(int p_levels) {
    const drive::TemporaryFolder disk;
    // The folder belongs to this process and outlives the child, whose mount on it disappears with
    // the child.
    ChildProcess([&] { TryFullDisk(disk.Path(), p_levels); }).Finish();

    const drive::TemporaryFolder folder;
    DiskTrial trial(folder.Path());
    // Needs no mount, so it runs from this process, with a fresh folder and witness.
    TryThroughout(trial, ReadOnly(folder.Path()), p_levels > 1);
    // Reached only if no trial threw a Finding.
    fmt::print("no committed progress was lost\n");
}

}  // namespace velmora::soak
