#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kSntpPort = 123;

// Both calls block, so make them on a worker thread. A stop request ends them within a few hundredths of a second.

/// A host's addresses in numeric form; none when its name can't be resolved in time.
std::vector<std::string> ResolveHost(const std::string& p_host, std::chrono::milliseconds p_timeout,
                                     std::stop_token p_stop = {});

/// Asks the time server at a numeric address how much must be added to `WallClock::UtcNow`. Only a well-formed answer
/// from that server to this very request counts.
std::optional<std::chrono::microseconds> QueryClockOffset(const std::string& p_address, int p_port,
                                                          std::chrono::milliseconds p_timeout,
                                                          std::stop_token p_stop = {});

}  // namespace engine
