#pragma once

#include <filesystem>

#include "engine/platform/Files.h"

namespace velmora::drive {

/// An empty folder that is removed again, so that a tool never touches the player's saves unless it is told to.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path = engine::MakeTemporaryFolder();
};

}  // namespace velmora::drive
