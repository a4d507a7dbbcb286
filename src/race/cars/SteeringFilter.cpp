/*
 * Averages recent steering samples, dropping the oldest until their durations fit the window.
 */
#include "race/cars/SteeringFilter.h"

#include <numeric>

namespace velmora {

namespace {

/// A second's worth, which is longer than the window in any weather.
constexpr std::size_t kExpectedSamples = 64;

}  // namespace

SteeringFilter::SteeringFilter() {
    m_samples.reserve(kExpectedSamples);
}

float SteeringFilter::Process(float p_input, float p_deltaTime, float p_windowSeconds) {
    const auto sum = [this](float Sample::*p_field) {
        return std::accumulate(
            m_samples.begin(), m_samples.end(), 0.0f,
            [p_field](float p_total, const Sample& p_sample) { return p_total + p_sample.*p_field; });
    };
    m_samples.push_back({p_input, p_deltaTime});
    // With a window of 0.05 s and steps of 0.02 s, two samples stay. Keeping one at least means
    // the division below never meets zero.
    while (m_samples.size() > 1 && sum(&Sample::duration) > p_windowSeconds) {
        m_samples.erase(m_samples.begin());
    }
    return sum(&Sample::input) / static_cast<float>(m_samples.size());
}

}  // namespace velmora
