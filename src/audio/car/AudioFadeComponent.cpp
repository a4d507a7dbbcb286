/*
 * Cross-fades a stack of looped clips by a single value. SetListOfClips gives each clip a source
 * and a target, evenly spaced up to 1, and starts them all at zero volume. UpdateValue then
 * weights each layer by its distance from the value, while all of them share one pitch.
 */
#include "audio/car/AudioFadeComponent.h"

#include <limits>

namespace velmora {

float AudioFadeElement::LevelAt(float p_normalizedValue) const {
    // With a target of 0.5 and a decay of 0.25, a value of 0.6 gives 1 - 0.1 / 0.25 = 0.6.
    return std::max(0.0f, 1.0f - std::abs(Target - p_normalizedValue) / Decay);
}

void AudioFadeComponent::SetListOfClips(const std::vector<std::shared_ptr<engine::AudioClip>>& p_list,
                                        bool p_useEdges) {
    m_clips = p_list;
    SetupElements(p_useEdges);
}

void AudioFadeComponent::SetupElements(bool p_useEdges) {
    StopAllSources();
    // Sources of an earlier list are reused; if the new list is shorter, the surplus ones stay
    // stopped.
    while (m_sources.size() < m_clips.size()) {
        m_sources.push_back({GetObject().Add<engine::AudioSource>()});
    }

    const std::size_t firstPeak = p_useEdges ? 1 : 0;
    for (std::size_t index = 0; index < m_clips.size(); ++index) {
        AudioFadeElement& layer = m_sources[index];
        // Three clips without edges make 2 steps, so the targets are 0, 0.5 and 1. With edges
        // there are 3 steps and the targets are 1/3, 2/3 and 1. A lone clip without edges makes no
        // steps; its infinite decay keeps it at full level.
        const auto steps = static_cast<float>(m_clips.size() - 1 + firstPeak);
        const bool neverFades = steps == 0.0f;
        layer.Decay = neverFades ? std::numeric_limits<float>::infinity() : 1.0f / steps;
        layer.Target = neverFades ? 1.0f : static_cast<float>(index + firstPeak) / steps;
        layer.Source->SetClip(m_clips[index]);
        layer.Source->SetVolume(0.0f);
        layer.Source->SetLoop(true);
        layer.Source->Play();
    }
}

void AudioFadeComponent::SetPitchRange(float p_minPitch, float p_maxPitch) {
    m_minPitch = p_minPitch;
    m_maxPitch = p_maxPitch;
}

void AudioFadeComponent::SetAudioMixerGroup(const engine::MixerGroup& p_group) {
    for (const AudioFadeElement& layer : m_sources) {
        layer.Source->SetGroup(p_group);
    }
}

void AudioFadeComponent::UpdateValue(float p_normalizedValue, float p_volumeMultiplier, float p_pan) {
    for (const AudioFadeElement& layer : m_sources) {
        layer.Source->SetVolume(layer.LevelAt(p_normalizedValue) * p_volumeMultiplier);
        layer.Source->SetPitch(engine::Lerp(m_minPitch, m_maxPitch, p_normalizedValue));
        layer.Source->SetPan(p_pan);
    }
}

void AudioFadeComponent::StopAllSources() {
    for (const AudioFadeElement& layer : m_sources) {
        if (layer.Source) {
            layer.Source->Stop();
        }
    }
}

void AudioFadeComponent::OnDestroy() {
    StopAllSources();
    Cleanup();
}

}  // namespace velmora
