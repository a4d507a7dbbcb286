#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace sound {

constexpr int kSampleRate = 44100;

std::size_t ToFrames(double p_seconds);
float ToGain(double p_decibels);

/// A stretch of sound in memory, with interleaved channels.
struct Wave {
    int Channels = 1;
    std::vector<float> Samples;

    static Wave Read(const std::filesystem::path& p_path);
    /// Writes Ogg Vorbis.
    void Write(const std::filesystem::path& p_path) const;
    /// Writes unquantised samples, for another program to work on.
    void WriteExact(const std::filesystem::path& p_path) const;

    std::size_t Frames() const { return Samples.size() / Channels; }
    float Peak() const;
    /// Loudness in LUFS over the whole length.
    double MeanLoudness() const;
    /// Loudness in LUFS of the loudest 400 ms, which is how a short sound is heard.
    double PeakLoudness() const;

    Wave WithChannels(int p_channels) const;
    void Amplify(float p_gain);
    /// Adds a wave of the same channel count, growing to hold it.
    void Mix(const Wave& p_other, std::size_t p_startFrame);
    /// Cuts to a length and adds what rang on beyond it to the start, so that the result loops without a seam.
    void FoldIntoLoop(std::size_t p_frames);
    /// Drops the inaudible end and fades what is left to zero.
    void TrimTail();
    /// Rounds off the few peaks that come near full scale.
    void SoftenPeaks();
};

}  // namespace sound
