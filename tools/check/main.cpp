/*
 * Loads all content headless and prints each fault on a line of its own, then a total that also
 * counts the errors logged on the way. The exit status is success only for a total of zero; wrong
 * usage gives 2, and an exception is printed and gives the failure status.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

#include "app/Game.h"
#include "drive/TemporaryFolder.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace {

int Check(int p_count, char** p_arguments) {
    const std::string_view argument = p_count > 1 ? p_arguments[1] : "";
    std::vector<std::filesystem::path> roots = velmora::ContentRoots();
    if (p_count > 1) {
        // The argument replaces only the first content root; the other roots stay and are loaded
        // with it.
        roots.front() = argument;
    }
    if (p_count > 2 || !std::filesystem::is_directory(roots.front())) {
        fmt::print(stderr, "usage: velmora-check [CONTENT_DIR]\nLoads all content and lists its faults.\n");
        return argument == "--help" || argument == "-h" ? EXIT_SUCCESS : 2;
    }

    int loggedErrors = 0;
    // Listens from before the registration, so that errors logged there or while the application
    // starts count as faults too.
    const engine::LogListener listener([&](engine::LogLevel p_level, std::string_view) {
        loggedErrors += p_level == engine::LogLevel::Error ? 1 : 0;
    });
    velmora::RegisterEverything();
    const velmora::drive::TemporaryFolder data;
    const engine::Application application({.dataFolder = data.Path(), .headless = true}, roots);
    const engine::CheckReport report = engine::CheckContent();
    for (const std::string& fault : report.Faults()) {
        fmt::print("{}\n", fault);
    }
    const auto faults = std::ssize(report.Faults()) + loggedErrors;
    fmt::print("{} {}\n", faults, faults == 1 ? "fault" : "faults");
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int p_count, char** p_arguments) {
    try {
        return Check(p_count, p_arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-check: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
