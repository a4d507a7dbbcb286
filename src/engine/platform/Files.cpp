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

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::function<bool(WriteStep, const fs::path&)> g_shouldFail;
thread_local std::error_code g_lastWriteFailure;
std::atomic<std::size_t> g_damagedSavesRead = 0;

class Descriptor {
public:
    Descriptor(const fs::path& p_path, int p_flags) : m_number(::open(p_path.c_str(), p_flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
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

/// The temporary file is always a new one made here: whatever lies at its name, be it a half-written file or a link
/// that someone placed there, is removed first, and a link that takes its place meanwhile makes the open fail.
Descriptor CreateTemporary(const fs::path& p_temporary) {
    constexpr int kNewFileOnly = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    std::error_code ignored;
    fs::remove(p_temporary, ignored);
    return {p_temporary, kNewFileOnly};
}

void WriteAndSync(const fs::path& p_temporary, const fs::path& p_target, std::string_view p_content) {
    BeginStep(WriteStep::Open, p_target);
    const Descriptor file = CreateTemporary(p_temporary);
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

/// `p_beforeRename` runs once the new content is safely on the disk.
bool Replace(const fs::path& p_path, std::string_view p_content, const std::function<void()>& p_beforeRename) {
    const fs::path temporary = WithSuffix(p_path, ".new");
    try {
        const fs::path folder = fs::absolute(p_path).parent_path();
        fs::create_directories(folder);
        WriteAndSync(temporary, p_path, p_content);
        p_beforeRename();
        BeginStep(WriteStep::Rename, p_path);
        fs::rename(temporary, p_path);
        // Not every file system can sync a folder, and the content is whole either way.
        if (const Descriptor entries(folder, O_RDONLY | O_DIRECTORY); entries.IsOpen()) {
            ::fsync(entries.Number());
        }
        return true;
    } catch (const std::system_error& error) {
        LogWarning("{} can't be written: {}", p_path.string(), error.code().message());
        g_lastWriteFailure = error.code();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
}

/// What tells one state of a file from another without reading it: a replacement is another inode, and a change in
/// place moves the time of the last change.
using Stamp = std::tuple<dev_t, ino_t, off_t, time_t, long>;

std::optional<Stamp> StampOf(const fs::path& p_path) {
    struct stat status {};
    if (::lstat(p_path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return Stamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

/// The files that this process last saw whole, each as it was then. Checking a big save again before each write would
/// stall the game, and only a change by someone else could have damaged it since.
class KnownGood {
public:
    static void Remember(const fs::path& p_path) {
        const std::optional<Stamp> stamp = StampOf(p_path);
        const std::scoped_lock lock(s_mutex);
        if (stamp) {
            s_stamps[p_path] = *stamp;
        } else {
            s_stamps.erase(p_path);
        }
    }

    static bool IsUnchanged(const fs::path& p_path) {
        const std::optional<Stamp> stamp = StampOf(p_path);
        const std::scoped_lock lock(s_mutex);
        const auto known = s_stamps.find(p_path);
        return stamp && known != s_stamps.end() && known->second == *stamp;
    }

private:
    static inline std::mutex s_mutex;
    static inline std::map<fs::path, Stamp> s_stamps;
};

bool Exists(const fs::path& p_path) {
    std::error_code unknown;
    return fs::exists(p_path, unknown);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& p_path, Links p_links) {
    const Descriptor file(p_path, O_RDONLY | (p_links == Links::Refuse ? O_NOFOLLOW : 0));
    std::string content;
    std::array<char, 1 << 16> chunk;
    while (file.IsOpen()) {
        const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size());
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

bool IsLink(const fs::path& p_path) {
    std::error_code unknown;
    return fs::is_symlink(fs::symlink_status(p_path, unknown));
}

std::size_t DamagedSavesRead() {
    return g_damagedSavesRead;
}

bool WriteFileAtomically(const fs::path& p_path, std::string_view p_content) {
    return Replace(p_path, p_content, [] {});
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
    return MoveAside(p_copy);
}

bool SaveFile::MoveAside(const fs::path& p_copy) const {
    fs::path aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = WithSuffix(m_path, fmt::format(".damaged-{}", number));
    }
    std::error_code error;
    fs::rename(p_copy, aside, error);
    LogWarning("{} is {}; {}", p_copy.string(), IsLink(aside) ? "a link, which a save never follows" : "damaged",
               error ? "it can't be set aside: " + error.message() : "it is kept as " + aside.filename().string());
    return !error;
}

bool SaveFile::IsGood(const fs::path& p_copy) const {
    const std::optional<std::string> content = ReadFile(p_copy, Links::Refuse);
    return content && m_isGood(*content);
}

std::optional<std::string> SaveFile::Read() const {
    for (const fs::path& copy : {m_path, PreviousPath()}) {
        if (std::optional<std::string> content = ReadFile(copy, Links::Refuse); content && m_isGood(*content)) {
            KnownGood::Remember(copy);
            return content;
        }
        if (Exists(copy) || IsLink(copy)) {
            SetAside(copy);
        }
    }
    return std::nullopt;
}

bool SaveFile::Write(std::string_view p_content) const {
    const bool written = Replace(m_path, p_content, [this] {
        BeginStep(WriteStep::KeepPrevious, m_path);
        if (KnownGood::IsUnchanged(m_path) || IsGood(m_path)) {
            KeepAsPrevious();
        } else if (Exists(m_path) || IsLink(m_path)) {
            Require(MoveAside(m_path));
        }
    });
    if (written) {
        KnownGood::Remember(m_path);
    }
    return written;
}

// A second name for the file leaves no moment without it. Where links can't be had, `Read` covers that moment. A
// previous copy that is damaged is kept aside as the file itself would be, for whoever can still mend it.
void SaveFile::KeepAsPrevious() const {
    const fs::path previous = PreviousPath();
    if ((Exists(previous) || IsLink(previous)) && !KnownGood::IsUnchanged(previous) && !IsGood(previous)) {
        Require(MoveAside(previous));
    }
    fs::remove(previous);
    std::error_code noLinks;
    fs::create_hard_link(m_path, previous, noLinks);
    if (noLinks) {
        fs::rename(m_path, previous);
    }
    KnownGood::Remember(previous);
}

void SaveFile::Delete() const {
    std::error_code ignored;
    fs::remove(PreviousPath(), ignored);
    fs::remove(m_path, ignored);
}

}  // namespace engine
