/*
 * Collects what the mixer puts out and measures it for loudness, clicks and pitch. Constructing a
 * recording switches the audio to loopback and subscribes to the mixed samples, which are split
 * into one vector for each side. The measurements read these vectors, so a test clears them before
 * the stretch that it wants to judge.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

/// What the real mixer has put out since `Clear`, with the measurements that tests make of it.
class Recording : public Tracked {
public:
    Recording() {
        Audio::SetMode(AudioMode::Loopback);
        Audio::onMixed.Add(this, [this](std::span<const float> p_samples) {
            // The samples arrive interleaved, left before right, so each step takes one pair.
            for (std::size_t index = 0; index < p_samples.size(); index += Audio::kChannels) {
                Left.push_back(p_samples[index]);
                Right.push_back(p_samples[index + 1]);
            }
        });
    }

    void Clear() {
        Left.clear();
        Right.clear();
    }

    /// The root mean square.
    static float Level(const std::vector<float>& p_side) {
        double sum = 0.0;
        for (const float sample : p_side) {
            sum += sample * sample;
        }
        // Samples 0.6 and 0.8 give sqrt(1.0 / 2), about 0.71. An empty side gives 0 / 0, which is
        // NaN.
        return static_cast<float>(std::sqrt(sum / static_cast<double>(p_side.size())));
    }
    // Adds the power of both sides: levels of 0.3 and 0.4 make 0.5.
    float Level() const { return std::hypot(Level(Left), Level(Right)); }

    float Peak() const {
        const auto size = [](float p_sample) { return std::abs(p_sample); };
        // The projection only decides which sample wins; `max` returns it with its sign, so -0.8
        // needs `size` once more. Neither side may be empty.
        return std::max(size(std::ranges::max(Left, {}, size)), size(std::ranges::max(Right, {}, size)));
    }

    /// A click shows as a jump between neighbouring samples.
    float LargestJump() const {
        float largest = 0.0f;
        for (std::size_t index = 1; index < Left.size(); ++index) {
            largest = std::max(largest, std::abs(Left[index] - Left[index - 1]));
        }
        return largest;
    }

    /// The strongest frequency in a range, to the hertz.
    int StrongestHertz(int p_lowest, int p_highest) const {
        int strongest = p_lowest;
        double strongestPower = 0.0;
        for (int hertz = p_lowest; hertz <= p_highest; ++hertz) {
            const std::complex<double> turn = std::polar(1.0, 2.0 * std::numbers::pi * hertz / Audio::kSampleRate);
            std::complex<double> sum;
            for (const float sample : Left) {
                // Samples a, b, c end as a·turn² + b·turn + c, which has the same magnitude as
                // their Fourier sum at this frequency.
                sum = sum * turn + static_cast<double>(sample);
            }
            // Silence never beats zero, so it answers `p_lowest`; of equals, the lowest frequency
            // stays.
            if (std::norm(sum) > strongestPower) {
                strongestPower = std::norm(sum);
                strongest = hertz;
            }
        }
        return strongest;
    }

    std::vector<float> Left;
    std::vector<float> Right;
};

}  // namespace engine
