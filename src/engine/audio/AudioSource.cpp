/*
 * Keeps a source's playback as a small state machine of stopped, playing and paused, moved on by
 * elapsed seconds and not by a sound device. `Play` rewinds, raises the play count and hands the
 * source to `Audio`; `Advance` then moves the position until the clip ends or wraps. A new clip
 * and switching the component off both go through `Stop`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4.0f;

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& p_schema) {
    p_schema.Property("clip", &AudioSource::Clip, &AudioSource::SetClip);
    p_schema.Field("group", &AudioSource::m_group);
    p_schema.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    p_schema.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    p_schema.Property("pan", &AudioSource::Pan, &AudioSource::SetPan);
    p_schema.Field("spatial_blend", &AudioSource::m_spatialBlend);
    p_schema.Field("min_distance", &AudioSource::m_minDistance).Positive();
    p_schema.Field("max_distance", &AudioSource::m_maxDistance).Positive();
    p_schema.Field("loop", &AudioSource::m_loop);
    p_schema.Field("mute", &AudioSource::m_mute);
    p_schema.Field("play_on_enable", &AudioSource::m_playOnEnable);
    p_schema.Method("Play", &AudioSource::Play);
    p_schema.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    Stop();
    // A clip of length zero is refused here because `Advance` divides by the length in `fmod`.
    if (m_clip && IsActiveAndEnabled() && m_clip->Length() > 0.0) {
        m_state = State::Playing;
        m_position = 0.0;
        ++m_playCount;
        Audio::Begin(*this);
    }
}

void AudioSource::Stop() {
    m_state = State::Stopped;
}

void AudioSource::Pause() {
    if (m_state == State::Playing) {
        m_state = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (m_state == State::Paused) {
        m_state = State::Playing;
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> p_clip) {
    // Stopping before the swap keeps a rule that `Advance` relies on: a source that is playing has
    // a clip, and its length is above zero.
    Stop();
    m_clip = std::move(p_clip);
}

void AudioSource::SetPitch(float p_pitch) {
    // The comparison is this way round so that a NaN fails it and becomes the lowest pitch. A
    // pitch of 9 gives 4, and 0 or -1 gives 0.05.
    m_pitch = p_pitch > kLowestPitch ? std::min(p_pitch, kHighestPitch) : kLowestPitch;
}

void AudioSource::CopySettingsFrom(const AudioSource& p_other) {
    SetClip(p_other.m_clip);
    m_group = p_other.m_group;
    m_mute = p_other.m_mute;
    m_pan = p_other.m_pan;
    m_spatialBlend = p_other.m_spatialBlend;
    m_minDistance = p_other.m_minDistance;
    m_maxDistance = p_other.m_maxDistance;
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(float p_seconds) {
    if (m_state != State::Playing) {
        return;
    }
    m_position += p_seconds * m_pitch;
    if (m_position >= m_clip->Length()) {
        // The overshoot is kept, so a loop stays in time: in a clip of 2 seconds, 2.3 becomes 0.3.
        // `fmod` also copes with a step longer than the whole clip.
        m_position = std::fmod(m_position, m_clip->Length());
        m_state = m_loop ? State::Playing : State::Stopped;
    }
}

void AudioListener::OnEnable() {
    Audio::AddListener(*this);
}

}  // namespace engine
