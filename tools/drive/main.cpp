/*
 * Runs the game from a script and turns the outcome into an exit code. main reads the options and
 * collects logged errors, while Play checks the input, fixes the random seed and the clock, starts
 * the game and hands each script line to the Driver. Problems travel up as exceptions, and
 * RunScript adds the script's name and line number on the way. A run that finishes its script
 * still fails if anything was logged as an error.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "app/Options.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/Application.h"

namespace velmora::drive {
namespace {

struct DriveOptions {
    engine::PlatformSettings settings{.headless = true};
    std::string script;
    std::string seed = "1";
    std::string date = "2026-03-01T12:00";
    std::string recording;
};

engine::UtcTime ParseDate(const std::string& p_text) {
    // The whole text must match: with seconds given, the second form would leave ":30" over and is
    // refused. A date alone means midnight.
    for (const char* form : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M", "%Y-%m-%d"}) {
        // Cleared for each form, so that a failed attempt leaves nothing behind for the next.
        std::tm fields{};
        if (const char* rest = ::strptime(p_text.c_str(), form, &fields); rest && *rest == '\0') {
            // Reads the fields as UTC, so the machine's time zone doesn't change a run.
            return engine::UtcTime(std::chrono::seconds(::timegm(&fields)));
        }
    }
    throw ScriptError("--date: expected a date such as 2026-03-01T12:00");
}

void RunScript(Driver& p_driver, std::istream& p_script, const std::string& p_name) {
    std::string line;
    for (int number = 1; std::getline(p_script, line); ++number) {
        try {
            p_driver.RunLine(line);
        } catch (const std::exception& error) {
            throw ScriptError(fmt::format("{}:{}: {}: {}", p_name, number, engine::Trim(line), error.what()));
        }
    }
    // getline also stops on a read error, which would otherwise pass for the end of the script.
    if (p_script.bad()) {
        throw ScriptError(fmt::format("{} can't be read", p_name));
    }
}

void Play(DriveOptions p_options) {
    const std::optional<long long> seed = engine::ParseInt64(p_options.seed);
    if (!seed) {
        throw ScriptError("--seed: expected a whole number");
    }
    std::ifstream file(p_options.script);
    // With "-" the script comes from standard input, so it doesn't matter that no such file opens.
    if (p_options.script != "-" && !file) {
        throw ScriptError(fmt::format("{} can't be read", p_options.script));
    }
    // Declared before the application, so it is destroyed after it and the folder outlives the
    // game's last writes.
    const TemporaryFolder emptyData;
    if (p_options.settings.dataFolder.empty()) {
        p_options.settings.dataFolder = emptyData.Path();
    }

    // The game reseeds its generator from the clock here and there, so the seed moves the clock by a part of a second.
    const auto seedBits = static_cast<std::uint64_t>(*seed);
    engine::Random::Shared().Seed(seedBits);
    // Uses a generator of its own, so that the shared one has lost no draw when the game starts.
    const std::chrono::microseconds nudge(engine::Random(seedBits).Range(0, 1'000'000));
    engine::WallClock::Simulate(ParseDate(p_options.date) + nudge);

    RegisterEverything();
    engine::Application application(p_options.settings, ContentRoots());
    std::optional<engine::AudioRecorder> recorder;
    if (!p_options.recording.empty()) {
        recorder.emplace(p_options.recording);
    }
    Driver driver(application, seedBits);
    StartGame();
    RunScript(driver, p_options.script == "-" ? std::cin : file, p_options.script);
}

}  // namespace
}  // namespace velmora::drive

int main(int p_count, char** p_arguments) {
    velmora::drive::DriveOptions options;
    // The entries point into options, which ReadOptions fills in, so options must outlive them.
    const std::vector<velmora::ExtraOption> extras{
        {"--seed", "N: the seed of everything random (default: 1)", &options.seed},
        {"--date", "The date and time at the start (default: 2026-03-01T12:00)", &options.date},
        {"--record", "FILE.wav: record the sound", &options.recording},
        {"SCRIPT", "The script, or - for standard input", &options.script, true},
    };
    const std::string description =
        "Plays Velmora from a script, without a window. Without --data-dir it starts from a temporary, empty one.";
    if (const std::optional<int> exitCode =
            velmora::ReadOptions(p_count, p_arguments, description, options.settings, extras)) {
        return *exitCode;
    }

    std::vector<std::string> errors;
    // Stays in place until after Play, so errors logged while the game shuts down count too.
    const engine::LogListener listener([&](engine::LogLevel p_level, std::string_view p_text) {
        if (p_level == engine::LogLevel::Error) {
            errors.emplace_back(p_text);
        }
    });
    try {
        velmora::drive::Play(options);
    } catch (const engine::ContentError& error) {
        fmt::print(stderr, "velmora-drive: {}\n", velmora::DescribeUnreadableContent(error));
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
    if (!errors.empty()) {
        fmt::print(stderr, "velmora-drive: {} logged error(s), the first: {}\n", errors.size(), errors.front());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
