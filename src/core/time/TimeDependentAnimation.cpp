/*
 * Holds animation clips still during a pause by setting their speed to 0 and giving it back
 * afterwards. OnCreate fixes the list of clip names, either the configured ones or those the
 * player has at that moment. OnPause, heard only while the component is enabled, looks each name
 * up afresh and skips those it cannot find.
 */
#include "core/time/TimeDependentAnimation.h"

#include "core/time/TimeManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Schema.h"

namespace velmora {

void TimeDependentAnimation::Describe(engine::Schema<TimeDependentAnimation>& p_schema) {
    p_schema.Field("any_animation", &TimeDependentAnimation::m_anyAnimation);
    p_schema.Field("dependent_animation_names", &TimeDependentAnimation::m_dependentAnimationNames);
}

void TimeDependentAnimation::OnCreate() {
    if (!m_anyAnimation) {
        for (const std::string& name : m_dependentAnimationNames) {
            m_clips.push_back({name, std::nullopt});
        }
    } else if (const auto player = Get<engine::ClipPlayer>()) {
        for (const auto& state : player->States()) {
            m_clips.push_back({state->Name(), std::nullopt});
        }
    }
}

void TimeDependentAnimation::OnEnable() {
    TimeManager::AddPauseListener({this, &TimeDependentAnimation::OnPause});
}

void TimeDependentAnimation::OnDisable() {
    TimeManager::RemovePauseListener({this, &TimeDependentAnimation::OnPause});
}

void TimeDependentAnimation::OnPause(bool p_paused) {
    const auto player = Get<engine::ClipPlayer>();
    for (WatchedClip& clip : m_clips) {
        engine::ClipState* state = player ? player->Find(clip.name) : nullptr;
        if (state && p_paused) {
            // TimeManager::Reset tells no listener, so a pause can follow a pause. The first saved
            // speed is then kept: 1.5 stays 1.5 and is not replaced by the 0 set below.
            clip.savedSpeed = clip.savedSpeed.value_or(state->Speed());
            state->SetSpeed(0.0f);
        } else if (state && clip.savedSpeed) {
            state->SetSpeed(*std::exchange(clip.savedSpeed, std::nullopt));
        }
    }
}

}  // namespace velmora
