/*
 * Plays a row of cards one after another and then loads the map. The controller starts the view's
 * first card after two seconds and passes presses of the next button on. The view runs each change
 * as a routine kept in m_transition, and ignores presses while it is running.
 */
#include "menus/endings/EasterEgg.h"

#include "core/flow/LoadingManager.h"
#include "core/util/AnimationExtensionMethods.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Schema.h"

namespace velmora {

namespace {

constexpr float kFirstCardDelaySeconds = 2.0f;
constexpr float kLeaveDelaySeconds = 0.25f;

}  // namespace

void EasterEggView::Describe(engine::Schema<EasterEggView>& p_schema) {
    p_schema.Field("cards", &EasterEggView::m_cards).Required();
}

void EasterEggView::ShowFirst() {
    m_transition = Start(ChangeTo(0));
}

void EasterEggView::ShowNext() {
    // Before ShowFirst no transition is running, so IsRunning alone would let an early press
    // through; m_shownFirst closes that gap.
    if (!m_shownFirst || m_transition.IsRunning()) {
        return;
    }
    // With 3 cards, indexes 0 and 1 move on and index 2 loads the map.
    if (m_currentIndex + 1 < m_cards.size()) {
        m_transition = Start(ChangeTo(m_currentIndex + 1));
    } else {
        LoadingManager::LoadScene(EProjectScene::Map, kLeaveDelaySeconds, false);
    }
}

engine::Routine EasterEggView::ChangeTo(std::size_t p_index) {
    // Needs at least one card, as at() rejects an index outside the list. For the first card,
    // leaving and coming are the same one.
    const engine::Handle<engine::ClipPlayer> leaving = m_cards.at(std::exchange(m_currentIndex, p_index));
    if (leaving->GetObject().IsActiveSelf()) {
        co_await AnimationExtensionMethods::RewindAndWaitPlayCR(leaving, "card_out");
        leaving->GetObject().SetActive(false);
    }
    const engine::Handle<engine::ClipPlayer> coming = m_cards.at(p_index);
    coming->GetObject().SetActive(true);
    co_await AnimationExtensionMethods::RewindAndWaitPlayCR(coming, "card_in");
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
    // With no view assigned and none on this object, the show does not start and ClickedNext does
    // nothing.
    if (m_view) {
        engine::CallLater(kFirstCardDelaySeconds, {m_view.Get(), &EasterEggView::ShowFirst});
    }
}

void EasterEggController::ClickedNext() const {
    if (m_view) {
        m_view->ShowNext();
    }
}

void EasterEggController::ClickedBack() {
    LoadingManager::LoadScene(EProjectScene::Map, kLeaveDelaySeconds, false);
}

}  // namespace velmora
