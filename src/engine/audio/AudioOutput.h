#pragma once

#include <cstddef>
#include <memory>
#include <optional>

namespace engine {

class AudioClip;

using VoiceId = std::size_t;

struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f;
    bool loop = false;
    bool paused = false;
};

/// The OpenAL device with its voices, behind a limiter. Only `Audio` uses it.
class AudioOutput {
public:
    /// Throws when there is no such device.
    explicit AudioOutput(bool p_loopback);
    ~AudioOutput();

    /// Whether the clip is streamed, or decoded and kept since an earlier `Start`. If not, its decoding begins in the
    /// background, if it has not already, and goes on while the game runs; a `Start` before it is over waits for the
    /// rest. The answer never depends on how far the decoder has got.
    bool Prepare(const std::shared_ptr<AudioClip>& p_clip);
    /// Whether a short clip is decoded, or being decoded.
    bool IsDecoding(const std::shared_ptr<AudioClip>& p_clip) const;
    /// None when every voice is taken.
    std::optional<VoiceId> Start(const std::shared_ptr<AudioClip>& p_clip, const VoiceSettings& p_settings);
    void Change(VoiceId p_voice, const VoiceSettings& p_settings);
    /// Gives a voice back after a fade that is just long enough not to click.
    void Cut(VoiceId p_voice);
    /// Gives a voice back once its clip is over; a device is always a little behind the engine's clock.
    void LetRingOut(VoiceId p_voice);

    /// Feeds the streams, frees finished voices and, on the loopback device, mixes one step.
    void Step();

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};

}  // namespace engine
