/*
 * Takes an exclusive `flock` on the data folder and holds it for as long as the descriptor stays
 * open. Only a lock held elsewhere throws; other failures log a warning and leave the descriptor
 * at -1.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

DataFolderInUse::DataFolderInUse(const std::filesystem::path& p_folder)
    : std::runtime_error(fmt::format("Velmora is already running with the data folder {}. Close that copy first, or "
                                     "give this one another folder with --data-dir.",
                                     p_folder.string())) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& p_folder) {
    // A failure here needs no report of its own, since opening the folder then fails and logs the
    // reason.
    std::error_code ignored;
    std::filesystem::create_directories(p_folder, ignored);
    // The folder itself carries the lock, so that nothing is added to it and a read-only one can be locked too.
    m_descriptor = ::open(p_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) {
        LogWarning("{} can't be locked against a second copy of the game: {}", p_folder.string(), std::strerror(errno));
        return;
    }
    while (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        // Saved first, because `close` may change errno. The descriptor must be closed here, as
        // the destructor doesn't run when a constructor throws.
        const int error = errno;
        ::close(std::exchange(m_descriptor, -1));
        if (error == EWOULDBLOCK) {
            throw DataFolderInUse(p_folder);
        }
        LogWarning("{} can't be locked against a second copy of the game: {}", p_folder.string(), std::strerror(error));
        return;
    }
}

DataFolderLock::~DataFolderLock() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

}  // namespace engine
