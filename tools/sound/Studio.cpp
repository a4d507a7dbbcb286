/*
 * Hands sound work to command-line programs and reads the results back into memory. Each operation
 * writes its input into the scratch folder, runs one or more programs through Run, and loads the
 * output file before it returns. The file names are fixed, so each call overwrites the files of
 * earlier ones and two calls on one Studio must not overlap. The length of a score is read from
 * the MIDI file, because the rendered sound rings on past the last bar.
 */
#include "Studio.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sound {
namespace {

constexpr float kPeakBeforeEffects = 0.1f;  // SoX clips between effects, so leave them room

/// The chorus is off because its two sides are in opposite phase, so synthesisers would vanish on a single speaker.
constexpr const char* kFluidSynthOptions =
    "-niq -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.chorus.active=0 "
    "-o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.6 -o synth.reverb.width=0.9";

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& p_path) {
    std::ostringstream text;
    text << std::ifstream(p_path, std::ios::binary).rdbuf();
    return text.str();
}

/// Walks the events of a MIDI file as abc2midi writes it, without running status.
class MidiReader {
public:
    explicit MidiReader(std::string_view p_bytes) : m_bytes(p_bytes) {}

    /// The length of the longest track, in whole beats.
    double Seconds() {
        constexpr std::size_t kDivisionOffset = 12;
        m_position = kDivisionOffset;
        // The division is the last field of the header, so after these two bytes the position is
        // at the first track.
        const int ticksPerBeat = Fixed(2);
        int ticks = 0;
        while (m_position < m_bytes.size()) {
            ticks = std::max(ticks, ReadTrack());
        }
        // Rounding absorbs an end that lies a few ticks off the beat. With 480 ticks a beat, 7675
        // ticks become 16 beats, which last 8 seconds at 500000 microseconds each. One tempo is
        // applied to the whole length, so the file needs a tempo event and the last one read
        // counts.
        return std::round(static_cast<double>(ticks) / ticksPerBeat) * m_microsecondsPerBeat / 1e6;
    }

private:
    int ReadTrack() {
        constexpr int kMetaEvent = 0xFF;
        constexpr int kTempo = 0x51;
        m_position += std::strlen("MTrk");
        const int length = Fixed(4);
        const std::size_t end = m_position + length;
        int ticks = 0;
        while (m_position < end) {
            ticks += Variable();
            const int status = Fixed(1);
            if (status != kMetaEvent) {
                // The mask matches status bytes from 0xC0 to 0xDF. A wrong size here would make
                // the reader take data bytes for the next event.
                const bool hasOneDataByte = (status & 0xE0) == 0xC0;  // programme and channel pressure
                m_position += hasOneDataByte ? 1 : 2;
                continue;
            }
            const int type = Fixed(1);
            const int size = Variable();
            if (type == kTempo) {
                // The tempo is a big-endian number: 07 A1 20 gives 500000.
                m_microsecondsPerBeat = Fixed(size);
            } else {
                m_position += size;
            }
        }
        return ticks;
    }

    int Fixed(int p_byteCount) {
        int value = 0;
        for (int index = 0; index < p_byteCount; ++index) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed and
            // would spoil the higher bits. Reading past the end throws, because at() checks the
            // range.
            value = value << 8 | static_cast<unsigned char>(m_bytes.at(m_position++));
        }
        return value;
    }

    // Each byte holds seven bits, and a set top bit announces another: 83 60 gives 3 * 128 + 96 =
    // 480.
    int Variable() {
        int value = 0;
        int byte = 0;
        do {
            byte = Fixed(1);
            value = value << 7 | (byte & 0x7F);
        } while ((byte & 0x80) != 0);
        return value;
    }

    std::string_view m_bytes;
    std::size_t m_position = 0;
    int m_microsecondsPerBeat = 0;
};

}  // namespace

Studio::Studio(std::filesystem::path p_soundFont) : m_soundFont(std::move(p_soundFont)) {
    std::string folder = std::filesystem::temp_directory_path() / "velmora-sound-XXXXXX";
    // mkdtemp replaces the X's in place, so folder holds the real name afterwards.
    if (mkdtemp(folder.data()) == nullptr) {
        throw std::runtime_error(fmt::format("cannot create {}: {}", folder, std::strerror(errno)));
    }
    m_scratchFolder = folder;
}

Studio::~Studio() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_scratchFolder, ignored);
}

Performance Studio::Perform(const std::string& p_score) const {
    const std::string score = m_scratchFolder / "score.abc";
    const std::string midi = m_scratchFolder / "score.mid";
    const std::string wave = m_scratchFolder / "score.wav";
    // The temporary stream closes at the end of this statement, so the whole score is on disk
    // before abc2midi opens it.
    std::ofstream(score) << p_score;

    const std::string remarks = Run({"abc2midi", score, "-o", midi});
    // Run checks only the exit status, so the text is searched as well for complaints about the
    // score.
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw std::runtime_error(fmt::format("abc2midi objects:\n{}to the score:\n{}", remarks, p_score));
    }
    Run({"fluidsynth", "-F", wave, "-r", std::to_string(kSampleRate), m_soundFont, midi}, kFluidSynthOptions);
    // The reader only views the bytes, so it has to finish within this expression, while the
    // temporary string still exists.
    return {Wave::Read(wave), MidiReader(ReadFile(midi)).Seconds()};
}

Wave Studio::Synthesise(const std::string& p_arguments, int p_channels) const {
    const std::string output = m_scratchFolder / "output.wav";
    // With -R, SoX repeats its random numbers, so noise comes out the same on each run.
    Run({"sox", "-R", "-r", std::to_string(kSampleRate), "-c", std::to_string(p_channels), "-n", "-e", "float", output,
         "synth"},
        p_arguments);
    return Wave::Read(output);
}

Wave Studio::Apply(const std::string& p_effects, Wave p_wave) const {
    const std::string input = m_scratchFolder / "input.wav";
    const std::string output = m_scratchFolder / "output.wav";
    // A peak of 0.5 is scaled by 0.2. The original level is not restored, so callers set the
    // loudness afterwards.
    p_wave.Amplify(kPeakBeforeEffects / p_wave.Peak());
    p_wave.WriteExact(input);
    Run({"sox", "-R", input, output}, p_effects);
    return Wave::Read(output);
}

std::string Studio::Run(std::vector<std::string> p_command, const std::string& p_moreWords) const {
    // Words are split at whitespace and no shell is involved, so quotes have no effect. An
    // argument with spaces must go into p_command.
    std::istringstream words(p_moreWords);
    for (std::string word; words >> word;) {
        p_command.push_back(word);
    }
    // The pointers refer to the strings in p_command, so they are collected once no more words
    // will be added; growing the vector could move the strings.
    std::vector<char*> arguments;
    for (std::string& word : p_command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const std::filesystem::path log = m_scratchFolder / "log.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard output must be redirected first, because this copies its target to standard error.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error(
            fmt::format("cannot start {}: {}; ./run build installs it", p_command.front(), std::strerror(error)));
    }

    int status = 0;
    // Waiting also ensures that the log is complete. A status other than 0 covers both a failing
    // exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("'{}' failed:\n{}", fmt::join(p_command, " "), ReadFile(log)));
    }
    return ReadFile(log);
}

}  // namespace sound
