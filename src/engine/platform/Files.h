#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Whether a read goes on through a symbolic link. A save is never read through one, since someone else can place it
/// there: with `Refuse`, the file is read as a `SaveFile` reads its own, in its folder opened as a save opens it, and
/// only if it is a plain file.
enum class Links { Follow, Refuse };

/// The whole file, or nothing when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& p_path, Links p_links = Links::Follow);

/// Whether the path's last step is a symbolic link, whatever it points to.
bool IsLink(const std::filesystem::path& p_path);

/// Whether a plain file, no link, lies at the path, looked for as `ReadFile` with `Links::Refuse` reads it.
bool IsPlainFile(const std::filesystem::path& p_path);

/// Removes the file, or the link at its name, in its folder opened as a save opens it. A file that isn't there is no
/// failure.
std::error_code RemoveFile(const std::filesystem::path& p_path);

/// How many damaged copies of saves this process has found on reading and set aside, so that an older copy or nothing
/// took their place. The game tells the player when this is not zero.
std::size_t DamagedSavesRead();

/// Writes to a temporary name, syncs and renames, making folders as needed: whenever the process dies, the old or the
/// new content is there, whole. The folder is opened once, and each step names its file relative to it, so that a link
/// that turns up along the path meanwhile leads nowhere; the data and cloud folders are followed if they are links,
/// as the player chose them, but a folder that the game makes inside one never is (see `SaveFile`). The temporary file
/// is always made afresh, never through a link, and the rename puts a file in place of a link at the path, so nothing
/// outside the folder is written. A failure is logged as a warning and answers false.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& p_path, std::string_view p_content);

/// Why the last write of this thread that failed did so; empty before any has.
std::error_code LastWriteFailure();

/// A new, empty folder in the system's temporary one, for the caller to remove.
std::filesystem::path MakeTemporaryFolder();

/// The steps of a write, at each of which a test can make it fail.
enum class WriteStep { Open, Write, Sync, KeepPrevious, Rename };

/// While set, it is asked before each step of each write; answering true fails that step as a full disk would. The
/// folder is open by the first step, so a test can also change what lies along its path there, as someone else could.
void InjectWriteFault(std::function<bool(WriteStep, const std::filesystem::path&)> p_shouldFail);

/// A file that the player would mind losing. Beside it lies the previous good copy, NAME.previous. A damaged file or
/// previous copy is set aside as NAME.damaged-N, never overwritten; so is a symbolic link at either name, which is
/// never followed. A folder that the game makes for it inside the data or the cloud folder, and that is a link, is set
/// aside the same way before anything in it is read or written, and the game's own made in its place by a write.
class SaveFile {
public:
    /// Tells whole content from damaged content.
    using Validator = std::function<bool(std::string_view)>;

    SaveFile(std::filesystem::path p_path, Validator p_isGood);

    /// The newest good content, or nothing. Damaged copies are set aside on the way.
    std::optional<std::string> Read() const;
    /// As `WriteFileAtomically`; what was there becomes the previous copy if it is good, and is set aside if not. A
    /// file that is as this process last read or wrote it counts as good without being read again.
    [[nodiscard]] bool Write(std::string_view p_content) const;
    /// Deletes the file and its previous copy.
    void Delete() const;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path PreviousPath() const;
    /// Renames the file or its previous copy, found damaged on reading, as damaged. Answers false when it can't.
    bool SetAside(const std::filesystem::path& p_copy) const;

private:
    std::filesystem::path m_path;
    Validator m_isGood;
};

}  // namespace engine
