/*
 * Connects audio sources to the voices of one output, and can record the mix. A play is queued by
 * `Begin`, and `Step` then starts its voice, passes on the source's settings, moves the source
 * forward and drops the play when it ends. The output, the queued plays and the listeners live in
 * one shared `AudioState`. Without an output the sources still advance, so the game takes the same
 * course in silence.
 */
#include "engine/audio/Audio.h"

#include <sndfile.hh>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

// Room set aside to avoid early reallocations, not a limit.
constexpr std::size_t kUsualPlaybackCount = 64;
/// By how much the first play of a clip is late: time for its decoder to work alongside the game, too short to be
/// heard as late. It is the same however fast the decoder is, so that one race always sounds the same.
constexpr int kDecodingSteps = 2;
static_assert(Audio::kSampleRate % kStepsPerSecond == 0, "a step must be a whole number of frames");

/// One play of one source.
struct Playback {
    Handle<AudioSource> source;
    // The source's count when this play began. Once the source is played again the two differ, and
    // `Step` cuts this older voice.
    std::uint32_t playCount = 0;
    // Empty until the voice starts. It is set only while there is an output, so `Step` can use the
    // output without a check wherever this has a value.
    std::optional<VoiceId> voice;
    /// While its clip is being decoded: the steps until its voice starts from the beginning.
    int stepsLate = 0;
};

struct AudioState {
    std::unique_ptr<AudioOutput> output;
    std::vector<Playback> playbacks;
    std::vector<Handle<AudioListener>> listeners;
};

AudioState& State() {
    static AudioState state;
    return state;
}

// Of the active listeners the one added last counts. Without any, the world position is used, as
// if the listener stood at the origin.
Vec3 RelativeToListener(Vec3 p_position) {
    const auto& listeners = State().listeners;
    const auto listener = std::find_if(listeners.rbegin(), listeners.rend(), [](const auto& p_listener) {
        return p_listener && p_listener->IsActiveAndEnabled();
    });
    return listener == listeners.rend() ? p_position : (*listener)->GetObject().ToLocal(p_position);
}

}  // namespace

void Audio::SetMode(AudioMode p_mode) {
    AudioState& state = State();
    for (Playback& playback : state.playbacks) {
        // The ids belong to the output that is about to go. A play that is already under way gets
        // no new voice, since voices start at position 0 or at the end of the decoding delay.
        playback.voice.reset();
    }
    state.output.reset();
    if (p_mode == AudioMode::Silent) {
        return;
    }
    try {
        state.output = std::make_unique<AudioOutput>(p_mode == AudioMode::Loopback);
    } catch (const std::runtime_error& error) {
        if (p_mode == AudioMode::Loopback) {
            throw;
        }
        LogWarning("The game runs without sound: {}.", error.what());
    }
}

void Audio::Preload(const std::shared_ptr<AudioClip>& p_clip) {
    if (State().output && p_clip && p_clip->Length() > 0.0) {
        State().output->Prepare(p_clip);
    }
}

bool Audio::IsDecoding(const std::shared_ptr<AudioClip>& p_clip) {
    return State().output && State().output->IsDecoding(p_clip);
}

void Audio::Begin(AudioSource& p_source) {
    State().playbacks.reserve(kUsualPlaybackCount);
    State().playbacks.push_back({p_source, p_source.m_playCount, std::nullopt});
}

void Audio::AddListener(AudioListener& p_listener) {
    // Adding a listener again moves it to the end, where it takes precedence. Handles whose
    // listener is gone are dropped on the way.
    std::erase_if(State().listeners, [&](const auto& p_other) { return !p_other || p_other.Get() == &p_listener; });
    State().listeners.emplace_back(p_listener);
}

VoiceSettings Audio::SettingsOf(const AudioSource& p_source) {
    VoiceSettings settings{.gain = p_source.m_mute ? 0.0f : p_source.m_volume * p_source.m_group.Gain(),
                           .pitch = p_source.m_pitch,
                           .pan = p_source.m_pan,
                           .loop = p_source.m_loop,
                           .paused = !p_source.IsPlaying()};
    if (p_source.m_spatialBlend > 0.0f) {
        const Vec3 offset = RelativeToListener(p_source.GetObject().Position());
        // The gain falls as the minimum distance over the distance: full up to the minimum, half
        // at twice that, and constant beyond the maximum. The lower bound also keeps the divisor
        // from being 0, as long as the minimum is above 0.
        const float distance = Clamp(glm::length(offset), p_source.m_minDistance, p_source.m_maxDistance);
        settings.gain *= Lerp(1.0f, p_source.m_minDistance / distance, p_source.m_spatialBlend);
        // The sideways part of the direction lies between -1 and 1, and the blend moves the pan
        // from the source's own value towards it.
        settings.pan = Lerp(settings.pan, Normalized(offset).x, p_source.m_spatialBlend);
    }
    return settings;
}

void Audio::Step() {
    AudioState& state = State();
    AudioOutput* output = state.output.get();
    for (Playback& playback : state.playbacks) {
        AudioSource* source = playback.source.Get();
        if (!source || source->m_playCount != playback.playCount || source->m_state == AudioSource::State::Stopped) {
            if (playback.voice) {
                output->Cut(*playback.voice);
            }
            // An empty handle marks the play for removal after the loop, because erasing here
            // would upset the iteration.
            playback.source.Reset();
            continue;
        }

        // A voice starts only now, so that it has whatever its source was given after `Play`. A clip that is heard
        // for the first time is decoded alongside the game rather than holding it up, and is heard a little late.
        if (playback.voice) {
            output->Change(*playback.voice, SettingsOf(*source));
        } else if (output && source->m_position == 0.0 && !output->Prepare(source->m_clip)) {
            // At position 0 in step n this sets 2. Once the source has moved on, step n+1 counts
            // down to 1 and step n+2 to 0, which starts the voice without asking whether the
            // decoder has finished.
            playback.stepsLate = kDecodingSteps;
        } else if (output && (source->m_position == 0.0 || (playback.stepsLate > 0 && --playback.stepsLate == 0))) {
            playback.voice = output->Start(source->m_clip, SettingsOf(*source));
        }

        source->Advance(kStepSeconds);
        if (source->m_state == AudioSource::State::Stopped) {
            if (playback.voice) {
                // A voice that started late still has its last steps to play when the source ends,
                // so it is not cut.
                output->LetRingOut(*playback.voice);
            }
            playback.source.Reset();
        }
    }
    std::erase_if(state.playbacks, [](const Playback& p_playback) { return !p_playback.source; });

    if (output) {
        // Comes last, so that the output works with the voices and settings of this step.
        output->Step();
    }
}

AudioRecorder::AudioRecorder(const std::filesystem::path& p_path)
    : m_file(std::make_unique<SndfileHandle>(p_path.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                             Audio::kChannels, Audio::kSampleRate)) {
    if (m_file->error() != 0) {
        throw std::runtime_error(fmt::format("Cannot record to {}: {}", p_path.string(), m_file->strError()));
    }
    // Samples outside -1 to 1 are held at the 16-bit limits instead of wrapping round. The file is
    // opened and checked before the mode changes, so a bad path leaves the current output alone.
    m_file->command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    Audio::SetMode(AudioMode::Loopback);
    Audio::onMixed.Add(this, &AudioRecorder::Write);
}

// Defined here because `SndfileHandle` is only declared in the header, and `std::unique_ptr` needs
// the whole type to delete it. The mode stays at loopback afterwards.
AudioRecorder::~AudioRecorder() = default;

void AudioRecorder::Write(std::span<const float> p_samples) {
    // Both counts are in single samples, not in frames of left and right.
    if (m_file->write(p_samples.data(), std::ssize(p_samples)) != std::ssize(p_samples)) {
        LogError("The recording ends early: {}", m_file->strError());
        // Unsubscribes after the first short write, so that the error is logged once and the game
        // goes on.
        Audio::onMixed.Remove(this, &AudioRecorder::Write);
    }
}

void RegisterAudioTypes(Registry& p_registry) {
    p_registry.Add<AudioClip, AudioListener, AudioMixer, AudioSource>();
}

}  // namespace engine
