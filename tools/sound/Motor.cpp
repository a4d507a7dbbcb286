/*
 * Computes an engine sound one frame at a time. The rev keys give pitch and throttle for the
 * moment, pitch drives a phase that starts the next firing whenever it passes 1, and each firing's
 * pulse is roughened with noise. The result goes through a high-pass, the parallel pipe
 * resonances, a soft limiter and a low-pass. The filters carry state from frame to frame, so each
 * must be stepped exactly once per frame and in order.
 */
#include "Motor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace sound {
namespace {

constexpr double kPipeQuality = 3.5;
constexpr double kPipeLevel = 1.6;
constexpr double kMisfireDepth = 0.12;  // no two firings are equally strong

/// A state-variable filter.
class Filter {
public:
    struct Output {
        double Low, Band, High;
    };

    Output Step(double p_input, double p_hertz, double p_quality) {
        // The tangent makes the digital filter turn at the requested frequency, which has to stay
        // below half the sample rate. It is worked out on each call, so the frequency may glide.
        const double rate = std::tan(std::numbers::pi * p_hertz / kSampleRate);
        const double high = (p_input - (1 / p_quality + rate) * m_band - m_low) / (1 + rate * (rate + 1 / p_quality));
        const double band = rate * high + m_band;
        const double low = rate * band + m_low;
        m_band = band + rate * high;
        m_low = low + rate * band;
        // Dividing by the quality gives the band output a gain of 1 at its centre, however narrow
        // it is.
        return {low, band / p_quality, high};
    }

private:
    double m_band = 0;
    double m_low = 0;
};

RevKey KeyAt(const std::vector<RevKey>& p_keys, double p_seconds) {
    // The keys must be in ascending time. The key found is strictly later than p_seconds, so the
    // division below cannot be by zero, even where two keys share a time.
    const auto next = std::ranges::upper_bound(p_keys, p_seconds, {}, &RevKey::Seconds);
    if (next == p_keys.begin() || next == p_keys.end()) {
        return next == p_keys.end() ? p_keys.back() : p_keys.front();
    }
    const RevKey& previous = *(next - 1);
    const double progress = (p_seconds - previous.Seconds) / (next->Seconds - previous.Seconds);
    // The glide starts fast and settles gently: halfway in time it has covered about 0.71 of the
    // way.
    const double eased = std::sin(progress * std::numbers::pi / 2);
    return {p_seconds, std::lerp(previous.Pitch, next->Pitch, eased),
            std::lerp(previous.Throttle, next->Throttle, eased)};
}

/// The pressure over one firing: a quick rise and a slow fall, sharper the harder the engine works.
double Pulse(double p_phase, double p_throttle) {
    const double scaled = p_phase * std::lerp(6.0, 13.0, p_throttle);
    // The first two factors peak at 1 where scaled is 1, at phase 1/6 with no throttle and 1/13 at
    // full. The last brings the pulse to zero before the next firing.
    return scaled * std::exp(1 - scaled) * (1 - p_phase);
}

}  // namespace

Wave RunMotor(const Motor& p_motor, const std::vector<RevKey>& p_keys) {
    if (p_motor.Firings.empty() || p_keys.size() < 2) {
        throw std::runtime_error("a motor needs firings and at least two revs");
    }
    // The default seed makes the same motor give the same samples on each run.
    std::minstd_rand random;
    const auto noise = [&random] { return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1; };
    std::vector<Filter> pipes(p_motor.Pipes.size());
    Filter air;
    Filter rumbleCut;
    Filter muffler;

    Wave wave{1, std::vector<float>(ToFrames(p_keys.back().Seconds))};
    const auto cylinders = static_cast<double>(p_motor.Firings.size());
    double phase = 0;
    std::size_t firing = 0;
    double strength = p_motor.Firings.front();
    for (std::size_t frame = 0; frame < wave.Frames(); ++frame) {
        const RevKey now = KeyAt(p_keys, static_cast<double>(frame) / kSampleRate);
        // With 25 cycles a second, four cylinders and pitch 1, this adds 100 / 44100, so a firing
        // lasts 441 frames.
        phase += p_motor.CycleHertz * cylinders * now.Pitch / kSampleRate;
        if (phase >= 1) {
            // Keeping the remainder stops the pitch from being rounded to whole frames.
            phase -= 1;
            strength = p_motor.Firings[++firing % p_motor.Firings.size()] * (1 + kMisfireDepth * noise());
        }

        const double rush = air.Step(noise(), 1500, 0.6).Band * p_motor.Rasp * (0.5 + now.Throttle);
        const double pressure = rumbleCut.Step(strength * Pulse(phase, now.Throttle) * (1 + rush), 45, 0.7).High;
        double exhaust = pressure;
        for (std::size_t pipe = 0; pipe < pipes.size(); ++pipe) {
            exhaust += kPipeLevel * pipes[pipe].Step(pressure, p_motor.Pipes[pipe], kPipeQuality).Band;
        }
        const double driven = std::tanh(exhaust * std::lerp(0.8, 2.4, now.Throttle));
        wave.Samples[frame] = static_cast<float>(muffler.Step(driven, std::lerp(1100, 3400, now.Throttle), 0.7).Low);
    }
    return wave;
}

}  // namespace sound
