#pragma once

#include <cstdint>

namespace velmora::soak {

/// Launches the game on one data folder again and again, and kills it at a random moment while it saves without pause.
/// Throws a `Finding` when committed progress is lost.
void RunKills(int p_kills, std::uint64_t p_seed);

}  // namespace velmora::soak
