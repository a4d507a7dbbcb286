#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

namespace engine {

inline constexpr int kSntpPort = 123;

/// Asks a time server how much must be added to `WallClock::UtcNow`. It blocks, so call it on a worker thread; a stop
/// request ends it within a few hundredths of a second, even while the name is being resolved. Only a well-formed
/// answer from that server to this very request counts. Each of its addresses gets the time-out in turn.
std::optional<std::chrono::microseconds> QueryClockOffset(const std::string& p_host, int p_port,
                                                          std::chrono::milliseconds p_timeout,
                                                          std::stop_token p_stop = {});

}  // namespace engine
