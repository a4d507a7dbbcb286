/*
 * Counts a row's number up from zero one step at a time, moving its bar and playing a tick as it
 * goes. SetAmount must come first, since the count, the bar and the good-result test read the two
 * amounts it stores. StartAnimation then runs the count as a routine that ends by calling the
 * caller's callback, while SkipAnimation stops it and jumps to the end state. The position row
 * wraps both to reveal its bottom bar, and the fuel row replaces the test for a good result.
 */
#include "menus/race_ui/results/RewardsElement.h"

#include "core/sound/Sonvale.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"

namespace velmora {
namespace {

constexpr int kLastPrizePosition = 5;

}  // namespace

void RewardsElement::Describe(engine::Schema<RewardsElement>& p_schema) {
    p_schema.Field("txt_earned_amount", &RewardsElement::m_txtEarnedAmount).Required();
    p_schema.Field("txt_total_amount", &RewardsElement::m_txtTotalAmount);
    p_schema.Field("go_bright", &RewardsElement::m_goBright).Required();
    p_schema.Field("img_bar", &RewardsElement::m_imgBar);
    p_schema.Field("is_inverted", &RewardsElement::m_isInverted);
    p_schema.Field("increment_sound", &RewardsElement::m_incrementSound);
    p_schema.Field("total_earned_sound", &RewardsElement::m_totalEarnedSound);
}

void RewardsElement::SetAmount(int p_earned, int p_total) {
    m_earnedAmount = p_earned;
    m_totalAmount = p_total;
    m_goBright->SetActive(p_earned == p_total);
    m_txtEarnedAmount->SetText(std::to_string(p_earned));
    FillBar(0);
    if (m_txtTotalAmount) {
        m_txtTotalAmount->SetText(engine::Format("/{0}", m_isInverted ? p_earned : p_total));
    }
}

void RewardsElement::FillBar(int p_counted) {
    if (m_imgBar) {
        // An inverted row starts at the earned share and drains to empty. With 4 earned of 10, the
        // fill goes from 0.4 at a count of 0 to 0 at a count of 4, where a plain row goes from 0
        // to 0.4. A total of zero gives an empty bar instead of a division by zero.
        const int shown = m_isInverted ? m_earnedAmount - p_counted : p_counted;
        m_imgBar->SetFillAmount(m_totalAmount > 0 ? static_cast<float>(shown) / static_cast<float>(m_totalAmount)
                                                  : 0.0f);
    }
}

void RewardsElement::ShowCount(int p_counted) {
    m_txtEarnedAmount->SetText(std::to_string(p_counted));
    FillBar(p_counted);
}

void RewardsElement::StartAnimation(float p_secondsPerStep, engine::Callback<> p_onDone) {
    Start(PlayAnimation(p_secondsPerStep, std::move(p_onDone)));
}

engine::Routine RewardsElement::PlayAnimation(float p_secondsPerStep, engine::Callback<> p_onDone) {
    // Both ends are shown, so an amount of 3 takes four steps, 0 to 3. An amount of 0 still makes
    // one pass, without the delay, so the callback is reached.
    for (int counted = 0; counted <= m_earnedAmount; ++counted) {
        ShowCount(counted);
        PlayIncrementSound();
        co_await engine::Seconds(m_earnedAmount == 0 ? 0.0f : p_secondsPerStep);
    }
    PlayGoodResultSoundIfDue();
    p_onDone();
}

void RewardsElement::SkipAnimation() {
    // The stopped routine does not get to its callback or its closing sound, so whoever skips has
    // to move on without them.
    StopAllRoutines();
    ShowCount(m_earnedAmount);
}

void RewardsElement::PlayIncrementSound() {
    if (!m_incrementSound.empty()) {
        Sonvale::Play(m_incrementSound);
    }
}

void RewardsElement::PlayGoodResultSoundIfDue() const {
    if (HasEarnedGoodResult() && !m_totalEarnedSound.empty()) {
        Sonvale::Play(m_totalEarnedSound);
    }
}

void PositionRewardsElement::Describe(engine::Schema<PositionRewardsElement>& p_schema) {
    p_schema.Base<RewardsElement>();
    p_schema.Field("increment_sound_interval", &PositionRewardsElement::m_incrementSoundInterval).Positive();
    p_schema.Field("go_positions", &PositionRewardsElement::m_goPositions).Required();
    p_schema.Field("go_disqualified", &PositionRewardsElement::m_goDisqualified).Required();
    p_schema.Field("go_score", &PositionRewardsElement::m_goScore).Required();
    p_schema.Field("any_position", &PositionRewardsElement::m_anyPosition).Required();
}

void PositionRewardsElement::SetPosition(int p_position) {
    // Places beyond the list share its last object: with four objects, place 7 shows the fourth.
    const int shownPlace = engine::Clamp(p_position, 1, static_cast<int>(m_goPositions.size()));
    for (int place = 1; const engine::Handle<engine::Object>& object : m_goPositions) {
        object->SetActive(place++ == shownPlace);
    }
    if (p_position > kPodiumPlaces) {
        m_anyPosition.ShowInCapitals(p_position);
    }
    m_wasDisqualified = p_position > kLastPrizePosition;
    ShowBottomBar(false);
}

void PositionRewardsElement::ShowBottomBar(bool p_disqualified) {
    m_goDisqualified->SetActive(p_disqualified);
    m_goScore->SetActive(!p_disqualified);
}

void PositionRewardsElement::StartAnimation(float p_secondsPerStep, engine::Callback<> p_onDone) {
    ShowBottomBar(m_wasDisqualified);
    RewardsElement::StartAnimation(p_secondsPerStep, std::move(p_onDone));
}

void PositionRewardsElement::SkipAnimation() {
    RewardsElement::SkipAnimation();
    ShowBottomBar(m_wasDisqualified);
}

void PositionRewardsElement::PlayIncrementSound() {
    // At an interval of 2, the second, fourth and sixth steps sound.
    if (++m_incrementCount >= m_incrementSoundInterval) {
        m_incrementCount = 0;
        RewardsElement::PlayIncrementSound();
    }
}

void FuelRewardsElement::Describe(engine::Schema<FuelRewardsElement>& p_schema) {
    p_schema.Base<RewardsElement>();
    p_schema.Field("good_result_threshold", &FuelRewardsElement::m_goodResultThreshold);
}

}  // namespace velmora
