#include "race/engines/GearBox.h"

#include "audio/car/PlayerCarSound.h"
#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "race/input/InputHandler.h"
#include "race/views/PlayerCarTrackView.h"

namespace velmora {

namespace {

/// Keys that are at most this many times the closest pair's distance apart make a gear change.
constexpr float kShiftGapFactor = 3.0f;
constexpr float kBakedDropWidth = 0.01f;

constexpr float kIdleRPM = 0.1f;
constexpr float kSecondsToRevUp = 0.25f;
constexpr float kBlendPerSecondOfPlay = 0.009f;
constexpr float kBlendedEnough = 0.05f;

std::vector<float> FetchGearShifts(std::span<const engine::Curve::Key> p_keys) {
    float smallestGap = 1.0f;
    for (std::size_t index = 1; index < p_keys.size(); ++index) {
        smallestGap = std::min(smallestGap, p_keys[index].time - p_keys[index - 1].time);
    }
    std::vector<float> shifts{0.0f};
    for (std::size_t index = 1; index < p_keys.size(); ++index) {
        const float gap = p_keys[index].time - p_keys[index - 1].time;
        if (gap <= smallestGap * kShiftGapFactor) {
            shifts.push_back(p_keys[index - 1].time + gap * 0.5f);
        }
    }
    shifts.push_back(1.0f);
    return shifts;
}

}  // namespace

GearBox::GearBox(engine::Curve p_rpmCurve)
    : m_curve(std::move(p_rpmCurve)), m_gearShifts(FetchGearShifts(m_curve.Keys())) {}

void GearBox::Update(float p_normalizedSpeed) {
    m_normalizedRPM = m_curve.Evaluate(p_normalizedSpeed);
    const int gear = GetCurrentGear(p_normalizedSpeed);
    if (gear != m_currentGear) {
        m_currentGear = gear;
        OnGearChange.Raise(gear);
    }
}

int GearBox::GetCurrentGear(float p_normalizedSpeed) const {
    for (std::size_t gear = 1; gear < m_gearShifts.size(); ++gear) {
        if (p_normalizedSpeed >= m_gearShifts[gear - 1] && p_normalizedSpeed <= m_gearShifts[gear]) {
            return static_cast<int>(gear);
        }
    }
    // Beyond top speed, with nitro or downhill: the change of gear is heard as a kick.
    return 1;
}

engine::Curve GearToRPMCurveBaker::Bake(const engine::Curve& p_gearCurve) {
    engine::Curve revolutions;
    float peak = 0.0f;
    for (const engine::Curve::Key& key : p_gearCurve.Keys()) {
        revolutions.AddKey({key.time, std::exchange(peak, 1.0f)});
        if (key.time != 1.0f) {
            revolutions.AddKey({key.time + kBakedDropWidth, 0.0f});
        }
    }
    return revolutions;
}

float FakeRPM::Update(bool p_accelerating) {
    const float step = engine::kStepSeconds / m_timeToMax;
    m_value = engine::Clamp01(m_value + (p_accelerating ? step : -step));
    return m_curve.Evaluate(m_value);
}

RPMHelper::RPMHelper(PlayerCar& p_playerCar)
    : m_playerCar(p_playerCar), m_fakeRpm(engine::Curve::Linear(0.0f, kIdleRPM, 1.0f, 1.0f), kSecondsToRevUp) {}

float RPMHelper::GetRPM() {
    m_lastRpm = m_playerCar.IsActive() ? RacingRPM() : IdleRPM();
    if (const engine::Handle<PlayerEngineSound> sound = m_playerCar.PlayerView()->Sounds()->EngineSound()) {
        sound->UpdateValueBeforeInitialization(m_lastRpm);
    }
    return m_lastRpm;
}

float RPMHelper::RacingRPM() {
    const float target = m_playerCar.NormalizedRPM();
    if (!m_lerpRPM) {
        return target;
    }
    const float blended = engine::Lerp(m_lastRpm, target, TimeManager::time() * kBlendPerSecondOfPlay);
    m_lerpRPM = std::abs(target - blended) >= kBlendedEnough;
    return blended;
}

float RPMHelper::IdleRPM() {
    m_lerpRPM = true;
    const GxApplication& race = *GxApplication::Instance();
    if (race.Game()->HasGameFinished()) {
        return 0.0f;
    }
    return m_fakeRpm.Update(!race.Input()->IsAutoAccelerate() && race.Input()->GetVerticalAxis() > 0.0f);
}

}  // namespace velmora
