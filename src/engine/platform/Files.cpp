#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>
#include <tuple>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::function<bool(WriteStep, const fs::path&)> g_shouldFail;
thread_local std::error_code g_lastWriteFailure;
std::atomic<std::size_t> g_damagedSavesRead = 0;

// Less the process's umask, as for any file or folder that it makes.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;

class Descriptor {
public:
    explicit Descriptor(int p_number = -1) : m_number(p_number) {}
    Descriptor(Descriptor&& p_other) noexcept : m_number(std::exchange(p_other.m_number, -1)) {}
    Descriptor& operator=(Descriptor&& p_other) noexcept {
        std::swap(m_number, p_other.m_number);
        return *this;
    }
    ~Descriptor() {
        if (IsOpen()) {
            ::close(m_number);
        }
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

fs::path WithSuffix(fs::path p_path, std::string_view p_suffix) {
    return p_path += p_suffix;
}

void Require(bool p_succeeded) {
    if (!p_succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

void BeginStep(WriteStep p_step, const fs::path& p_path) {
    if (g_shouldFail && g_shouldFail(p_step, p_path)) {
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }
}

std::optional<std::string> ReadAll(const Descriptor& p_file) {
    std::string content;
    std::array<char, 1 << 16> chunk;
    while (p_file.IsOpen()) {
        const ssize_t count = ::read(p_file.Number(), chunk.data(), chunk.size());
        if (count == 0) {
            return content;
        }
        if (count > 0) {
            content.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    return std::nullopt;
}

/// The deepest of the data and cloud folders that holds the folder, and the steps from there down to it. A folder
/// that neither holds is its own root.
std::pair<fs::path, fs::path> SplitAtRoot(const fs::path& p_folder) {
    const auto normal = [](const fs::path& p_path) {
        const fs::path path = fs::absolute(p_path).lexically_normal();
        return path.has_filename() ? path : path.parent_path();
    };
    const fs::path folder = normal(p_folder);
    std::pair<fs::path, fs::path> split{folder, fs::path()};
    bool isInARoot = false;
    for (const fs::path& candidate : {Platform::DataFolder(), Platform::CloudFolder()}) {
        if (candidate.empty()) {
            continue;
        }
        const fs::path root = normal(candidate);
        const fs::path steps = folder.lexically_relative(root);
        const bool holds = !steps.empty() && *steps.begin() != "..";
        if (holds && (!isInARoot || root.native().size() > split.first.native().size())) {
            split = {root, steps};
            isInARoot = true;
        }
    }
    return split;
}

/// A folder that saves are read and written in, opened once: every step of a read or a write names its file relative
/// to it, so that nothing that turns up along the folder's path after it was opened is followed.
class Folder {
public:
    /// The folder that holds the file. The data and cloud folders are where the player wants them, links or not, and
    /// are followed. A folder that the game makes inside one of them never is, as it would lead the saves elsewhere:
    /// one that is a link is set aside, and with `p_make` the game's own is made in its place. Throws
    /// `std::system_error`.
    Folder(const fs::path& p_file, bool p_make) {
        const auto [root, steps] = SplitAtRoot(fs::absolute(p_file).parent_path());
        if (p_make) {
            fs::create_directories(root);
        }
        m_path = root;
        m_descriptor = Descriptor(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        Require(m_descriptor.IsOpen());
        for (const fs::path& step : steps) {
            if (step != "." && !step.empty()) {
                Enter(step.string(), p_make);
            }
        }
    }

    const fs::path& Path() const { return m_path; }

    Descriptor Open(const std::string& p_name, int p_flags) const {
        return Descriptor(::openat(m_descriptor.Number(), p_name.c_str(), p_flags | O_CLOEXEC, kNewFileMode));
    }

    /// What lies at the name itself, a link among them.
    std::optional<struct stat> Status(const std::string& p_name) const {
        struct stat status {};
        if (::fstatat(m_descriptor.Number(), p_name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            return std::nullopt;
        }
        return status;
    }

    bool Has(const std::string& p_name) const { return Status(p_name).has_value(); }

    bool IsLink(const std::string& p_name) const {
        const std::optional<struct stat> status = Status(p_name);
        return status && S_ISLNK(status->st_mode);
    }

    /// Only a plain file is read, never through a link. A pipe at the name would hold the game up forever, so it is
    /// opened without waiting, and refused.
    std::optional<std::string> Read(const std::string& p_name) const {
        const Descriptor file = Open(p_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        struct stat status {};
        if (!file.IsOpen() || ::fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) {
            return std::nullopt;
        }
        return ReadAll(file);
    }

    /// These answer false with `errno` set.
    bool Rename(const std::string& p_from, const std::string& p_to) const {
        return ::renameat(m_descriptor.Number(), p_from.c_str(), m_descriptor.Number(), p_to.c_str()) == 0;
    }
    bool Link(const std::string& p_from, const std::string& p_to) const {
        return ::linkat(m_descriptor.Number(), p_from.c_str(), m_descriptor.Number(), p_to.c_str(), 0) == 0;
    }
    /// A file, a link or an empty folder. Nothing at the name counts as removed.
    bool Remove(const std::string& p_name) const {
        const int folder = m_descriptor.Number();
        const bool removed = ::unlinkat(folder, p_name.c_str(), 0) == 0 ||
                             (errno == EISDIR && ::unlinkat(folder, p_name.c_str(), AT_REMOVEDIR) == 0);
        return removed || errno == ENOENT;
    }

    /// The first free name for a copy of the file that is set aside.
    std::string AsideName(const std::string& p_name) const {
        std::string aside;
        for (int number = 1; aside.empty() || Has(aside); ++number) {
            aside = fmt::format("{}.damaged-{}", p_name, number);
        }
        return aside;
    }

    /// Not every file system can sync a folder, and the content is whole either way.
    void Sync() const { ::fsync(m_descriptor.Number()); }

private:
    void Enter(const std::string& p_name, bool p_make) {
        constexpr int kFolderOnly = O_RDONLY | O_DIRECTORY | O_NOFOLLOW;
        Descriptor next = Open(p_name, kFolderOnly);
        if (!next.IsOpen() && IsLink(p_name)) {
            SetAsideLinkedFolder(p_name);
        }
        if (!next.IsOpen() && p_make && ::mkdirat(m_descriptor.Number(), p_name.c_str(), kNewFolderMode) != 0) {
            Require(errno == EEXIST);
        }
        if (!next.IsOpen()) {
            next = Open(p_name, kFolderOnly);
        }
        Require(next.IsOpen());
        m_descriptor = std::move(next);
        m_path /= p_name;
    }

    void SetAsideLinkedFolder(const std::string& p_name) const {
        const std::string aside = AsideName(p_name);
        const bool moved = Rename(p_name, aside);
        const std::error_code error(moved ? 0 : errno, std::generic_category());
        LogWarning("the folder {} is a link, which a save never follows; {}", (m_path / p_name).string(),
                   moved ? "it is kept as " + aside : "it can't be set aside: " + error.message());
        if (!moved) {
            throw std::system_error(error);
        }
        ++g_damagedSavesRead;
    }

    fs::path m_path;
    Descriptor m_descriptor;
};

/// Nothing when the folder is not there, or can't be opened as a save's folder.
std::optional<Folder> OpenToRead(const fs::path& p_file) {
    try {
        return std::optional<Folder>(std::in_place, p_file, false);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::string NameOf(const fs::path& p_path) {
    return p_path.filename().string();
}

/// The temporary file is always a new one made here: whatever lies at its name, be it a half-written file or a link
/// that someone placed there, is removed first, and a link that takes its place meanwhile makes the open fail.
Descriptor CreateTemporary(const Folder& p_folder, const std::string& p_temporary) {
    constexpr int kNewFileOnly = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    p_folder.Remove(p_temporary);
    return p_folder.Open(p_temporary, kNewFileOnly);
}

void WriteAndSync(const Folder& p_folder, const std::string& p_temporary, const fs::path& p_target,
                  std::string_view p_content) {
    BeginStep(WriteStep::Open, p_target);
    const Descriptor file = CreateTemporary(p_folder, p_temporary);
    Require(file.IsOpen());
    BeginStep(WriteStep::Write, p_target);
    while (!p_content.empty()) {
        const ssize_t written = ::write(file.Number(), p_content.data(), p_content.size());
        Require(written >= 0 || errno == EINTR);
        p_content.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
    }
    BeginStep(WriteStep::Sync, p_target);
    Require(::fsync(file.Number()) == 0);
}

/// What a write does in the folder besides: before the rename, once the new content is safely on the disk, and after.
struct AroundRename {
    std::function<void(const Folder&)> before = [](const Folder&) {};
    std::function<void(const Folder&)> after = [](const Folder&) {};
};

bool Replace(const fs::path& p_path, std::string_view p_content, const AroundRename& p_around) {
    const std::string name = NameOf(p_path);
    const std::string temporary = name + ".new";
    std::optional<Folder> folder;
    try {
        folder.emplace(p_path, true);
        WriteAndSync(*folder, temporary, p_path, p_content);
        p_around.before(*folder);
        BeginStep(WriteStep::Rename, p_path);
        Require(folder->Rename(temporary, name));
        folder->Sync();
        p_around.after(*folder);
        return true;
    } catch (const std::system_error& error) {
        LogWarning("{} can't be written: {}", p_path.string(), error.code().message());
        g_lastWriteFailure = error.code();
        if (folder) {
            folder->Remove(temporary);
        }
        return false;
    }
}

/// What tells one state of a file from another without reading it: a replacement is another inode, and a change in
/// place moves the time of the last change.
using Stamp = std::tuple<dev_t, ino_t, off_t, time_t, long>;

std::optional<Stamp> StampOf(const Folder& p_folder, const std::string& p_name) {
    const std::optional<struct stat> status = p_folder.Status(p_name);
    if (!status) {
        return std::nullopt;
    }
    return Stamp{status->st_dev, status->st_ino, status->st_size, status->st_mtim.tv_sec, status->st_mtim.tv_nsec};
}

/// The files that this process last saw whole, each as it was then. Checking a big save again before each write would
/// stall the game, and only a change by someone else could have damaged it since.
class KnownGood {
public:
    static void Remember(const Folder& p_folder, const fs::path& p_path) {
        const std::optional<Stamp> stamp = StampOf(p_folder, NameOf(p_path));
        const std::scoped_lock lock(s_mutex);
        if (stamp) {
            s_stamps[p_path] = *stamp;
        } else {
            s_stamps.erase(p_path);
        }
    }

    static bool IsUnchanged(const Folder& p_folder, const fs::path& p_path) {
        const std::optional<Stamp> stamp = StampOf(p_folder, NameOf(p_path));
        const std::scoped_lock lock(s_mutex);
        const auto known = s_stamps.find(p_path);
        return stamp && known != s_stamps.end() && known->second == *stamp;
    }

private:
    static inline std::mutex s_mutex;
    static inline std::map<fs::path, Stamp> s_stamps;
};

/// Renames a copy of the file, the file itself or its previous copy, as damaged. Answers false when it can't.
bool MoveAside(const Folder& p_folder, const fs::path& p_file, const std::string& p_copy) {
    const std::string aside = p_folder.AsideName(NameOf(p_file));
    const bool moved = p_folder.Rename(p_copy, aside);
    const std::error_code error(moved ? 0 : errno, std::generic_category());
    LogWarning("{} is {}; {}", (p_folder.Path() / p_copy).string(),
               p_folder.IsLink(moved ? aside : p_copy) ? "a link, which a save never follows" : "damaged",
               moved ? "it is kept as " + aside : "it can't be set aside: " + error.message());
    return moved;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& p_path, Links p_links) {
    if (p_links == Links::Refuse) {
        const std::optional<Folder> folder = OpenToRead(p_path);
        return folder ? folder->Read(NameOf(p_path)) : std::nullopt;
    }
    return ReadAll(Descriptor(::open(p_path.c_str(), O_RDONLY | O_CLOEXEC)));
}

bool IsLink(const fs::path& p_path) {
    std::error_code unknown;
    return fs::is_symlink(fs::symlink_status(p_path, unknown));
}

bool IsPlainFile(const fs::path& p_path) {
    const std::optional<Folder> folder = OpenToRead(p_path);
    const std::optional<struct stat> status = folder ? folder->Status(NameOf(p_path)) : std::nullopt;
    return status && S_ISREG(status->st_mode);
}

std::error_code RemoveFile(const fs::path& p_path) {
    try {
        const Folder folder(p_path, false);
        return folder.Remove(NameOf(p_path)) ? std::error_code() : std::error_code(errno, std::generic_category());
    } catch (const std::system_error& error) {
        return error.code() == std::errc::no_such_file_or_directory ? std::error_code() : error.code();
    }
}

std::size_t DamagedSavesRead() {
    return g_damagedSavesRead;
}

bool WriteFileAtomically(const fs::path& p_path, std::string_view p_content) {
    return Replace(p_path, p_content, {});
}

std::error_code LastWriteFailure() {
    return g_lastWriteFailure;
}

fs::path MakeTemporaryFolder() {
    std::string name = fs::temp_directory_path() / "velmora-XXXXXX";
    Require(::mkdtemp(name.data()) != nullptr);
    return name;
}

void InjectWriteFault(std::function<bool(WriteStep, const fs::path&)> p_shouldFail) {
    g_shouldFail = std::move(p_shouldFail);
}

SaveFile::SaveFile(fs::path p_path, Validator p_isGood) : m_path(std::move(p_path)), m_isGood(std::move(p_isGood)) {}

fs::path SaveFile::PreviousPath() const {
    return WithSuffix(m_path, ".previous");
}

bool SaveFile::SetAside(const fs::path& p_copy) const {
    ++g_damagedSavesRead;
    const std::optional<Folder> folder = OpenToRead(m_path);
    return folder && MoveAside(*folder, m_path, NameOf(p_copy));
}

std::optional<std::string> SaveFile::Read() const {
    const std::optional<Folder> folder = OpenToRead(m_path);
    if (!folder) {
        return std::nullopt;
    }
    for (const fs::path& copy : {m_path, PreviousPath()}) {
        if (std::optional<std::string> content = folder->Read(NameOf(copy)); content && m_isGood(*content)) {
            KnownGood::Remember(*folder, copy);
            return content;
        }
        if (folder->Has(NameOf(copy))) {
            ++g_damagedSavesRead;
            MoveAside(*folder, m_path, NameOf(copy));
        }
    }
    return std::nullopt;
}

bool SaveFile::Write(std::string_view p_content) const {
    const auto isGood = [this](const Folder& p_folder, const fs::path& p_copy) {
        if (KnownGood::IsUnchanged(p_folder, p_copy)) {
            return true;
        }
        const std::optional<std::string> content = p_folder.Read(NameOf(p_copy));
        return content && m_isGood(*content);
    };
    // A second name for the file leaves no moment without it. Where links can't be had, `Read` covers that moment. A
    // previous copy that is damaged is kept aside as the file itself would be, for whoever can still mend it.
    const auto keepAsPrevious = [&](const Folder& p_folder) {
        const std::string name = NameOf(m_path);
        const std::string previous = NameOf(PreviousPath());
        if (p_folder.Has(previous) && !isGood(p_folder, PreviousPath())) {
            Require(MoveAside(p_folder, m_path, previous));
        }
        Require(p_folder.Remove(previous));
        if (!p_folder.Link(name, previous)) {
            Require(p_folder.Rename(name, previous));
        }
        KnownGood::Remember(p_folder, PreviousPath());
    };
    const auto keepTheOldContent = [&](const Folder& p_folder) {
        BeginStep(WriteStep::KeepPrevious, m_path);
        if (isGood(p_folder, m_path)) {
            keepAsPrevious(p_folder);
        } else if (p_folder.Has(NameOf(m_path))) {
            Require(MoveAside(p_folder, m_path, NameOf(m_path)));
        }
    };
    return Replace(m_path, p_content,
                   {keepTheOldContent, [this](const Folder& p_folder) { KnownGood::Remember(p_folder, m_path); }});
}

void SaveFile::Delete() const {
    if (const std::optional<Folder> folder = OpenToRead(m_path)) {
        folder->Remove(NameOf(PreviousPath()));
        folder->Remove(NameOf(m_path));
    }
}

}  // namespace engine
