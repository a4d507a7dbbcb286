#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::bench {

/// The figures of a run by name, as printed.
using Figures = std::map<std::string, double, std::less<>>;

/// Every target that a run is held to, each naming the figure it bounds and the limit. A target whose figure the run
/// did not measure is not checked: a list of tracks measures no frames.
struct Target {
    std::string_view figure;
    bool atMost;
    double limit;
};

const std::vector<Target>& Targets();

/// One line for each target that the figures miss, with the figure and its limit.
std::vector<std::string> MissedTargets(const Figures& p_figures);

}  // namespace velmora::bench
