#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Wave.h"

namespace sound {

/// A played score.
struct Performance {
    Wave Sound;          ///< rings on beyond the last bar
    double Seconds = 0;  ///< from the first bar line to the last
};

/// Runs abc2midi, FluidSynth and SoX in a scratch folder of its own.
class Studio {
public:
    explicit Studio(std::filesystem::path p_soundFont);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    /// Plays plain ABC in one tempo. A bar or a voice of the wrong length is an error.
    Performance Perform(const std::string& p_score) const;
    /// Runs SoX's "synth" with these arguments.
    Wave Synthesise(const std::string& p_arguments, int p_channels) const;
    /// Runs a chain of SoX effects. The level of the result is arbitrary.
    Wave Apply(const std::string& p_effects, Wave p_wave) const;

private:
    std::string Run(std::vector<std::string> p_command, const std::string& p_moreWords = {}) const;

    std::filesystem::path m_scratchFolder;
    std::filesystem::path m_soundFont;
};

}  // namespace sound
