/*
 * Works out where a row of buttons stands for a selected index and moves its holder there. JumpTo
 * and SlideTo both take their place from Offset, and Follow restarts SlideTo frame by frame.
 * SpareRoom reads the aspect in StaticData, which has to be set before widths are asked for.
 */
#include "ui/widgets/RaceStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "progression/StaticData.h"

namespace velmora {

namespace {

constexpr float kReferenceAspect = 16.0f / 9.0f;

}  // namespace

void RaceStrip::FitButtonsIn(float p_viewWidth) {
    // A width of 1000 with buttons of 300 gives 3; a width of 200 would give 0 and is raised to 1.
    m_shape.ButtonsInView = std::max(engine::TruncateToInt(p_viewWidth / m_shape.ButtonSize), 1);
}

float RaceStrip::Offset(int p_index, int p_count) const {
    // With 5 buttons in view and 1 kept after the selection, scrolling starts past index 3: index
    // 4 of 8 puts button 1 first, and index 7 is held at 3, the last full view.
    const int scrollsFrom = m_shape.ButtonsInView - m_shape.ButtonsAfterSelection - 1;
    // A short row would otherwise move right of its start.
    const int firstInView = std::clamp(p_index - scrollsFrom, 0, std::max(p_count - m_shape.ButtonsInView, 0));
    return -m_shape.ButtonSize * static_cast<float>(firstInView);
}

float RaceStrip::SpareRoom() const {
    // At 16:9 this is 1 whatever the exponent; at twice that aspect an exponent of 2 gives 4.
    return std::pow(StaticData::CameraAspectRatio / kReferenceAspect, m_shape.SpareRoomExponent);
}

float RaceStrip::Width(int p_count, float p_spareRoom) const {
    return (p_spareRoom + static_cast<float>(p_count)) * m_shape.ButtonSize;
}

void RaceStrip::JumpTo(const engine::Handle<engine::Box>& p_holder, int p_index, int p_count) const {
    p_holder->SetAt({Offset(p_index, p_count), p_holder->At().y});
}

void RaceStrip::SlideTo(const engine::Component& p_owner, engine::Handle<engine::Box> p_holder, int p_index,
                        int p_count, float p_seconds) {
    // Unlike JumpTo, which keeps the holder's height, a slide also takes it to 0.
    const engine::Vec2 target(Offset(p_index, p_count), 0.0f);
    m_slide.Stop();
    m_slide = engine::TweenValue(p_owner, p_holder->At(), target, p_seconds,
                                 [p_holder](engine::Vec2 p_at) { p_holder->SetAt(p_at); });
}

void RaceStrip::Follow(const engine::Component& p_owner, engine::Handle<engine::Box> p_holder, int p_index, int p_count,
                       float p_seconds) {
    // The count starts at infinity, so nothing moves before the first StartFollowing. Capping it
    // at p_seconds below is what makes this test end the following.
    if (m_followedSeconds >= p_seconds) {
        return;
    }
    SlideTo(p_owner, std::move(p_holder), p_index, p_count, p_seconds);
    m_followedSeconds = std::min(m_followedSeconds + engine::Time::Delta(), p_seconds);
}

}  // namespace velmora
