#pragma once

#include "engine/base/Time.h"

namespace velmora {

/// Keeps a screen that reads the keys every frame from acting twice on one press: once a press is handled, the next
/// is taken only when more than `INPUT_DELAY` of engine time has passed.
class InputDelay {
public:
    static constexpr double INPUT_DELAY = 0.2;  // seconds

    /// Whether a press may be handled now.
    bool IsOver() const { return engine::Time::PreciseNow() > m_lastInputTime + INPUT_DELAY; }
    /// Counts the delay from now: on a handled press, and where a screen shown must not take a press at once.
    void Restart() { m_lastInputTime = engine::Time::PreciseNow(); }

private:
    double m_lastInputTime = 0.0;
};

}  // namespace velmora
