#include "bench/Targets.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora::bench {

namespace {

// In yardsticks: the limits once set in seconds (0.5 s to load a race, 0.6 s to the first frame, 200 race seconds a
// second), over the yardstick of the machine on which they were met. How that yardstick was found is in
// docs/testing.md under "The benchmark".
constexpr double kRaceLoadLimit = 31;
constexpr double kFirstFrameLimit = 40;
// Race seconds simulated in the time of one yardstick.
constexpr double kSimulationLimit = 2.52;

}  // namespace

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets{
        {.figure = "frame_x", .atMost = true, .limit = 3.0},
        {.figure = "frame_p99_x", .atMost = true, .limit = 1.6},
        {.figure = "draw_calls", .atMost = true, .limit = 80},
        {.figure = "step_allocations", .atMost = true, .limit = 0},
        {.figure = "peak_rss_mb", .atMost = true, .limit = 250},
        {.figure = "race_load_x", .atMost = true, .limit = kRaceLoadLimit},
        {.figure = "first_frame_x", .atMost = true, .limit = kFirstFrameLimit},
        {.figure = "sim_x", .atMost = false, .limit = kSimulationLimit},
    };
    return targets;
}

std::vector<std::string> MissedTargets(const Figures& p_figures) {
    std::vector<std::string> missed;
    for (const Target& target : Targets()) {
        const auto found = p_figures.find(target.figure);
        if (found == p_figures.end()) {
            continue;
        }
        const double figure = found->second;
        if (target.atMost ? figure > target.limit : figure < target.limit) {
            missed.push_back(fmt::format("{} is {:g}, the target is at {} {:g}", target.figure, figure,
                                         target.atMost ? "most" : "least", target.limit));
        }
    }
    return missed;
}

}  // namespace velmora::bench
