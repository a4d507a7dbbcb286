#include <fmt/core.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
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

/// A folder kept in memory, where the machine has one.
constexpr const char* kMemoryFolder = "/dev/shm";

/// The largest block that the C library stops taking from the system afresh as the program frees such blocks.
constexpr int kMostMappedThreshold = 32 * 1024 * 1024;

/// The exit status of a run that measured everything but missed a target.
constexpr int kMissed = 3;

/// The new processes in which each track of a list is measured, of whose figures the median is taken.
constexpr int kRunsEachTrack = 3;
/// The same for the benchmark's own track.
constexpr int kRunsOfTheTrack = 5;
/// And for the first frame, whose launch shares the machine with the system's own work and wanders the most.
constexpr int kFirstFrameRuns = 15;
/// The runs made at most, for each one wanted, while looking for runs whose core kept one speed.
constexpr int kMostRunsEachWanted = 3;

/// From the launch of a new process, whose moment on the steady clock follows in nanoseconds, to its first frame.
constexpr std::string_view kFirstFrame = "--first-frame=";

/// Runs this program again with these arguments and waits for it. Gives its standard output if asked to keep it, and
/// whether it met its targets. Fails if it failed otherwise.
struct Afresh {
    bool met;
    std::string output;
};
Afresh RunAfresh(std::vector<std::string> p_arguments, bool p_keepOutput = false) {
    std::string program = "/proc/self/exe";
    std::vector<char*> arguments{program.data()};
    for (std::string& argument : p_arguments) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);
    std::fflush(stdout);
    int ends[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (p_keepOutput) {
        if (::pipe(ends) != 0) {
            throw std::runtime_error("no pipe for the run's output");
        }
        ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        ::posix_spawn_file_actions_addclose(&actions, ends[0]);
        ::posix_spawn_file_actions_addclose(&actions, ends[1]);
    }
    pid_t child = 0;
    const bool spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    ::posix_spawn_file_actions_destroy(&actions);
    Afresh afresh{.met = false, .output = {}};
    if (p_keepOutput) {
        ::close(ends[1]);
        char buffer[4096];
        for (ssize_t read = 0; (read = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
            if (read > 0) {
                afresh.output.append(buffer, static_cast<std::size_t>(read));
            } else if (errno != EINTR) {
                break;
            }
        }
        ::close(ends[0]);
    }
    int status = 0;
    if (!spawned || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != kMissed)) {
        throw std::runtime_error(fmt::format("the run with {} failed", fmt::join(p_arguments, " ")));
    }
    afresh.met = WEXITSTATUS(status) == 0;
    return afresh;
}

/// A figure as a run printed it.
struct Printed {
    std::string name;
    std::string text;
};

/// Runs this program in several new processes, one after another, each with the arguments made for it, and gives the
/// median of each figure that they print, in the order first printed (of the step's allocations, which every run must
/// hold at none, the most of every run). A single load is a single moment of the machine's, which another core's burst
/// of work can double, and each new process lands on its own share of the machine: the median of a few runs is the
/// track's. A run that says that its core changed speed during its work is run again in a new process, up to a few
/// times as many runs as are wanted; if that is not enough, the median is of every run made.
std::vector<Printed> MedianOfRuns(const std::function<std::vector<std::string>()>& p_arguments, int p_runs) {
    struct Run {
        bool steady = true;
        std::vector<Printed> printed;
    };
    std::vector<Run> runs;
    int steadyRuns = 0;
    while (steadyRuns < p_runs && std::ssize(runs) < kMostRunsEachWanted * p_runs) {
        Run& run = runs.emplace_back();
        std::istringstream lines(RunAfresh(p_arguments(), true).output);
        for (std::string name, value; lines >> name >> value;) {
            if (name == kSteadiness) {
                run.steady = value != "0";
            } else {
                run.printed.push_back({name, value});
            }
        }
        steadyRuns += run.steady ? 1 : 0;
    }
    const bool enoughSteady = steadyRuns == p_runs;
    if (!enoughSteady) {
        fmt::print(stderr, "only {} of {} runs found their core at one speed; the median is of all of them\n",
                   steadyRuns, runs.size());
    }
    std::vector<Printed> medians;
    for (const Printed& figure : runs.front().printed) {
        // The step's allocations do not hang on the core's speed: they are taken from every run.
        const bool ofEveryRun = figure.name == "step_allocations";
        std::vector<std::pair<double, std::string>> values;
        for (const Run& run : runs) {
            if (run.steady || !enoughSteady || ofEveryRun) {
                const auto found = std::ranges::find(run.printed, figure.name, &Printed::name);
                if (found != run.printed.end()) {
                    values.emplace_back(std::stod(found->text), found->text);
                }
            }
        }
        std::ranges::sort(values);
        medians.push_back({figure.name, (ofEveryRun ? values.back() : values[values.size() / 2]).second});
    }
    return medians;
}

/// A track's load and simulation, each figure the median of a few new processes.
std::vector<Printed> MeasureTrackAfresh(const std::string& p_race, int p_runs) {
    return MedianOfRuns([&] { return std::vector{std::string(kOneTrack) + p_race}; }, p_runs);
}

/// Measures a track's load and simulation, prints each figure after the track's id, and says whether they meet the
/// targets.
bool TrackMeetsTargets(const std::string& p_race) {
    Figures figures;
    for (const auto& [name, text] : MeasureTrackAfresh(p_race, kRunsEachTrack)) {
        fmt::print("{} {} {}\n", p_race, name, text);
        figures.insert_or_assign(name, std::stod(text));
    }
    const std::vector<std::string> missed = MissedTargets(figures);
    for (const std::string& line : missed) {
        fmt::print(stderr, "{} missed a target: {}\n", p_race, line);
    }
    return missed.empty();
}

/// From the launch of a new process to its first frame, each over the yardstick taken in that process on either side
/// of its start: a new process may run on another core, and at another speed, than this one.
std::vector<Printed> MeasureFirstFrameAfresh() {
    return MedianOfRuns(
        [] {
            const auto launch = std::chrono::steady_clock::now().time_since_epoch();
            return std::vector{fmt::format("{}{}", kFirstFrame, std::chrono::nanoseconds(launch).count())};
        },
        kFirstFrameRuns);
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
    if (argument.starts_with(kFirstFrame)) {
        Bench::MeasureFirstFrame(std::chrono::steady_clock::time_point{
            std::chrono::nanoseconds(std::stoll(argument.substr(kFirstFrame.size())))});
        return true;
    }
    RegisterEverything();
    Bench bench;
    if (argument == "--survey") {
        engine::SetConsoleLogLevel(engine::LogLevel::Info);
        bench.Survey();
    } else if (argument == "--script") {
        bench.MeasureScript(std::cin);
    } else if (argument == "--memory") {
        bench.MeasureMemoryGrowth();
        fmt::print("peak_rss_mb {:.0f}\n", PeakMemoryInMegabytes());
    } else if (argument == "--every-track") {
        const std::vector<std::string> tracks = AllTracks();
        const auto missing =
            std::ranges::count_if(tracks, [](const std::string& p_race) { return !TrackMeetsTargets(p_race); });
        if (missing > 0) {
            fmt::print(stderr, "{} of the {} tracks missed a target\n", missing, tracks.size());
        }
        return missing == 0;
    } else if (argument.starts_with(kOneTrack)) {
        const std::string race = argument.substr(kOneTrack.size());
        bench.MeasureLoad(race);
        bench.MeasureSimulation(race);
        bench.ReportYardstick();
        bench.ReportSteadiness();
        // Checked by the list, on the median of a few such runs.
        return true;
    } else if (argument == "--surveyed") {
        return SurveyListsEveryTrack();
    } else if (argument.empty()) {
        const std::string race = HeaviestSurveyedRace();
        fmt::print(stderr, "measuring {}, the heaviest track of the survey\n", race);
        return RunAfresh(check ? std::vector<std::string>{std::string(kCheck), race} : std::vector{race}).met;
    } else {
        fmt::print(stderr, "measuring {}\n", argument);
        bench.MeasureFrames(argument);
        bench.Report("peak_rss_mb", PeakMemoryInMegabytes(), 0);
        for (const auto& [name, text] : MeasureTrackAfresh(argument, kRunsOfTheTrack)) {
            bench.Keep(name, text);
        }
        for (const auto& [name, text] : MeasureFirstFrameAfresh()) {
            bench.Keep(name, text);
        }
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
    // The C library gives memory back to the system, or takes it from the system afresh for large blocks, from
    // thresholds that it raises by itself as the first large blocks are freed. Until then a yardstick that frees its
    // work hands its pages back each time and is given them again, and so takes a fifth longer before the first load
    // than after it. Set where the library would raise them, the thresholds hold from the start.
    ::mallopt(M_MMAP_THRESHOLD, velmora::bench::kMostMappedThreshold);
    ::mallopt(M_TRIM_THRESHOLD, 2 * velmora::bench::kMostMappedThreshold);
    // The figures are comparable from one machine to the next only without a GPU.
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // The game syncs each save to the disk, and on a shared machine a sync waits as long as the other writers make it:
    // a championship race, which saves its new season while it loads, then loads a tenth slower while others build.
    // In memory, the bench's empty data folder leaves the processor's work of a load and none of the disk's.
    if (std::error_code missing; std::filesystem::is_directory(velmora::bench::kMemoryFolder, missing)) {
        ::setenv("TMPDIR", velmora::bench::kMemoryFolder, 1);
    }
    try {
        return velmora::bench::Run(arguments) ? EXIT_SUCCESS : velmora::bench::kMissed;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
