#pragma once

#include <string>

#include "engine/audio/AudioSource.h"

namespace velmora {

/// Pauses the audio source on its object with the game.
class PausableAudioSource : public engine::Component {
public:
    static void Describe(engine::Schema<PausableAudioSource>& p_schema);

    /// Starts the source unless it is playing.
    void PlayPausable();

private:
    void OnCreate() override;
    void OnPause(bool p_paused);

    engine::Handle<engine::AudioSource> m_source;
};

/// A roadside trigger that sounds when the player passes through it fast.
class PropTriggerAudio : public engine::Component {
public:
    static void Describe(engine::Schema<PropTriggerAudio>& p_schema);

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& p_other) override;

    std::string m_audioGroupName;
};

/// These two only mark objects in scenes.
class PersistentAudioSource : public engine::Component {};
class PersistentFadedAudioSource : public engine::Component {};

}  // namespace velmora
