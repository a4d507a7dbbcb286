#pragma once

#include <cstdint>

namespace velmora::soak {

/// Shares the random inputs among the three devices, in launches from new to finished saves. Throws a `Finding` for a
/// crash, a logged error or a screen that can't be left, and when a long run never reaches an important screen.
void RunMonkey(int p_inputs, std::uint64_t p_seed);

/// One of those launches again, by the seed that its finding named.
void RepeatMonkeyLaunch(std::uint64_t p_launchSeed);

}  // namespace velmora::soak
