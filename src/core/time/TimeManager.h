#pragma once

#include "engine/base/Event.h"
#include "engine/base/Time.h"

namespace velmora {

/// The game's own clock, in seconds. Unlike the engine's, it stands still while the race is paused.
class TimeManager {
public:
    static float deltaTime() { return s_paused ? 0.0f : engine::Time::Delta(); }
    /// Engine time without the paused spans.
    static float time() {
        return static_cast<float>((s_paused ? s_pauseStartTime : engine::Time::PreciseNow()) - s_timePaused);
    }
    static bool isPaused() { return s_paused; }

    static void Pause(bool p_pause);
    static void Unpause() { Pause(false); }
    /// Runs again and forgets the paused spans, without telling the listeners.
    static void Reset();

    /// A listener gets true on a pause and false on its end.
    static void AddPauseListener(engine::Callback<bool> p_listener) { s_onPause.Add(std::move(p_listener)); }
    static void RemovePauseListener(const engine::Callback<bool>& p_listener) { s_onPause.Remove(p_listener); }

private:
    static inline bool s_paused = false;
    static inline double s_timePaused = 0.0;
    static inline double s_pauseStartTime = -1.0;
    static inline engine::Event<bool> s_onPause;
};

}  // namespace velmora
