/*
 * Plays clips through the object's ClipPlayer and, where asked, runs a follow-up once the player
 * has stopped. The public methods all lead into Play, which starts FollowUp as a routine and keeps
 * it in one of two operations, so that a later call can stop it.
 */
#include "ui/widgets/UIAnimationComponent.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/CheckReport.h"
#include "engine/canvas/UiEvents.h"
#include "engine/scene/Schema.h"

namespace velmora {

void UIAnimationComponent::Describe(engine::Schema<UIAnimationComponent>& p_schema) {
    using Self = UIAnimationComponent;
    p_schema.Field("play_on_enable", &Self::m_playOnEnable);
    p_schema.Field("run_event", &Self::m_runEvent);
    p_schema.Method("PlayForward1x", &Self::PlayForward1x);
    p_schema.Method("PlayForward2x", &Self::PlayForward2x);
    p_schema.Method("PlayBackward1x", &Self::PlayBackward1x);
    p_schema.Method("PlayBackward2x", &Self::PlayBackward2x);
    p_schema.Method("PlayForward1xAndDeactivate", &Self::PlayForward1xAndDeactivate);
    p_schema.Method("PlayForward2xAndDeactivate", &Self::PlayForward2xAndDeactivate);
    p_schema.Method("PlayBackward1xAndDeactivate", &Self::PlayBackward1xAndDeactivate);
    p_schema.Method("PlayBackward2xAndDeactivate", &Self::PlayBackward2xAndDeactivate);
    p_schema.Method("PlayForward1xAndSubmit", &Self::PlayForward1xAndSubmit);
    p_schema.Method("PlayForward2xAndSubmit", &Self::PlayForward2xAndSubmit);
    p_schema.Method("PlayBackward1xAndSubmit", &Self::PlayBackward1xAndSubmit);
    p_schema.Method("PlayBackward2xAndSubmit", &Self::PlayBackward2xAndSubmit);
    p_schema.Method("PlayForward2xAndStopDeactivation", &Self::PlayForward2xAndStopDeactivation);
    p_schema.Method("StopDeactivationCoroutine", &Self::StopDeactivationCoroutine);
    p_schema.Method("StopAnimation", &Self::StopAnimation);
}

engine::Handle<engine::ClipPlayer> UIAnimationComponent::AnimationRef() const {
    return Get<engine::ClipPlayer>();
}

void UIAnimationComponent::Check(engine::CheckReport& p_report) const {
    // Play and StopAnimation use the player without testing it, so its absence is reported here.
    if (!AnimationRef()) {
        p_report.Add(Where(), "a UIAnimationComponent needs a ClipPlayer on its object");
    }
}

void UIAnimationComponent::OnEnable() {
    if (m_playOnEnable) {
        // The flag alone plays nothing: what happens is up to the calls set in run_event.
        m_runEvent.Invoke();
    }
}

void UIAnimationComponent::StopAnimation(std::string_view p_clip) {
    AnimationRef()->Stop(p_clip);
}

void UIAnimationComponent::Play(std::string_view p_clip, float p_speed, Then p_then) {
    // A clip that doesn't start leaves an earlier follow-up running, and so does a plain play.
    if (!AnimationRef()->PlayFromEdge(p_clip, p_speed) || p_then == Then::Nothing) {
        return;
    }
    // Submitting has its own operation, so it doesn't cancel a pending switch-off, nor the other
    // way round. StopDeactivation picks the switch-off's operation, stops it below and starts
    // nothing.
    engine::Operation& followUp = p_then == Then::Submit ? m_submission : m_deactivation;
    followUp.Stop();
    if (p_then != Then::StopDeactivation && IsActiveAndEnabled()) {
        followUp = Start(FollowUp(p_then));
    }
}

engine::Routine UIAnimationComponent::FollowUp(Then p_then) {
    // Waits a frame before the first look at the player. It asks whether anything is playing, not
    // one clip, so another clip started meanwhile puts the follow-up off until that ends too.
    do {
        co_await engine::NextFrame();
    } while (AnimationRef()->IsPlaying());

    if (p_then == Then::Deactivate) {
        GetObject().SetActive(false);
    } else if (const engine::Handle<engine::EventTrigger> trigger = Get<engine::EventTrigger>()) {
        trigger->Submit();
    } else {
        engine::LogError("'{}' has no EventTrigger to submit to", GetObject().Path());
    }
}

}  // namespace velmora
