#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time. Whether it is playing follows the engine's clock alone, so the game behaves the same
/// with a sound device, with the loopback mixer and in silence. It stops when it is switched off.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& p_schema);

    /// From the beginning; it counts as playing at once. Without a clip, or while switched off, it only stops.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const { return m_state == State::Playing; }

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    /// Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> p_clip);
    const MixerGroup& Group() const { return m_group; }
    void SetGroup(MixerGroup p_group) { m_group = std::move(p_group); }
    /// From 0 to 1.
    float Volume() const { return m_volume; }
    void SetVolume(float p_volume) { m_volume = Clamp01(p_volume); }
    /// The speed of playback: 2 is an octave up.
    float Pitch() const { return m_pitch; }
    void SetPitch(float p_pitch);
    /// From -1 (left) to 1 (right). A stereo clip keeps its own sides.
    float Pan() const { return m_pan; }
    void SetPan(float p_pan) { m_pan = Clamp(p_pan, -1.0f, 1.0f); }
    void SetLoop(bool p_loop) { m_loop = p_loop; }

    /// Takes the other's clip, group, muting, pan and placing in space, but not its volume, pitch or looping.
    void CopySettingsFrom(const AudioSource& p_other);

private:
    friend class Audio;

    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float p_seconds);

    std::shared_ptr<AudioClip> m_clip;
    MixerGroup m_group;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_pan = 0.0f;
    float m_spatialBlend = 0.0f;   // 0 sounds the same everywhere; 1 is placed where the object is
    float m_minDistance = 10.0f;   // metres within which a placed sound is at full volume
    float m_maxDistance = 250.0f;  // metres beyond which it gets no fainter
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnEnable = false;

    State m_state = State::Stopped;
    double m_position = 0.0;  // seconds into the clip
    std::uint32_t m_playCount = 0;
};

/// The ears for placed sounds; the one that was enabled last counts. Without any they are at the origin.
class AudioListener : public Component {
private:
    void OnEnable() override;
};

}  // namespace engine
