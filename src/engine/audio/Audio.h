#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/base/Event.h"

class SndfileHandle;

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;
class Registry;
struct VoiceSettings;

enum class AudioMode {
    /// Decodes nothing. This is how the engine starts.
    Silent,
    /// The system's sound device; without one, a warning and silence.
    Device,
    /// Mixes one step's worth of sound in each step, and hands it to `Audio::onMixed`.
    Loopback,
};

/// Carries what the audio sources play to the output.
class Audio {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Call it before anything plays.
    static void SetMode(AudioMode p_mode);
    /// Has a short clip decoded in the background ahead of its first play, which then neither holds up the game nor
    /// waits for the decoder. In silence it does nothing.
    static void Preload(const std::shared_ptr<AudioClip>& p_clip);
    /// Whether the output holds the clip decoded, or is decoding it.
    static bool IsDecoding(const std::shared_ptr<AudioClip>& p_clip);
    /// For the main loop, at the end of each step.
    static void Step();

    /// Interleaved left and right samples.
    static inline Event<std::span<const float>> onMixed;

private:
    friend class AudioListener;
    friend class AudioSource;

    static void Begin(AudioSource& p_source);
    static void AddListener(AudioListener& p_listener);
    static VoiceSettings SettingsOf(const AudioSource& p_source);
};

/// Switches to the loopback mixer, and writes what it mixes to a WAV file for as long as it lives.
class AudioRecorder : public Tracked {
public:
    /// Throws when the file cannot be written.
    explicit AudioRecorder(const std::filesystem::path& p_path);
    ~AudioRecorder() override;

private:
    void Write(std::span<const float> p_samples);

    std::unique_ptr<SndfileHandle> m_file;
};

void RegisterAudioTypes(Registry& p_registry);

}  // namespace engine
