#pragma once

namespace velmora::soak {

/// Plays on a disk that is really full, with `p_levels` different amounts of room left, and in a read-only data folder.
/// Throws a `Finding` unless the game goes on, keeps what it had committed, and catches up once it can write again.
void RunDiskFaults(int p_levels);

}  // namespace velmora::soak
