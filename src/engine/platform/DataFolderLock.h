#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// Another running copy of the game holds the data folder. The text is meant for the player.
class DataFolderInUse : public std::runtime_error {
public:
    explicit DataFolderInUse(const std::filesystem::path& p_folder);
};

/// Keeps other copies of the game out of the data folder while this one runs: two copies would each write their whole
/// profile over the other's. The system drops the lock when the process ends, however it ends, so a copy that died
/// never blocks the next one.
class DataFolderLock {
public:
    /// Throws `DataFolderInUse`. A folder that can't hold the lock (missing and not makeable, or a file) is left
    /// unlocked with a warning: the game still runs, and its saves report their own failures.
    explicit DataFolderLock(const std::filesystem::path& p_folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int m_descriptor = -1;
};

}  // namespace engine
