/*
 * Shapes the progress of a value over time and runs it as a routine. `Tween` starts `RunTween` for
 * its owner; that adds up the frame times, eases the elapsed share and hands it to the callback.
 */
#include "engine/animation/Tween.h"

#include "engine/base/Time.h"

namespace engine {

namespace {

float EaseInBack(float p_fraction) {
    constexpr float kOvershoot = 1.7f;
    // Dips below 0 before it rises: 0.3 gives 0.09 * (0.81 - 1.7), about -0.08.
    return p_fraction * p_fraction * ((kOvershoot + 1.0f) * p_fraction - kOvershoot);
}

/// A fall and two ever smaller hops, all under the same gravity.
float EaseOutBounce(float p_fraction) {
    constexpr float kFallShare = 0.4f;
    const auto arc = [p_fraction](float p_peakTime, float p_peak) {
        const float fromPeak = (p_fraction - p_peakTime) / kFallShare;
        return p_peak + fromPeak * fromPeak;
    };
    // The lowest arc wins; neighbours meet at 1, at 0.4 and 0.8, and the last ends at 1.
    return std::min({arc(0.0f, 0.0f), arc(0.6f, 0.75f), arc(0.9f, 0.9375f)});
}

Routine RunTween(float p_seconds, Callback<float> p_apply, Ease p_ease) {
    float elapsed = 0.0f;
    do {
        co_await NextFrame();
        elapsed += Time::Delta();
        // A duration of 0 skips the division and makes a single call with 1.
        p_apply(elapsed < p_seconds ? ApplyEase(p_ease, elapsed / p_seconds) : 1.0f);
    } while (elapsed < p_seconds);
}

}  // namespace

float ApplyEase(Ease p_ease, float p_fraction) {
    const float done = Clamp01(p_fraction);
    const float left = 1.0f - done;
    switch (p_ease) {
        case Ease::Linear:
            return done;
        case Ease::In:
            return done * done * done;
        case Ease::Out:
            return 1.0f - left * left * left;
        case Ease::InOut:
            return done * done * (3.0f - 2.0f * done);
        case Ease::InBack:
            return EaseInBack(done);
        case Ease::OutBack:
            // `InBack` turned round, so it passes 1 before it settles.
            return 1.0f - EaseInBack(left);
        case Ease::OutBounce:
            return EaseOutBounce(done);
        case Ease::Step:
            return done < 1.0f ? 0.0f : 1.0f;
    }
    return done;
}

Operation Tween(const Tracked& p_owner, float p_seconds, Callback<float> p_apply, Ease p_ease) {
    return StartRoutine(p_owner, RunTween(p_seconds, std::move(p_apply), p_ease));
}

}  // namespace engine
