#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace velmora::soak {

/// The whole game without a window, on a simulated clock, with a watch on what it logs.
class HeadlessGame {
public:
    /// The seed also chooses the day, and with it the daily challenges. Files in `p_ownContent` hide the game's.
    explicit HeadlessGame(engine::PlatformSettings p_settings, std::uint64_t p_seed = 1,
                          const std::filesystem::path& p_ownContent = {});

    /// Starts the game and waits until the title has loaded the profile.
    void Launch();
    /// Lines of a drive script.
    void Drive(std::string_view p_script);
    void Step(int p_count = 1);
    /// Wins that many races of the tour in the order in which they open, without driving them.
    static void WinRaces(int p_count, bool p_withEveryCoin);
    /// Shuts down as the real program does, and then requires that no error was logged.
    void Quit();

    /// Throws a `Finding` if an error has been logged.
    void RequireNoErrors() const;
    /// How many writes the game has reported as failed.
    int FailedWrites() const { return m_failedWrites; }
    engine::Application& App() { return *m_application; }

private:
    void OnLog(engine::LogLevel p_level, std::string_view p_text);

    std::vector<std::string> m_errors;
    int m_failedWrites = 0;
    engine::LogListener m_listener;
    std::optional<engine::Application> m_application;
    std::optional<drive::Driver> m_driver;
};

}  // namespace velmora::soak
