#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/Files.h"

namespace velmora {

/// Another copy of the game, as a player would start it: a process of its own on a folder that the test chooses. The
/// program is the build's `velmora-drive` unless the test gives another.
class OtherCopy {
public:
    OtherCopy(const std::filesystem::path& p_dataFolder, const std::filesystem::path& p_script,
              const std::filesystem::path& p_errors, const std::filesystem::path& p_program = BuiltDriver()) {
        m_id = ::fork();
        if (m_id == 0) {
            std::freopen(p_errors.c_str(), "w", stderr);
            ::execl(p_program.c_str(), p_program.c_str(), "--data-dir", p_dataFolder.c_str(), p_script.c_str(),
                    nullptr);
            ::_exit(127);
        }
    }

    static std::filesystem::path BuiltDriver() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora-drive";
    }

    pid_t Id() const { return m_id; }

    /// The exit code, or the signal's number plus 128.
    int Wait() {
        int status = 0;
        ::waitpid(m_id, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t m_id = -1;
};

/// Every file of the folder with its content.
inline std::map<std::string, std::string> FilesIn(const std::filesystem::path& p_folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(p_folder)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), p_folder).string()] =
                engine::ReadFile(entry.path()).value_or("?");
        }
    }
    return files;
}

}  // namespace velmora
