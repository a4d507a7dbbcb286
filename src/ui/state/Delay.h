#pragma once

#include "engine/scene/Routine.h"

namespace Fenwold::UI::Base {

/// Waits in real or in scaled time, and not at all unless the delay is above 0.
inline engine::Routine Delay(float p_seconds, bool p_useUnscaledTime) {
    if (p_seconds <= 0.0f) {
        co_return;
    }
    if (p_useUnscaledTime) {
        co_await engine::RealSeconds(p_seconds);
    } else {
        co_await engine::Seconds(p_seconds);
    }
}

}  // namespace Fenwold::UI::Base
