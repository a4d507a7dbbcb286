/*
 * Moves a car sideways by one offset that steering, corners and an impulse all change. Update
 * first advances the impulse and then clamps the result to the same limit on both sides. That
 * limit comes from the race's lane count on first need and is kept from then on, unless another
 * was forced.
 */
#include "race/cars/CarLateralController.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "road/spline/RaceDataManager.h"
#include "road/view/TrackManager.h"

namespace velmora {

namespace {

constexpr float kImpulseSeconds = 0.5f;
constexpr int kHalfLanesOffRoad = 3;
constexpr int kHalfLanesBesideRoad = 2;
constexpr float kNarrowLimitShare = 0.95f;

}  // namespace

void CarLateralController::Update() {
    if (m_hasImpulse) {
        UpdateImpulse();
    }
    m_offset = engine::Clamp(CurrentOffset(), -MaxOffset(), MaxOffset());
}

void CarLateralController::UpdateImpulse() {
    const float deltaTime = TimeManager::deltaTime();
    m_offset += m_lateralSpeed * deltaTime;
    m_lateralSpeed += m_lateralAccel * deltaTime;
    // The deceleration has the opposite sign to the speed, so their product turns non-negative
    // once the speed reaches or passes zero, whichever way the push went. A force of 4 decelerates
    // at 8 and is spent after 0.5 s.
    const bool isSpent = m_lateralSpeed * m_lateralAccel >= 0.0f;
    if (isSpent) {
        m_hasImpulse = false;
        OnImpulseFinish.Raise();
    }
}

float CarLateralController::CurrentOffset() const {
    // IncrementOffset and Update both read through here, so a NaN or an infinity is replaced and
    // does not spread into later steps.
    return std::isfinite(m_offset) ? m_offset : 0.0f;
}

void CarLateralController::SetCurrentOffset(float p_offset) {
    m_offset = p_offset;
    m_currentOffsetDelta = 0.0f;
}

void CarLateralController::IncrementOffset(float p_step) {
    m_offset = CurrentOffset() + p_step;
    m_currentOffsetDelta += p_step;
}

void CarLateralController::ApplyForce(float p_force) {
    m_lateralSpeed = p_force;
    m_lateralAccel = -p_force / kImpulseSeconds;
    m_hasImpulse = true;
}

float CarLateralController::MaxOffset() {
    // Zero marks a limit not yet known. Each lane adds half its width per side, so 4 lanes give 4
    // + 3 = 7 half-lanes.
    if (m_maxOffset == 0.0f) {
        const int lanes = GxApplication::Instance()->GetRaceDataManager()->GetMaxNumberOfLanes();
        m_maxOffset = static_cast<float>(lanes + kHalfLanesOffRoad) * TrackManager::OFFSET_PER_LANE;
    }
    return m_maxOffset;
}

float CarLateralController::GetMaxOffset() {
    const int lanes = GxApplication::Instance()->Track()->GetNumberOfLanes();
    return static_cast<float>(lanes + kHalfLanesBesideRoad) * TrackManager::OFFSET_PER_LANE;
}

void CarLateralController::ForceMinimumMaxOffset() {
    const int lanes = GxApplication::Instance()->GetRaceDataManager()->GetMinNumberOfLanes();
    m_maxOffset = static_cast<float>(lanes) * TrackManager::OFFSET_PER_LANE * kNarrowLimitShare;
}

}  // namespace velmora
