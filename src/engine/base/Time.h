#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// Engine time, in seconds. It advances in fixed steps, and keeps running while the game's own clock is paused.
class Time {
public:
    /// The length of this step, times the scale.
    static float Delta() { return s_delta; }
    static float Now() { return static_cast<float>(s_now); }
    static double PreciseNow() { return s_now; }
    /// Time since the start that ignores the scale.
    static float RealNow() { return static_cast<float>(PreciseRealNow()); }
    static double PreciseRealNow() { return static_cast<double>(s_frame) / kStepsPerSecond; }
    /// The number of steps since the start.
    static std::int64_t Frame() { return s_frame; }

    static float Scale() { return s_scale; }
    /// Takes effect from the next step.
    static void SetScale(float p_scale) { s_scale = p_scale > 0.0f ? p_scale : 0.0f; }

    /// For the main loop: begins the next step.
    static void Advance();

private:
    static inline float s_delta = kStepSeconds;
    static inline float s_scale = 1.0f;
    static inline double s_now = 0.0;
    static inline std::int64_t s_frame = 0;
};

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The calendar. Never read the system's clock directly: tests and drive scripts replace this one.
class WallClock {
public:
    /// Safe on any thread.
    static UtcTime UtcNow();
    static LocalTime LocalNow();

    /// From now on the clock reads this time plus the engine time since, in a time zone that equals UTC.
    static void Simulate(UtcTime p_now);
};

}  // namespace engine
