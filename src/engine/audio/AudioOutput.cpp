#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>
#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>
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
/// Below this many a stream waits for its decoder, since the one that is playing may end within the step.
constexpr std::size_t kFewestQueuedBuffers = 2;
constexpr sf_count_t kStreamBufferFrames = 8192;
/// Longer than a device takes to mix one block, over which it smooths a change of gain.
constexpr int kCutSteps = 4;
/// The bearing from which OpenAL plays a sound on one side only.
constexpr float kFullPanAngle = 60.0f * kDegreesToRadians;

void FillBuffer(ALuint p_buffer, int p_channels, int p_rate, std::span<const float> p_samples) {
    alBufferData(p_buffer, p_channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, p_samples.data(),
                 static_cast<ALsizei>(p_samples.size_bytes()), p_rate);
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

/// A short clip's sound in 16 bits, which is all that a mix needs and half the memory of the decoder's floats.
struct Decoded {
    std::vector<std::int16_t> samples;
    int channels = 1;
    int rate = Audio::kSampleRate;
};

Decoded Decode(const std::filesystem::path& p_path) {
    constexpr std::size_t kPieceSamples = 8192;
    constexpr float kFullScale = 32767.0f;
    SndfileHandle file(p_path.string());
    Decoded decoded{{}, file.channels(), file.samplerate()};
    decoded.samples.reserve(static_cast<std::size_t>(std::max<sf_count_t>(file.frames() * file.channels(), 0)));
    std::vector<float> piece(kPieceSamples * static_cast<std::size_t>(std::max(file.channels(), 1)));
    sf_count_t count = 0;
    while ((count = file.read(piece.data(), std::ssize(piece))) > 0) {
        for (const float sample : std::span(piece).first(static_cast<std::size_t>(count))) {
            decoded.samples.push_back(static_cast<std::int16_t>(std::lrint(Clamp(sample, -1.0f, 1.0f) * kFullScale)));
        }
    }
    return decoded;
}

/// Decodes on a thread of its own, one job after the other, so that the main loop does not wait for the decoder while
/// it has other work. Nothing here touches OpenAL.
///
/// A stream's next stretch goes ahead of the clips that wait, so that music never waits behind a long one.
class Decoder {
public:
    Decoder() : m_thread([this](const std::stop_token& p_stop) { Run(p_stop); }) {}
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    /// Drops the files that it has not begun; the thread is joined as it goes.
    ~Decoder() { m_thread.request_stop(); }

    enum class Turn { Last, Next };

    template <class Work>
    std::future<std::invoke_result_t<Work&>> Add(Work p_work, Turn p_turn = Turn::Last) {
        std::packaged_task<std::invoke_result_t<Work&>()> job(std::move(p_work));
        auto result = job.get_future();
        {
            const std::scoped_lock lock(m_mutex);
            if (p_turn == Turn::Next) {
                m_jobs.emplace_front(std::move(job));
            } else {
                m_jobs.emplace_back(std::move(job));
            }
        }
        m_wake.notify_one();
        return result;
    }

private:
    void Run(const std::stop_token& p_stop) {
        while (true) {
            std::packaged_task<void()> job;
            {
                std::unique_lock lock(m_mutex);
                if (!m_wake.wait(lock, p_stop, [this] { return !m_jobs.empty(); })) {
                    return;
                }
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::packaged_task<void()>> m_jobs;
    std::jthread m_thread;  // last, so that it is joined before the queue goes
};

/// A short clip, decoded as a whole.
class Sample {
public:
    explicit Sample(const Decoded& p_decoded) {
        alGenBuffers(1, &m_buffer);
        alBufferData(m_buffer, p_decoded.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     p_decoded.samples.data(), static_cast<ALsizei>(std::span(p_decoded.samples).size_bytes()),
                     p_decoded.rate);
    }
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;
    ~Sample() { alDeleteBuffers(1, &m_buffer); }

    ALuint Buffer() const { return m_buffer; }

private:
    ALuint m_buffer = 0;
};

/// The next stretch of a stream, which starts again from the top at the end of a loop. Empty at the end of the rest.
std::vector<float> ReadStretch(SndfileHandle& p_file, bool p_loop) {
    std::vector<float> samples(static_cast<std::size_t>(kStreamBufferFrames * p_file.channels()));
    sf_count_t count = p_file.read(samples.data(), std::ssize(samples));
    if (count < std::ssize(samples) && p_loop && p_file.seek(0, SEEK_SET) == 0) {
        count += p_file.read(samples.data() + count, std::ssize(samples) - count);
    }
    samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(count, 0)));
    return samples;
}

/// A long clip, decoded a little ahead of its voice. A loop's start is queued straight behind its end.
class Stream {
public:
    Stream(const AudioClip& p_clip, Decoder& p_decoder)
        : m_file(std::make_shared<SndfileHandle>(p_clip.Path().string())),
          m_channels(m_file->channels()),
          m_rate(m_file->samplerate()),
          m_decoder(p_decoder) {
        alGenBuffers(kStreamBufferCount, m_buffers.data());
        m_freeBuffers.assign(m_buffers.begin(), m_buffers.end());
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { alDeleteBuffers(kStreamBufferCount, m_buffers.data()); }

    /// Queues the buffer that the decoder has ready, one in a step, and has it decode the next. While fewer than
    /// `kFewestQueuedBuffers` are queued, as at the start, it decodes or waits instead, so that the sound never runs
    /// dry.
    void Feed(ALuint p_source, bool p_loop) {
        for (ALint played = SourceValue(p_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(p_source, 1, &m_freeBuffers.emplace_back());
        }
        if (m_isOver || m_freeBuffers.empty() || (!IsLow() && !IsReady(m_next))) {
            return;
        }
        do {
            Queue(p_source, m_next.valid() ? m_next.get() : ReadStretch(*m_file, p_loop));
        } while (IsLow() && !m_isOver);
        if (!m_isOver) {
            m_next = m_decoder.Add([file = m_file, p_loop] { return ReadStretch(*file, p_loop); }, Decoder::Turn::Next);
        }
    }

    bool HasQueuedSound() const { return m_freeBuffers.size() < kStreamBufferCount; }

private:
    bool IsLow() const { return kStreamBufferCount - m_freeBuffers.size() < kFewestQueuedBuffers; }

    static bool IsReady(const std::future<std::vector<float>>& p_next) {
        return p_next.valid() && p_next.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    void Queue(ALuint p_source, std::span<const float> p_samples) {
        m_isOver = p_samples.empty();
        if (!m_isOver) {
            FillBuffer(m_freeBuffers.back(), m_channels, m_rate, p_samples);
            alSourceQueueBuffers(p_source, 1, &m_freeBuffers.back());
            m_freeBuffers.pop_back();
        }
    }

    /// Shared with the stretch that the decoder is reading, which may outlive the stream. Only one is read at a time.
    std::shared_ptr<SndfileHandle> m_file;
    int m_channels;
    int m_rate;
    Decoder& m_decoder;
    std::future<std::vector<float>> m_next;
    std::array<ALuint, kStreamBufferCount> m_buffers{};
    std::vector<ALuint> m_freeBuffers;
    bool m_isOver = false;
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

    void StartStream(const AudioClip& p_clip, Decoder& p_decoder, const VoiceSettings& p_settings) {
        m_stream.emplace(p_clip, p_decoder).Feed(m_source, p_settings.loop);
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

/// In this order, because voices let go of samples before samples let go of the device, and the decoder stops first.
struct AudioOutput::Parts {
    explicit Parts(bool p_loopback) : device(p_loopback), isLoopback(p_loopback) {}

    /// Decoded once and kept for as long as the device, like every sample.
    const Sample& SampleOf(const std::shared_ptr<AudioClip>& p_clip) {
        if (const auto found = samples.find(p_clip); found != samples.end()) {
            return found->second;
        }
        auto preloaded = preloading.extract(p_clip);
        return samples.try_emplace(p_clip, preloaded ? preloaded.mapped().get() : Decode(p_clip->Path())).first->second;
    }

    Device device;
    bool isLoopback;
    std::map<std::shared_ptr<AudioClip>, Sample> samples;
    std::map<std::shared_ptr<AudioClip>, std::future<Decoded>> preloading;
    std::array<Voice, kVoiceCount> voices;
    Decoder decoder;
};

AudioOutput::AudioOutput(bool p_loopback) : m_parts(std::make_unique<Parts>(p_loopback)) {}

AudioOutput::~AudioOutput() = default;

std::optional<VoiceId> AudioOutput::Start(const std::shared_ptr<AudioClip>& p_clip, const VoiceSettings& p_settings) {
    const auto voice = std::ranges::find_if(m_parts->voices, &Voice::IsFree);
    if (voice == m_parts->voices.end()) {
        return std::nullopt;
    }
    if (p_clip->IsStreamed()) {
        voice->StartStream(*p_clip, m_parts->decoder, p_settings);
    } else {
        voice->StartSample(m_parts->SampleOf(p_clip), p_settings);
    }
    return static_cast<VoiceId>(voice - m_parts->voices.begin());
}

bool AudioOutput::Prepare(const std::shared_ptr<AudioClip>& p_clip) {
    if (p_clip->IsStreamed() || m_parts->samples.contains(p_clip)) {
        return true;
    }
    if (!m_parts->preloading.contains(p_clip)) {
        m_parts->preloading.emplace(p_clip, m_parts->decoder.Add([path = p_clip->Path()] { return Decode(path); }));
    }
    return false;
}

bool AudioOutput::IsDecoding(const std::shared_ptr<AudioClip>& p_clip) const {
    return m_parts->samples.contains(p_clip) || m_parts->preloading.contains(p_clip);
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
