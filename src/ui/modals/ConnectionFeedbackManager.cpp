/*
 * Drives the connection overlay from static calls that forward to the scene's one instance. A show
 * call picks a background and starts the enter and connecting animations; a reported result, or
 * the timeout, plays success or failure and starts the delay after which the overlay leaves.
 * m_active spans that time, from the first show call to the end of the delay, and a result outside
 * it is ignored.
 */
#include "ui/modals/ConnectionFeedbackManager.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

void ConnectionFeedbackManager::Describe(engine::Schema<ConnectionFeedbackManager>& p_schema) {
    p_schema.Field("parent_animator", &ConnectionFeedbackManager::m_parentAnimator).Required();
    p_schema.Field("connection_animator", &ConnectionFeedbackManager::m_connectionAnimator).Required();
    p_schema.Field("large_background", &ConnectionFeedbackManager::m_largeBackground).Required();
    p_schema.Field("small_background", &ConnectionFeedbackManager::m_smallBackground).Required();
    p_schema.Field("hide_delay", &ConnectionFeedbackManager::m_hideDelay);
}

void ConnectionFeedbackManager::OnCreate() {
    if (s_instance) {
        engine::Destroy(*this);
    } else {
        s_instance = this;
    }
}

void ConnectionFeedbackManager::ShowFullscreenFeedback() {
    if (s_instance) {
        s_instance->ShowFeedback(true);
    }
}

void ConnectionFeedbackManager::ShowSmallFeedback() {
    if (s_instance) {
        s_instance->ShowFeedback(false);
    }
}

void ConnectionFeedbackManager::ReportConnectionResult(bool p_success) {
    if (s_instance) {
        s_instance->OnConnectionResult(p_success);
    }
}

void ConnectionFeedbackManager::ShowFeedback(bool p_fullscreen) {
    // A second show call, even during the hide delay, changes nothing: the first call's size
    // stays.
    if (std::exchange(m_active, true)) {
        return;
    }
    m_largeBackground->SetActive(p_fullscreen);
    m_smallBackground->SetActive(!p_fullscreen);
    const engine::Object& background = p_fullscreen ? *m_largeBackground : *m_smallBackground;
    m_connectionAnimator->GetObject().SetLocalPosition(background.LocalPosition());
    m_parentAnimator->SetTrigger("enterScreen");
    m_connectionAnimator->SetTrigger("tryToConnect");
    // Before the profile is loaded no timeout runs, and the overlay waits for a reported result
    // however long it takes.
    if (UserProfilePersistence::Instance().GetUserProfile()) {
        Start(FailOnTimeout());
    }
}

void ConnectionFeedbackManager::OnConnectionResult(bool p_success) {
    if (m_active) {
        m_connectionAnimator->SetTrigger(p_success ? "success" : "failure");
        // Ends the pending timeout, so that a success at 14 seconds isn't followed by a failure at
        // 15. It must come before the new Start, which it would stop too.
        StopAllRoutines();
        Start(HideAfterDelay());
    }
}

engine::Routine ConnectionFeedbackManager::FailOnTimeout() {
    co_await engine::Seconds(TIMEOUT);
    engine::LogInfo("Timeout!");
    OnConnectionResult(false);
}

engine::Routine ConnectionFeedbackManager::HideAfterDelay() {
    co_await engine::Seconds(m_hideDelay);
    m_parentAnimator->SetTrigger("exitScreen");
    m_active = false;
}

}  // namespace velmora
