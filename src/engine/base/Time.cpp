/*
 * Moves engine time on by fixed steps and supplies the calendar, either from the system or from a
 * simulated time that Advance carries along. The simulated state is atomic because the calendar
 * may be read from other threads.
 */
#include "engine/base/Time.h"

#include <atomic>
#include <ctime>

namespace engine {
namespace {

using std::chrono::microseconds;

// Rounded up to 16667, so that 60 steps cover a full second; 16666 would fall 40 microseconds
// short.
constexpr microseconds kStepLength{1'000'000 / kStepsPerSecond + 1};

std::atomic<bool> g_simulated = false;
std::atomic<microseconds::rep> g_simulatedNow = 0;

}  // namespace

void Time::Advance() {
    ++s_frame;
    s_delta = kStepSeconds * s_scale;
    s_now += static_cast<double>(s_scale) / kStepsPerSecond;
    // Not scaled, so slowing or stopping engine time leaves the simulated calendar running.
    g_simulatedNow += kStepLength.count();
}

UtcTime WallClock::UtcNow() {
    if (g_simulated) {
        return UtcTime(microseconds(g_simulatedNow));
    }
    return std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now());
}

LocalTime WallClock::LocalNow() {
    const UtcTime now = UtcNow();
    // Zeroed, so its offset from UTC stays 0 when the clock is simulated.
    std::tm local{};
    if (!g_simulated) {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        localtime_r(&seconds, &local);
    }
    return LocalTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

void WallClock::Simulate(UtcTime p_now) {
    // Stored before the flag, so that a thread that sees the flag does not read an older time.
    g_simulatedNow = p_now.time_since_epoch().count();
    g_simulated = true;
}

}  // namespace engine
