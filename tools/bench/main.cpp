#include <fmt/core.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "app/Game.h"
#include "bench/Bench.h"
#include "engine/base/Log.h"

namespace velmora::bench {
namespace {

constexpr std::string_view kUsage =
    "usage: velmora-bench [RACE_ID]       measure that race, or the heaviest of the kept survey\n"
    "       velmora-bench --check [RACE_ID]  the same, and fail naming each target missed\n"
    "       velmora-bench --survey        list every track's frame time, heaviest first, as the survey keeps them\n"
    "       velmora-bench --script        time the frames of each wait in a drive script, read from standard input\n"
    "       velmora-bench --memory        compare the memory after 5 races and after 50\n"
    "       velmora-bench --every-track   measure the load and the simulation of every track, after its id, and\n"
    "                                     fail naming each track's targets missed\n"
    "       velmora-bench --surveyed      fail unless the kept survey lists every track\n";

constexpr std::string_view kCheck = "--check";

/// Measures the load and the simulation of one track, in a process of its own.
constexpr std::string_view kOneTrack = "--track=";

/// The exit status of a run that measured everything but missed a target.
constexpr int kMissed = 3;

/// Runs this program again with these arguments, waits for it, and says whether it met its targets. Fails if it failed
/// otherwise.
bool RunAfresh(std::vector<std::string> p_arguments) {
    std::string program = "/proc/self/exe";
    std::vector<char*> arguments{program.data()};
    for (std::string& argument : p_arguments) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);
    std::fflush(stdout);
    pid_t child = 0;
    int status = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != kMissed)) {
        throw std::runtime_error(fmt::format("the run with {} failed", fmt::join(p_arguments, " ")));
    }
    return WEXITSTATUS(status) == 0;
}

/// Of a new process, so that loading its libraries counts too.
void MeasureFirstFrame(Bench& p_bench) {
    p_bench.ReportTimed("first_frame", p_bench.TimeBesideYardstick([] { RunAfresh({"--first-frame"}); }));
}

/// Prints each target missed, and says whether all were met.
bool MetTargets(const Bench& p_bench, std::string_view p_what) {
    const std::vector<std::string> missed = MissedTargets(p_bench.Measured());
    for (const std::string& line : missed) {
        fmt::print(stderr, "{} missed a target: {}\n", p_what, line);
    }
    return missed.empty();
}

/// Whether the run met its targets, where it checks them.
bool Run(std::vector<std::string> p_arguments) {
    const bool check = !p_arguments.empty() && p_arguments.front() == kCheck;
    if (check) {
        p_arguments.erase(p_arguments.begin());
    }
    const std::string argument = p_arguments.empty() ? "" : p_arguments.front();
    RegisterEverything();
    Bench bench;
    if (argument == "--first-frame") {
        bench.RunFrame();
    } else if (argument == "--survey") {
        engine::SetConsoleLogLevel(engine::LogLevel::Info);
        bench.Survey();
    } else if (argument == "--script") {
        bench.MeasureScript(std::cin);
    } else if (argument == "--memory") {
        bench.MeasureMemoryGrowth();
        fmt::print("peak_rss_mb {:.0f}\n", PeakMemoryInMegabytes());
    } else if (argument == "--every-track") {
        const std::vector<std::string> tracks = AllTracks();
        const auto missing = std::ranges::count_if(
            tracks, [](const std::string& p_race) { return !RunAfresh({std::string(kOneTrack) + p_race}); });
        if (missing > 0) {
            fmt::print(stderr, "{} of the {} tracks missed a target\n", missing, tracks.size());
        }
        return missing == 0;
    } else if (argument.starts_with(kOneTrack)) {
        const std::string race = argument.substr(kOneTrack.size());
        bench.SetLinePrefix(race + " ");
        bench.MeasureLoad(race);
        bench.MeasureSimulation(race);
        bench.ReportYardstick();
        return MetTargets(bench, race);
    } else if (argument == "--surveyed") {
        return SurveyListsEveryTrack();
    } else if (argument.empty()) {
        const std::string race = HeaviestSurveyedRace();
        fmt::print(stderr, "measuring {}, the heaviest track of the survey\n", race);
        return RunAfresh(check ? std::vector<std::string>{std::string(kCheck), race} : std::vector{race});
    } else {
        fmt::print(stderr, "measuring {}\n", argument);
        bench.MeasureFrames(argument);
        bench.MeasureSimulation(argument);
        MeasureFirstFrame(bench);
        bench.Report("peak_rss_mb", PeakMemoryInMegabytes(), 0);
        bench.ReportYardstick();
        return !check || MetTargets(bench, argument);
    }
    return true;
}

}  // namespace
}  // namespace velmora::bench

int main(int p_count, char** p_arguments) {
    const std::vector<std::string> arguments(p_arguments + 1, p_arguments + p_count);
    const bool tooMany = arguments.size() > (arguments.empty() || arguments[0] != velmora::bench::kCheck ? 1 : 2);
    if (tooMany || (!arguments.empty() && arguments.back() == "--help")) {
        fmt::print(stderr, "{}", velmora::bench::kUsage);
        return tooMany ? 2 : EXIT_SUCCESS;
    }
    // The figures are comparable from one machine to the next only without a GPU.
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    try {
        return velmora::bench::Run(arguments) ? EXIT_SUCCESS : velmora::bench::kMissed;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
