/*
 * Declares a component whose many play methods are fixed pairings of a speed and a follow-up, each
 * taking just a clip name so that it can be bound by name in Describe.
 */
#pragma once

#include <string_view>

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
}

namespace velmora {

/// Plays a clip of its object from either end, and then perhaps switches the object off or fires its trigger's submit
/// event. An unknown clip is ignored.
class UIAnimationComponent : public engine::Component {
public:
    static void Describe(engine::Schema<UIAnimationComponent>& p_schema);

    // The sign of the speed gives the direction and its size the rate: -2 plays backward at double
    // speed.
    void PlayForward1x(std::string_view p_clip) { Play(p_clip, 1.0f, Then::Nothing); }
    void PlayForward2x(std::string_view p_clip) { Play(p_clip, 2.0f, Then::Nothing); }
    void PlayBackward1x(std::string_view p_clip) { Play(p_clip, -1.0f, Then::Nothing); }
    void PlayBackward2x(std::string_view p_clip) { Play(p_clip, -2.0f, Then::Nothing); }
    // The object goes off only after the player has stopped, and not at all if a later call stops
    // the pending switch-off.
    void PlayForward1xAndDeactivate(std::string_view p_clip) { Play(p_clip, 1.0f, Then::Deactivate); }
    void PlayForward2xAndDeactivate(std::string_view p_clip) { Play(p_clip, 2.0f, Then::Deactivate); }
    void PlayBackward1xAndDeactivate(std::string_view p_clip) { Play(p_clip, -1.0f, Then::Deactivate); }
    void PlayBackward2xAndDeactivate(std::string_view p_clip) { Play(p_clip, -2.0f, Then::Deactivate); }
    void PlayForward1xAndSubmit(std::string_view p_clip) { Play(p_clip, 1.0f, Then::Submit); }
    void PlayForward2xAndSubmit(std::string_view p_clip) { Play(p_clip, 2.0f, Then::Submit); }
    void PlayBackward1xAndSubmit(std::string_view p_clip) { Play(p_clip, -1.0f, Then::Submit); }
    void PlayBackward2xAndSubmit(std::string_view p_clip) { Play(p_clip, -2.0f, Then::Submit); }
    // For an object that is to stay on although an earlier call is still waiting to switch it off.
    void PlayForward2xAndStopDeactivation(std::string_view p_clip) { Play(p_clip, 2.0f, Then::StopDeactivation); }

    // A pending submit isn't affected.
    void StopDeactivationCoroutine() { m_deactivation.Stop(); }
    void StopAnimation(std::string_view p_clip);
    engine::Handle<engine::ClipPlayer> AnimationRef() const;

    void Check(engine::CheckReport& p_report) const override;

private:
    // What Play does after starting the clip; the last value cancels a follow-up instead of adding
    // one.
    enum class Then { Nothing, Deactivate, Submit, StopDeactivation };

    void OnEnable() override;

    void Play(std::string_view p_clip, float p_speed, Then p_then);
    engine::Routine FollowUp(Then p_then);

    bool m_playOnEnable = false;
    engine::Action m_runEvent;
    // At most one pending follow-up of each kind: Play stops the old one before it starts another.
    engine::Operation m_deactivation;
    engine::Operation m_submission;
};

}  // namespace velmora
