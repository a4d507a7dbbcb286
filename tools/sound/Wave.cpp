/*
 * Holds the sample arithmetic behind the sound tools: file access, loudness measurement and edits
 * in place. Samples of all channels lie interleaved in one vector, so positions in frames are
 * multiplied by the channel count before they are used as indices. Both loudness measures rest on
 * one running sum of weighted power. Values may exceed 1 in memory, so gain and mixing need no
 * clipping, and peaks are rounded off as a separate step.
 */
#include "Wave.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace sound {
namespace {

constexpr double kLoudnessWindowSeconds = 0.4;
constexpr double kVorbisQuality = 0.5;
constexpr std::size_t kWriteBlockFrames = 4096;  // the Vorbis encoder keeps a whole block on the stack

// The coefficients are scaled so that the one for the current output is 1. The state belongs to
// one signal, so each channel needs a filter of its own.
struct Biquad {
    double B0, B1, B2, A1, A2;
    double State1 = 0, State2 = 0;

    double Filter(double p_input) {
        const double output = B0 * p_input + State1;
        State1 = B1 * p_input - A1 * output + State2;
        State2 = B2 * p_input - A2 * output;
        return output;
    }
};

/// The running sum of each frame's power, weighted as the ear hears it (ITU-R BS.1770 at 44.1 kHz).
std::vector<double> AccumulatedPower(const Wave& p_wave) {
    // The extra entry stays 0 in front, so the power of frames a up to b is power[b] - power[a].
    // Channels are added, not averaged.
    std::vector<double> power(p_wave.Frames() + 1);
    for (int channel = 0; channel < p_wave.Channels; ++channel) {
        Biquad shelf{1.530841, -2.650980, 1.169079, -1.663655, 0.712595};
        Biquad highPass{1, -2, 1, -1.989170, 0.989199};
        for (std::size_t frame = 0; frame < p_wave.Frames(); ++frame) {
            const double weighted = highPass.Filter(shelf.Filter(p_wave.Samples[frame * p_wave.Channels + channel]));
            power[frame + 1] += weighted * weighted;
        }
    }
    std::partial_sum(power.begin(), power.end(), power.begin());
    return power;
}

double ToLoudness(double p_meanPower) {
    // Zero power has no finite logarithm, and the gain derived from it would be unusable.
    if (p_meanPower <= 0) {
        throw std::runtime_error("the sound is silent");
    }
    return -0.691 + 10 * std::log10(p_meanPower);
}

void WriteAs(const Wave& p_wave, const std::filesystem::path& p_path, int p_format) {
    SndfileHandle file(p_path.string(), SFM_WRITE, p_format, p_wave.Channels, kSampleRate);
    if ((p_format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS) {
        double quality = kVorbisQuality;
        // The quality has to be set before the first frames are written.
        file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    }
    for (std::size_t frame = 0; frame < p_wave.Frames(); frame += kWriteBlockFrames) {
        // The last block may be shorter: 10000 frames go out as 4096, 4096 and 1808.
        const auto count = static_cast<sf_count_t>(std::min(kWriteBlockFrames, p_wave.Frames() - frame));
        if (file.writef(&p_wave.Samples[frame * p_wave.Channels], count) != count) {
            throw std::runtime_error(fmt::format("cannot write {}: {}", p_path.string(), file.strError()));
        }
    }
}

}  // namespace

std::size_t ToFrames(double p_seconds) {
    return static_cast<std::size_t>(std::lround(p_seconds * kSampleRate));
}

float ToGain(double p_decibels) {
    // This is an amplitude ratio, so 20 dB is a factor of 10 and -6 dB is about half.
    return static_cast<float>(std::pow(10.0, p_decibels / 20));
}

Wave Wave::Read(const std::filesystem::path& p_path) {
    SndfileHandle file(p_path.string());
    if (file.error() != 0) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", p_path.string(), file.strError()));
    }
    Wave wave{file.channels(), std::vector<float>(file.frames() * file.channels())};
    file.readf(wave.Samples.data(), file.frames());
    return wave;
}

void Wave::Write(const std::filesystem::path& p_path) const {
    WriteAs(*this, p_path, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
}

void Wave::WriteExact(const std::filesystem::path& p_path) const {
    WriteAs(*this, p_path, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Wave::MeanLoudness() const {
    // The lower limit of 1 avoids 0 / 0 for an empty wave, which is then reported as silent.
    return ToLoudness(AccumulatedPower(*this).back() / static_cast<double>(std::max<std::size_t>(Frames(), 1)));
}

double Wave::PeakLoudness() const {
    const std::vector<double> power = AccumulatedPower(*this);
    const std::size_t window = ToFrames(kLoudnessWindowSeconds);
    double loudest = 0;
    for (std::size_t end = 0; end < power.size(); ++end) {
        // The window ends at each frame in turn and is cut off at the start of the sound.
        loudest = std::max(loudest, power[end] - power[end - std::min(end, window)]);
    }
    // Dividing by the full 17640 frames treats a shorter sound as if silence followed it: a steady
    // 0.1 second sound measures about 6 dB below its own mean.
    return ToLoudness(loudest / static_cast<double>(window));
}

Wave Wave::WithChannels(int p_channels) const {
    if (p_channels == Channels) {
        return *this;
    }
    Wave result{p_channels, {}};
    for (auto frame = Samples.begin(); frame != Samples.end(); frame += Channels) {
        // Every new channel gets the mean of the old ones, so 0.2 and 0.6 become 0.4 in mono, and
        // mono is simply copied to both sides.
        const float mean = std::accumulate(frame, frame + Channels, 0.0f) / static_cast<float>(Channels);
        result.Samples.insert(result.Samples.end(), p_channels, mean);
    }
    return result;
}

void Wave::Amplify(float p_gain) {
    for (float& sample : Samples) {
        sample *= p_gain;
    }
}

void Wave::Mix(const Wave& p_other, std::size_t p_startFrame) {
    const std::size_t start = p_startFrame * Channels;
    // The added samples start at zero, so a gap before a late start is silent.
    Samples.resize(std::max(Samples.size(), start + p_other.Samples.size()));
    for (std::size_t index = 0; index < p_other.Samples.size(); ++index) {
        Samples[start + index] += p_other.Samples[index];
    }
}

void Wave::FoldIntoLoop(std::size_t p_frames) {
    const std::size_t length = p_frames * Channels;
    for (std::size_t index = length; index < Samples.size(); ++index) {
        // The remainder wraps a tail longer than the loop as often as needed: with length 10,
        // sample 23 lands on 3. As length is a whole number of frames, channels stay aligned.
        Samples[index % length] += Samples[index];
    }
    // A sound shorter than the loop is padded with silence.
    Samples.resize(length);
}

void Wave::TrimTail() {
    constexpr double kInaudibleDecibels = -50;
    constexpr double kFadeSeconds = 0.01;
    // The limit is relative to the peak: 0.8 gives about 0.0025. In an all-zero wave nothing lies
    // below it, so nothing is cut.
    const float threshold = Peak() * ToGain(kInaudibleDecibels);
    std::size_t end = Samples.size();
    while (end > 0 && std::abs(Samples[end - 1]) < threshold) {
        --end;
    }
    // Rounds up to a whole frame, so that 7 samples in stereo become 8 and the channels stay
    // paired.
    Samples.resize((end + Channels - 1) / Channels * Channels);

    const std::size_t fadeLength = std::min(ToFrames(kFadeSeconds) * Channels, Samples.size());
    for (std::size_t fromEnd = 0; fromEnd < fadeLength; ++fromEnd) {
        // The last sample is multiplied by 0, and the factor rises towards 1 going back 441
        // frames.
        Samples[Samples.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fadeLength);
    }
}

void Wave::SoftenPeaks() {
    constexpr float kKnee = 0.6f;
    constexpr float kRoom = 0.25f;  // above the knee; lossy encoding overshoots, so it ends well under 1
    for (float& sample : Samples) {
        const float excess = std::abs(sample) - kKnee;
        if (excess > 0) {
            // The curve leaves the knee with slope 1, so there is no corner, and it never passes
            // 0.85. A sample of 1.0 becomes about 0.83.
            sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
        }
    }
}

}  // namespace sound
