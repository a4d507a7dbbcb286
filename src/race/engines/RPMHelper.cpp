/*
 * Chooses between two sources of revolutions on each call: the car's own while it is active, and a
 * throttle-driven imitation while it is not. The last value returned is kept, and blending starts
 * from it when the car becomes active, so the needle and the sound do not jump.
 */
#include "race/engines/RPMHelper.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "race/GameManager.h"
#include "race/IRaceSound.h"
#include "race/cars/PlayerCar.h"
#include "race/input/InputHandler.h"
#include "race/views/PlayerCarTrackView.h"

namespace velmora {

namespace {

constexpr float kIdleRPM = 0.1f;
constexpr float kSecondsToRevUp = 0.25f;
constexpr float kBlendPerSecondOfPlay = 0.009f;
constexpr float kBlendedEnough = 0.05f;

}  // namespace

float FakeRPM::Update(bool p_accelerating) {
    // The step is fixed and not taken from the frame time, so the rev-up time holds only with one
    // call per step.
    const float step = engine::kStepSeconds / m_timeToMax;
    m_value = engine::Clamp01(m_value + (p_accelerating ? step : -step));
    return m_curve.Evaluate(m_value);
}

RPMHelper::RPMHelper(PlayerCar& p_playerCar)
    : m_playerCar(p_playerCar), m_fakeRpm(engine::Curve::Linear(0.0f, kIdleRPM, 1.0f, 1.0f), kSecondsToRevUp) {}

float RPMHelper::GetRPM() {
    m_lastRpm = m_playerCar.IsActive() ? RacingRPM() : IdleRPM();
    m_playerCar.PlayerView()->Sounds()->FeedRevolutions(m_lastRpm);
    return m_lastRpm;
}

float RPMHelper::RacingRPM() {
    const float target = m_playerCar.NormalizedRPM();
    if (!m_lerpRPM) {
        return target;
    }
    // The weight grows with the clock. At 10 seconds it is 0.09, so going from 0.2 towards 0.8
    // gives 0.254. Each result is the start of the next blend.
    const float blended = engine::Lerp(m_lastRpm, target, TimeManager::time() * kBlendPerSecondOfPlay);
    // Once within 0.05 of the target the blend switches itself off, and stays off until the car
    // has been idle again.
    m_lerpRPM = std::abs(target - blended) >= kBlendedEnough;
    return blended;
}

float RPMHelper::IdleRPM() {
    m_lerpRPM = true;
    const GxApplication& race = *GxApplication::Instance();
    if (race.Game()->HasGameFinished()) {
        return 0.0f;
    }
    // Automatic acceleration holds the axis up without the player doing anything, which would pin
    // the revolutions at full. Such schemes stay at the idle value.
    return m_fakeRpm.Update(!race.Input()->IsAutoAccelerate() && race.Input()->GetVerticalAxis() > 0.0f);
}

}  // namespace velmora
