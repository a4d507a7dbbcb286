/*
 * Drives a view's animator through delayed sequences. An intro or outro first waits out its
 * configured delay, then sets the trigger of the first row that fits the state change. An intro or
 * internal transition that meets a switched-off object is parked and played by OnEnable. An outro
 * polls the animator until the exit state is reached, and FinishOutro reports its end.
 */
#include "ui/state/ViewAnimatorComponent.h"

#include "engine/animation/Animator.h"
#include "ui/state/Delay.h"

namespace Fenwold::UI::Base::Components {

void ViewAnimatorComponent::PlayIntroAnimation(const PlayAnimationParameters& p_change, bool p_useUnscaledTime) {
    // A running outro is reported as finished before the intro starts, so its listeners are not
    // left waiting. A new outro, by contrast, replaces a running one without that report.
    if (m_isHiding) {
        FinishOutro();
    }
    AbortIntro();
    AbortTransition();
    AbortOutro();
    m_intro = engine::StartRoutine(m_sequenceOwner, RunIntro(p_change, p_useUnscaledTime));
}

void ViewAnimatorComponent::PlayOutroAnimation(const PlayAnimationParameters& p_change, bool p_useUnscaledTime) {
    AbortIntro();
    AbortTransition();
    AbortOutro();
    m_isHiding = true;
    m_outro = engine::StartRoutine(m_sequenceOwner, RunOutro(p_change, p_useUnscaledTime));
}

void ViewAnimatorComponent::PlayInternalAnimation(const PlayAnimationParameters& p_change) {
    if (GetObject().IsActiveInHierarchy()) {
        PlayTransition(Configuration().TransitionInternalTriggers, p_change);
    } else {
        // One slot only: a later request made while the object is off replaces this one.
        m_pendingTransition = p_change;
    }
}

// The parameters are taken by value because the coroutine outlives the call, and a reference could
// dangle after the delay.
engine::Routine ViewAnimatorComponent::RunIntro(PlayAnimationParameters p_change, bool p_useUnscaledTime) {
    co_await Delay(Configuration().IntroDelay, p_useUnscaledTime);
    if (!IsAlive()) {
        co_return;
    }
    // Raised before the activity check, so a listener that switches the object on here gets the
    // trigger set at once.
    OnIntroAnimationStarting();
    if (GetObject().IsActiveInHierarchy()) {
        PlayTransition(Configuration().TransitionIntroTriggers, p_change);
    } else {
        m_pendingIntro = p_change;
    }
}

engine::Routine ViewAnimatorComponent::RunOutro(PlayAnimationParameters p_change, bool p_useUnscaledTime) {
    co_await Delay(Configuration().OutroDelay, p_useUnscaledTime);
    if (IsAlive() && GetObject().IsActiveInHierarchy() &&
        PlayTransition(Configuration().TransitionOutroTriggers, p_change)) {
        // From here on, switching the object off also counts as the end of the outro, and
        // OnDisable reports it.
        m_mustNotifyOutroFinished = true;
        const engine::Handle<engine::Animator> animator = Get<engine::Animator>();
        // The handle is tested every frame, so the wait also ends if the animator goes away.
        while (animator && !animator->CurrentState().IsName(Configuration().ExitState)) {
            co_await engine::NextFrame();
        }
    }
    // Also reached without any wait when no row matches or the object is off, so a view without an
    // outro animation still reports its end.
    FinishOutro();
}

bool ViewAnimatorComponent::PlayTransition(const std::vector<Config::StateTrigger>& p_rows,
                                           const PlayAnimationParameters& p_change) {
    const engine::Handle<engine::Animator> animator = Get<engine::Animator>();
    const auto row = std::ranges::find_if(
        p_rows, [&](const Config::StateTrigger& p_row) { return p_row.Matches(p_change.FromState, p_change.ToState); });
    if (!animator || row == p_rows.end()) {
        return false;
    }
    animator->SetTrigger(row->Trigger);
    return true;
}

void ViewAnimatorComponent::FinishOutro() {
    // Cleared first, because the view answers by switching this object off, which would report the end again.
    AbortOutro();
    OnOutroAnimationFinished();
}

void ViewAnimatorComponent::AbortIntro() {
    m_pendingIntro.reset();
    m_intro.Stop();
}

void ViewAnimatorComponent::AbortOutro() {
    m_mustNotifyOutroFinished = false;
    m_isHiding = false;
    m_outro.Stop();
}

void ViewAnimatorComponent::OnEnable() {
    // The exchange empties the slot, so the next enabling does not replay it. The intro goes
    // before a transition that was parked after it.
    if (const auto intro = std::exchange(m_pendingIntro, std::nullopt)) {
        PlayTransition(Configuration().TransitionIntroTriggers, *intro);
    }
    if (const auto transition = std::exchange(m_pendingTransition, std::nullopt)) {
        PlayTransition(Configuration().TransitionInternalTriggers, *transition);
    }
}

void ViewAnimatorComponent::OnDisable() {
    if (m_mustNotifyOutroFinished) {
        FinishOutro();
    }
    AbortOutro();
}

}  // namespace Fenwold::UI::Base::Components
