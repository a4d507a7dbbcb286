#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

DataFolderInUse::DataFolderInUse(const std::filesystem::path& p_folder)
    : std::runtime_error(fmt::format("Velmora is already running with the data folder {}. Close that copy first, or "
                                     "give this one another folder with --data-dir.",
                                     p_folder.string())) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& p_folder) {
    const std::filesystem::path file = FileIn(p_folder);
    std::error_code ignored;
    std::filesystem::create_directories(p_folder, ignored);
    m_descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_descriptor < 0) {
        // A read-only folder can still carry the lock of a file that is already there.
        m_descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (m_descriptor < 0) {
        LogWarning("{} can't be locked against a second copy of the game: {}", p_folder.string(), std::strerror(errno));
        return;
    }
    while (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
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
