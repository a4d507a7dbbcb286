#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace velmora {

/// One looped layer, which is loudest at its target value and silent from `Decay` away.
struct AudioFadeElement {
    engine::Handle<engine::AudioSource> Source;
    float Target = 0.0f;
    float Decay = 0.0f;

    float LevelAt(float p_normalizedValue) const;
};

/// A stack of looped clips that one number from 0 to 1 cross-fades and pitches.
class AudioFadeComponent : public engine::Component {
public:
    /// Lowest layer first. With edges every layer is silent at 0; without, the lowest is at its loudest there.
    void SetListOfClips(const std::vector<std::shared_ptr<engine::AudioClip>>& p_list, bool p_useEdges);
    void SetPitchRange(float p_minPitch, float p_maxPitch);
    void SetAudioMixerGroup(const engine::MixerGroup& p_group);

    void UpdateValue(float p_normalizedValue, float p_volumeMultiplier, float p_pan = 0.0f);
    void StopAllSources();

    float VolumeMultiplier() const { return m_volumeMultiplier; }
    void SetVolumeMultiplier(float p_multiplier) { m_volumeMultiplier = p_multiplier; }

private:
    void OnDestroy() override;
    void SetupElements(bool p_useEdges);
    /// Runs when the component is destroyed.
    virtual void Cleanup() {}

    std::vector<std::shared_ptr<engine::AudioClip>> m_clips;
    std::vector<AudioFadeElement> m_sources;
    float m_volumeMultiplier = 1.0f;
    float m_minPitch = 0.8f;
    float m_maxPitch = 1.4f;
};

}  // namespace velmora
