/*
 * Starts a clip in either direction by the sign of its speed, so Backward at speed 2 plays at -2,
 * and can wait frame by frame for its end.
 */
#include "core/util/AnimationExtensionMethods.h"

#include "engine/animation/ClipPlayer.h"

namespace velmora::AnimationExtensionMethods {

void RewindAndPlay(engine::Handle<engine::ClipPlayer> p_animation, std::string_view p_animationName,
                   PlayDirection p_direction, float p_speed) {
    if (p_animation) {
        p_animation->PlayFromEdge(p_animationName, p_direction == PlayDirection::Forward ? p_speed : -p_speed);
    }
}

// The name is taken by value because the routine still needs it after the caller has moved on.
engine::Routine RewindAndWaitPlayCR(engine::Handle<engine::ClipPlayer> p_animation, std::string p_animationName,
                                    PlayDirection p_direction, float p_speed) {
    RewindAndPlay(p_animation, p_animationName, p_direction, p_speed);
    while (p_animation && p_animation->IsPlaying(p_animationName) && p_animation->GetObject().IsActiveSelf()) {
        co_await engine::NextFrame{};
    }
}

}  // namespace velmora::AnimationExtensionMethods
