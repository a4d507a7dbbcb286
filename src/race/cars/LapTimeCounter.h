#pragma once

#include <limits>
#include <optional>

#include "engine/base/Event.h"

namespace velmora {

/// A car's stopwatch, in seconds of the game's clock, which stands still in a pause.
class LapTimeCounter {
public:
    /// With the lap's time, and whether it is the best so far.
    engine::Event<float, bool> onLapTime;
    engine::Event<float> onBestLapTime;

    void StartTimer();
    /// Ends a lap and begins the next; answers its time.
    float LapTimer();
    /// Ends the last lap and freezes the total; answers the lap's time, or 0 when the watch was not running.
    float StopTimer();

    float BestLapTime() const { return m_bestLapTime; }
    float LastLapTime() const { return m_lastLapTime; }
    float CurrentLapTime() const;
    /// 0 before the start.
    float TotalTime() const { return m_totalTime.value_or(CalculateTotalTime()); }
    /// Since the start, even when the watch has stopped.
    float CalculateTotalTime() const;

private:
    void CheckBestTime(float p_lapTime);
    float ReportLap(float p_lapTime);

    float m_startTime = 0.0f;
    float m_lapStartTime = 0.0f;
    float m_lastLapTime = 0.0f;
    float m_bestLapTime = std::numeric_limits<float>::infinity();
    std::optional<float> m_totalTime = 0.0f;  // empty while the watch runs
};

}  // namespace velmora
