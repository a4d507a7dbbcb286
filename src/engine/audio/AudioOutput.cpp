#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>
#include <sndfile.hh>

#include <array>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr std::size_t kVoiceCount = 64;
constexpr int kFramesPerStep = Audio::kSampleRate / kStepsPerSecond;
/// Streams are fed by the main loop, so their queue must outlast the longest load: about three seconds.
constexpr std::size_t kStreamBufferCount = 16;
constexpr sf_count_t kStreamBufferFrames = 8192;
/// Longer than a device takes to mix one block, over which it smooths a change of gain.
constexpr int kCutSteps = 4;
/// The bearing from which OpenAL plays a sound on one side only.
constexpr float kFullPanAngle = 60.0f * kDegreesToRadians;

void FillBuffer(ALuint p_buffer, const SndfileHandle& p_file, std::span<const float> p_samples) {
    alBufferData(p_buffer, p_file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, p_samples.data(),
                 static_cast<ALsizei>(p_samples.size_bytes()), p_file.samplerate());
}

ALint SourceValue(ALuint p_source, ALenum p_name) {
    ALint value = 0;
    alGetSourcei(p_source, p_name, &value);
    return value;
}

/// Keeps the sound libraries from printing their own errors while a device is looked for. Without a sound card they
/// write a wall of them, and the game says the one thing that matters in a single line. Whoever sets the mixer
/// library's own log level still gets all of it.
class QuietSoundLibraries {
public:
    QuietSoundLibraries() {
        if (std::getenv("ALSOFT_LOGLEVEL") != nullptr) {
            return;
        }
        ::setenv("ALSOFT_LOGLEVEL", "0", 1);
        // The system's sound layer is loaded by the mixer library when it needs it; this is the same copy.
        m_system = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        if (!m_system) {
            m_system = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        }
        if (m_system) {
            m_setHandler = reinterpret_cast<SetHandler>(::dlsym(m_system, "snd_lib_error_set_handler"));
        }
        if (m_setHandler) {
            m_setHandler(&Ignore);
        }
    }
    QuietSoundLibraries(const QuietSoundLibraries&) = delete;
    QuietSoundLibraries& operator=(const QuietSoundLibraries&) = delete;
    ~QuietSoundLibraries() {
        if (m_setHandler) {
            m_setHandler(nullptr);
        }
        if (m_system) {
            ::dlclose(m_system);
        }
    }

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);

    static void Ignore(const char* /*p_file*/, int /*p_line*/, const char* /*p_function*/, int /*p_error*/,
                       const char* /*p_format*/, ...) {}

    void* m_system = nullptr;
    SetHandler m_setHandler = nullptr;
};

ALCdevice* OpenDevice(bool p_loopback) {
    if (p_loopback) {
        return alcLoopbackOpenDeviceSOFT(nullptr);
    }
    const QuietSoundLibraries quiet;
    return alcOpenDevice(nullptr);
}

/// An open device with its current context.
class Device {
public:
    explicit Device(bool p_loopback) : m_device(OpenDevice(p_loopback), &alcCloseDevice) {
        if (!m_device) {
            throw std::runtime_error("no sound device could be opened");
        }
        std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
        if (p_loopback) {
            attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::kSampleRate});
        }
        attributes.push_back(0);
        m_context.reset(alcCreateContext(m_device.get(), attributes.data()));
        if (!m_context || !alcMakeContextCurrent(m_context.get())) {
            throw std::runtime_error("the sound device refused to start");
        }
        alDistanceModel(AL_NONE);
    }
    ~Device() { alcMakeContextCurrent(nullptr); }

    void Mix(std::span<float> p_samples) {
        alcRenderSamplesSOFT(m_device.get(), p_samples.data(),
                             static_cast<ALCsizei>(p_samples.size()) / Audio::kChannels);
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> m_device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> m_context{nullptr, &alcDestroyContext};
};

/// A short clip, decoded as a whole.
class Sample {
public:
    explicit Sample(const AudioClip& p_clip) {
        SndfileHandle file(p_clip.Path().string());
        std::vector<float> samples(static_cast<std::size_t>(file.frames() * file.channels()));
        file.read(samples.data(), std::ssize(samples));
        alGenBuffers(1, &m_buffer);
        FillBuffer(m_buffer, file, samples);
    }
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;
    ~Sample() { alDeleteBuffers(1, &m_buffer); }

    ALuint Buffer() const { return m_buffer; }

private:
    ALuint m_buffer = 0;
};

/// A long clip, decoded a little ahead of its voice. A loop's start is queued straight behind its end.
class Stream {
public:
    explicit Stream(const AudioClip& p_clip)
        : m_file(p_clip.Path().string()), m_samples(static_cast<std::size_t>(kStreamBufferFrames * m_file.channels())) {
        alGenBuffers(kStreamBufferCount, m_buffers.data());
        m_freeBuffers.assign(m_buffers.begin(), m_buffers.end());
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { alDeleteBuffers(kStreamBufferCount, m_buffers.data()); }

    /// Decodes one buffer at most, so that no step takes long.
    void Feed(ALuint p_source, bool p_loop) {
        for (ALint played = SourceValue(p_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(p_source, 1, &m_freeBuffers.emplace_back());
        }
        if (m_freeBuffers.empty()) {
            return;
        }
        sf_count_t count = m_file.read(m_samples.data(), std::ssize(m_samples));
        if (count < std::ssize(m_samples) && p_loop && m_file.seek(0, SEEK_SET) == 0) {
            count += m_file.read(m_samples.data() + count, std::ssize(m_samples) - count);
        }
        if (count > 0) {
            FillBuffer(m_freeBuffers.back(), m_file, std::span(m_samples).first(static_cast<std::size_t>(count)));
            alSourceQueueBuffers(p_source, 1, &m_freeBuffers.back());
            m_freeBuffers.pop_back();
        }
    }

    bool HasQueuedSound() const { return m_freeBuffers.size() < kStreamBufferCount; }

private:
    SndfileHandle m_file;
    std::vector<float> m_samples;
    std::array<ALuint, kStreamBufferCount> m_buffers{};
    std::vector<ALuint> m_freeBuffers;
};

/// One OpenAL source.
class Voice {
public:
    Voice() {
        alGenSources(1, &m_source);
        alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { alDeleteSources(1, &m_source); }

    bool IsFree() const { return m_state == State::Free; }

    void StartSample(const Sample& p_sample, const VoiceSettings& p_settings) {
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(p_sample.Buffer()));
        Start(p_settings);
    }

    void StartStream(const AudioClip& p_clip, const VoiceSettings& p_settings) {
        m_stream.emplace(p_clip).Feed(m_source, p_settings.loop);
        Start(p_settings);
    }

    void Change(const VoiceSettings& p_settings) {
        const float angle = p_settings.pan * kFullPanAngle;
        alSourcef(m_source, AL_GAIN, p_settings.gain);
        alSourcef(m_source, AL_PITCH, p_settings.pitch);
        alSource3f(m_source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
        alSourcei(m_source, AL_LOOPING, p_settings.loop && !m_stream ? AL_TRUE : AL_FALSE);
        if (p_settings.paused && !m_paused) {
            alSourcePause(m_source);
        } else if (!p_settings.paused && m_paused) {
            alSourcePlay(m_source);
        }
        m_paused = p_settings.paused;
        m_loop = p_settings.loop;
    }

    void Cut() {
        alSourcef(m_source, AL_GAIN, 0.0f);
        m_state = State::Fading;
        m_fadeStepsLeft = kCutSteps;
    }

    void LetRingOut() { m_state = State::RingingOut; }

    void Step() {
        if (m_stream) {
            m_stream->Feed(m_source, m_loop);
            const bool ranDry = HasStopped() && m_stream->HasQueuedSound();
            if (ranDry && !m_paused) {
                alSourcePlay(m_source);
            }
        }
        if ((m_state == State::Fading && --m_fadeStepsLeft < 0) || (m_state == State::RingingOut && HasStopped())) {
            alSourceStop(m_source);
            alSourcei(m_source, AL_BUFFER, 0);
            m_stream.reset();
            m_state = State::Free;
        }
    }

private:
    enum class State { Free, Held, Fading, RingingOut };

    void Start(const VoiceSettings& p_settings) {
        m_state = State::Held;
        m_paused = true;
        Change(p_settings);
    }

    bool HasStopped() const { return SourceValue(m_source, AL_SOURCE_STATE) == AL_STOPPED; }

    ALuint m_source = 0;
    State m_state = State::Free;
    std::optional<Stream> m_stream;
    int m_fadeStepsLeft = 0;
    bool m_paused = false;
    bool m_loop = false;
};

}  // namespace

/// In this order, because voices let go of samples before samples let go of the device.
struct AudioOutput::Parts {
    explicit Parts(bool p_loopback) : device(p_loopback), isLoopback(p_loopback) {}

    Device device;
    bool isLoopback;
    std::map<std::shared_ptr<AudioClip>, Sample> samples;
    std::array<Voice, kVoiceCount> voices;
};

AudioOutput::AudioOutput(bool p_loopback) : m_parts(std::make_unique<Parts>(p_loopback)) {}

AudioOutput::~AudioOutput() = default;

std::optional<VoiceId> AudioOutput::Start(const std::shared_ptr<AudioClip>& p_clip, const VoiceSettings& p_settings) {
    const auto voice = std::ranges::find_if(m_parts->voices, &Voice::IsFree);
    if (voice == m_parts->voices.end()) {
        return std::nullopt;
    }
    if (p_clip->IsStreamed()) {
        voice->StartStream(*p_clip, p_settings);
    } else {
        voice->StartSample(m_parts->samples.try_emplace(p_clip, *p_clip).first->second, p_settings);
    }
    return static_cast<VoiceId>(voice - m_parts->voices.begin());
}

void AudioOutput::Change(VoiceId p_voice, const VoiceSettings& p_settings) {
    m_parts->voices.at(p_voice).Change(p_settings);
}

void AudioOutput::Cut(VoiceId p_voice) {
    m_parts->voices.at(p_voice).Cut();
}

void AudioOutput::LetRingOut(VoiceId p_voice) {
    m_parts->voices.at(p_voice).LetRingOut();
}

void AudioOutput::Step() {
    for (Voice& voice : m_parts->voices) {
        voice.Step();
    }
    if (m_parts->isLoopback) {
        std::array<float, kFramesPerStep * Audio::kChannels> samples{};
        m_parts->device.Mix(samples);
        Audio::onMixed.Raise(samples);
    }
}

}  // namespace engine
