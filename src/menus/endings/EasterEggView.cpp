/*
 * Steps through cards in both directions and loads the map after the last one. ShowNext and
 * ShowPrevious both go through ChangeTo, which plays the old card out before the new one comes in.
 * They act only when IsAtRest holds, so changes do not overlap. The controller delays the first
 * card and forwards the next button.
 */
#include "menus/endings/EasterEggView.h"

#include "core/flow/LoadingManager.h"
#include "core/util/AnimationExtensionMethods.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Schema.h"

namespace velmora {

namespace {

using AnimationExtensionMethods::PlayDirection;
using AnimationExtensionMethods::RewindAndWaitPlayCR;

constexpr const char* c_cardInAnimation = "card_in";
constexpr const char* c_cardOutAnimation = "card_out";
constexpr float kFirstCardDelaySeconds = 2.0f;
constexpr float kLeaveDelaySeconds = 0.25f;

}  // namespace

void EasterEggView::Describe(engine::Schema<EasterEggView>& p_schema) {
    p_schema.Field("cards", &EasterEggView::m_cards).Required();
    p_schema.Method("ShowPrevious", &EasterEggView::ShowPrevious);
}

void EasterEggView::ShowFirst() {
    m_transition = Start(ChangeTo(0));
}

void EasterEggView::ShowNext() {
    if (!IsAtRest()) {
        return;
    }
    if (m_currentIndex + 1 < m_cards.size()) {
        m_transition = Start(ChangeTo(m_currentIndex + 1));
    } else {
        LoadingManager::LoadScene(EProjectScene::Map, kLeaveDelaySeconds, false);
    }
}

void EasterEggView::ShowPrevious() {
    // The index is unsigned, so subtracting 1 at the first card would wrap to a huge value; the
    // check prevents that.
    if (IsAtRest() && m_currentIndex > 0) {
        m_transition = Start(ChangeTo(m_currentIndex - 1));
    }
}

engine::Routine EasterEggView::ChangeTo(std::size_t p_index) {
    // Must be worked out before the exchange below overwrites m_currentIndex. The first card
    // compares 0 with 0 and counts as forward.
    const bool isForward = p_index >= m_currentIndex;
    const PlayDirection direction = isForward ? PlayDirection::Forward : PlayDirection::Backward;
    const engine::Handle<engine::ClipPlayer> leaving = m_cards.at(std::exchange(m_currentIndex, p_index));
    if (leaving->GetObject().IsActiveSelf()) {
        // Going back reverses the opposite clip. From card 2 to card 1, card 2 plays "card_in"
        // backward to leave, then card 1 plays "card_out" backward to return.
        co_await RewindAndWaitPlayCR(leaving, isForward ? c_cardOutAnimation : c_cardInAnimation, direction);
        leaving->GetObject().SetActive(false);
    }
    const engine::Handle<engine::ClipPlayer> coming = m_cards.at(p_index);
    coming->GetObject().SetActive(true);
    co_await RewindAndWaitPlayCR(coming, isForward ? c_cardInAnimation : c_cardOutAnimation, direction);
    // Set only after the first card has fully arrived, which is when IsAtRest can first become
    // true.
    m_shownFirst = true;
}

void EasterEggController::Describe(engine::Schema<EasterEggController>& p_schema) {
    p_schema.Field("view", &EasterEggController::m_view);
    p_schema.Method("ClickedNext", &EasterEggController::ClickedNext);
    p_schema.Method("ClickedBack", &EasterEggController::ClickedBack);
}

void EasterEggController::OnStart() {
    if (!m_view) {
        m_view = Get<EasterEggView>();
    }
    if (m_view) {
        engine::CallLater(kFirstCardDelaySeconds, {m_view.Get(), &EasterEggView::ShowFirst});
    }
}

void EasterEggController::ClickedNext() const {
    if (m_view) {
        m_view->ShowNext();
    }
}

// Leaves at once, even in the middle of a change of cards.
void EasterEggController::ClickedBack() {
    LoadingManager::LoadScene(EProjectScene::Map, kLeaveDelaySeconds, false);
}

}  // namespace velmora
