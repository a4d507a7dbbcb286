/*
 * Times each lap and the whole race from two start marks on one clock. A lap's end moves only the
 * lap mark, and a stop freezes the total.
 */
#include "race/cars/LapTimeCounter.h"

#include "core/time/TimeManager.h"

namespace velmora {

void LapTimeCounter::StartTimer() {
    m_startTime = TimeManager::time();
    m_lapStartTime = m_startTime;
    m_bestLapTime = std::numeric_limits<float>::infinity();
    m_totalTime.reset();
}

float LapTimeCounter::LapTimer() {
    m_lastLapTime = CurrentLapTime();
    m_lapStartTime = TimeManager::time();
    return ReportLap(m_lastLapTime);
}

float LapTimeCounter::StopTimer() {
    // The total is set before the start and after a stop, so a stop then raises no event.
    if (m_totalTime) {
        return 0.0f;
    }
    m_totalTime = TotalTime();
    return ReportLap(CurrentLapTime());
}

float LapTimeCounter::CurrentLapTime() const {
    return TimeManager::time() - m_lapStartTime;
}

float LapTimeCounter::CalculateTotalTime() const {
    return TimeManager::time() - m_startTime;
}

void LapTimeCounter::CheckBestTime(float p_lapTime) {
    if (p_lapTime < m_bestLapTime) {
        m_bestLapTime = p_lapTime;
        onBestLapTime.Raise(p_lapTime);
    }
}

float LapTimeCounter::ReportLap(float p_lapTime) {
    // The best time is updated first, so that a new record equals it in the flag below. The first
    // lap beats infinity.
    CheckBestTime(p_lapTime);
    onLapTime.Raise(p_lapTime, p_lapTime == m_bestLapTime);
    return p_lapTime;
}

}  // namespace velmora
