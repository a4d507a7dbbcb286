/*
 * Copies an animator's parameters and each layer's state name and normalized time, and restores
 * them later. Push fills the one stored state and pop empties it, so calls must alternate,
 * beginning with a push; a call out of turn logs a warning and returns.
 */
#include "framework/animation/AnimatorStatePreserver.h"

namespace Fenwold::Animation {

void AnimatorStatePreserver::PushAnimatorState() {
    if (m_stored) {
        engine::LogWarning(
            "AnimatorStatePreserver::PushAnimator() => Stacking multiple states is not currently supported!");
        return;
    }
    m_stored = StoredState{{}, m_animator->Parameters()};
    for (int layer = 0; layer < m_animator->LayerCount(); ++layer) {
        const engine::AnimatorStateInfo state = m_animator->CurrentState(layer);
        m_stored->layers.push_back({std::string(state.name), state.normalizedTime});
    }
}

void AnimatorStatePreserver::PopAnimatorState() {
    if (!m_stored) {
        engine::LogWarning(
            "AnimatorStatePreserver::PopAnimatorState() => Must be called after pushing an animator state!");
        return;
    }
    // Taken out before anything is restored, which leaves room for the next push.
    const StoredState stored = *std::exchange(m_stored, std::nullopt);
    m_animator->Advance(0.0f);
    for (int layer = 0; const LayerState& state : stored.layers) {
        if (!state.name.empty()) {
            m_animator->Play(state.name, layer, state.normalizedTime);
        }
        // Counts layers without a state name too, so that the index stays that of the saved layer.
        ++layer;
    }
    for (const AnimatorParameter& parameter : stored.parameters) {
        if (parameter.type != engine::Animator::ParameterType::Trigger) {
            m_animator->SetFloat(parameter.name, parameter.value);
        }
    }
    m_animator->Advance(0.0f);
}

}  // namespace Fenwold::Animation
