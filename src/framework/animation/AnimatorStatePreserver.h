#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"

namespace Fenwold::Animation {

using AnimatorParameter = engine::Animator::Parameter;

/// Saves where every layer of an animator stands and what its parameters hold, and later puts them back.
class AnimatorStatePreserver {
public:
    explicit AnimatorStatePreserver(engine::Handle<engine::Animator> p_animator) : m_animator(p_animator) {}

    /// Only one state is kept: a second push is warned about and changes nothing.
    void PushAnimatorState();
    /// Triggers stay as the animator has them.
    void PopAnimatorState();

private:
    struct LayerState {
        std::string name;
        float normalizedTime = 0.0f;
    };

    struct StoredState {
        std::vector<LayerState> layers;
        std::vector<AnimatorParameter> parameters;
    };

    engine::Handle<engine::Animator> m_animator;
    std::optional<StoredState> m_stored;
};

}  // namespace Fenwold::Animation
