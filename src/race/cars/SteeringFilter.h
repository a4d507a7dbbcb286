#pragma once

#include <vector>

namespace velmora {

/// Smooths the steering, and so delays it, by averaging the latest samples.
class SteeringFilter {
public:
    SteeringFilter();

    /// Adds a step's input and answers the mean over the window. The newest sample always counts.
    float Process(float p_input, float p_deltaTime, float p_windowSeconds);

private:
    struct Sample {
        float input;
        float duration;
    };

    std::vector<Sample> m_samples;
};

}  // namespace velmora
