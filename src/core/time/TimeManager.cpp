/*
 * Keeps the paused total that time() subtracts, and tells listeners only of real changes.
 */
#include "core/time/TimeManager.h"

namespace velmora {

void TimeManager::Pause(bool p_pause) {
    if (p_pause == s_paused) {
        return;
    }
    s_paused = p_pause;
    if (p_pause) {
        s_pauseStartTime = engine::Time::PreciseNow();
    } else {
        // Paused at 10 and resumed at 14, this adds 4, so time() goes on from 10.
        s_timePaused += engine::Time::PreciseNow() - s_pauseStartTime;
    }
    s_onPause.Raise(p_pause);
}

void TimeManager::Reset() {
    s_paused = false;
    s_timePaused = 0.0;
    s_pauseStartTime = -1.0;
}

}  // namespace velmora
