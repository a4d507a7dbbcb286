#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace velmora {

/// The overlay that shows a connection being made, and then how it went. The calls do nothing in a scene without one.
class ConnectionFeedbackManager : public engine::Component {
public:
    static constexpr float TIMEOUT = 15.0f;  // seconds; only once the profile is loaded

    static void Describe(engine::Schema<ConnectionFeedbackManager>& p_schema);

    static void ShowFullscreenFeedback();
    static void ShowSmallFeedback();
    static void ReportConnectionResult(bool p_success);

private:
    void OnCreate() override;

    void ShowFeedback(bool p_fullscreen);
    void OnConnectionResult(bool p_success);
    engine::Routine FailOnTimeout();
    engine::Routine HideAfterDelay();

    static inline engine::Handle<ConnectionFeedbackManager> s_instance;

    engine::Handle<engine::Animator> m_parentAnimator;
    engine::Handle<engine::Animator> m_connectionAnimator;
    engine::Handle<engine::Object> m_largeBackground;
    engine::Handle<engine::Object> m_smallBackground;
    float m_hideDelay = 1.4f;  // seconds from the result
    bool m_active = false;
};

}  // namespace velmora
