#pragma once

#include <vector>

#include "Wave.h"

namespace sound {

/// What gives an engine its voice.
struct Motor {
    double CycleHertz = 25;       ///< full firing orders a second at pitch 1
    std::vector<double> Firings;  ///< each cylinder's strength, in firing order; uneven ones burble
    std::vector<double> Pipes;    ///< resonances of the exhaust, in hertz
    double Rasp = 0.3;            ///< how much rushing air goes with each firing
};

/// The state of the engine at one moment of a run; the run glides from key to key.
struct RevKey {
    double Seconds = 0;
    double Pitch = 1;
    double Throttle = 1;  ///< 0 is soft and dull, 1 hard and bright
};

/// Sounds an engine as a train of exhaust pulses ringing in its pipes.
Wave RunMotor(const Motor& p_motor, const std::vector<RevKey>& p_keys);

}  // namespace sound
