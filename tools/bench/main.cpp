#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/Game.h"
#include "bench/Bench.h"
#include "engine/base/Log.h"

namespace velmora::bench {
namespace {

constexpr std::string_view kUsage =
    "usage: velmora-bench [RACE_ID]       measure that race, or the heaviest of the kept survey\n"
    "       velmora-bench --survey        list every track's frame time, heaviest first, as the survey keeps them\n"
    "       velmora-bench --script        time the frames of each wait in a drive script, read from standard input\n"
    "       velmora-bench --memory        compare the memory after 5 races and after 50\n"
    "       velmora-bench --every-track   measure the load and the simulation of every track, after its id\n";

/// Measures the load and the simulation of one track, in a process of its own.
constexpr std::string_view kOneTrack = "--track=";

/// Runs this program again with one argument, and waits for it.
void RunAfresh(std::string p_argument) {
    std::string program = "/proc/self/exe";
    std::array<char*, 3> arguments{program.data(), p_argument.data(), nullptr};
    std::fflush(stdout);
    pid_t child = 0;
    int status = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        ::waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("the run with {} failed", p_argument));
    }
}

/// Of a new process, so that loading its libraries counts too.
double SecondsToFirstFrame() {
    const auto start = std::chrono::steady_clock::now();
    RunAfresh("--first-frame");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Run(const std::string& p_argument) {
    RegisterEverything();
    Bench bench;
    if (p_argument == "--first-frame") {
        bench.RunFrame();
    } else if (p_argument == "--survey") {
        engine::SetConsoleLogLevel(engine::LogLevel::Info);
        bench.Survey();
    } else if (p_argument == "--script") {
        bench.MeasureScript(std::cin);
    } else if (p_argument == "--memory") {
        bench.MeasureMemoryGrowth();
        fmt::print("peak_rss_mb {:.0f}\n", PeakMemoryInMegabytes());
    } else if (p_argument == "--every-track") {
        for (const std::string& race : AllTracks()) {
            RunAfresh(std::string(kOneTrack) + race);
        }
    } else if (p_argument.starts_with(kOneTrack)) {
        const std::string race = p_argument.substr(kOneTrack.size());
        bench.SetLinePrefix(race + " ");
        bench.MeasureLoad(race);
        bench.MeasureSimulation(race);
    } else if (p_argument.empty()) {
        const std::string race = HeaviestSurveyedRace();
        fmt::print(stderr, "measuring {}, the heaviest track of the survey\n", race);
        RunAfresh(race);
    } else {
        fmt::print(stderr, "measuring {}\n", p_argument);
        bench.MeasureFrames(p_argument);
        bench.MeasureSimulation(p_argument);
        fmt::print("first_frame_s {:.3f}\n", SecondsToFirstFrame());
        fmt::print("peak_rss_mb {:.0f}\n", PeakMemoryInMegabytes());
    }
}

}  // namespace
}  // namespace velmora::bench

int main(int p_count, char** p_arguments) {
    const std::string argument = p_count > 1 ? p_arguments[1] : "";
    if (p_count > 2 || argument == "--help") {
        fmt::print(stderr, "{}", velmora::bench::kUsage);
        return p_count > 2 ? 2 : EXIT_SUCCESS;
    }
    // The figures are comparable from one machine to the next only without a GPU.
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    try {
        velmora::bench::Run(argument);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
