#pragma once

#include <string>
#include <string_view>

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {
class ClipPlayer;
}

/// A missing player or clip is nothing to do.
namespace velmora::AnimationExtensionMethods {

enum class PlayDirection { Forward, Backward };

/// Plays a clip from its start, or backwards from its end.
void RewindAndPlay(engine::Handle<engine::ClipPlayer> p_animation, std::string_view p_animationName,
                   PlayDirection p_direction = PlayDirection::Forward, float p_speed = 1.0f);

/// Also waits until the clip is over, or its object is switched off.
engine::Routine RewindAndWaitPlayCR(engine::Handle<engine::ClipPlayer> p_animation, std::string p_animationName,
                                    PlayDirection p_direction = PlayDirection::Forward, float p_speed = 1.0f);

}  // namespace velmora::AnimationExtensionMethods
