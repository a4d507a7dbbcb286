/*
 * Runs readers on mutated inputs, each reader in a child process, so that a crash or a hang there
 * leaves the parent able to report it. `RunFuzzer` picks the readers and `FuzzReader` gives each a
 * temporary folder and a child, where a `ReaderRig` loops: mutate a kept input, write it to a
 * file, feed it, and keep it if it reached new branches. That file is what parent and child share,
 * and the parent copies it out after a finding. `ReplayInput` sends one file down the same `Feed`,
 * without the loop.
 */
#include "soak/fuzz/Fuzzer.h"

#include <algorithm>
#include <fstream>

#include "drive/TemporaryFolder.h"
#include "engine/platform/Files.h"
#include "soak/ChildProcess.h"
#include "soak/HeadlessGame.h"
#include "soak/fuzz/Coverage.h"
#include "soak/fuzz/Mutator.h"
#include "soak/fuzz/Readers.h"

namespace velmora::soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Granted anew before each input, so it limits a single input and not the whole run.
constexpr unsigned kSecondsPerInput = 120;
/// Longer ones are tried, but would slow everything down if they were bred from.
constexpr std::size_t kLongestKeptInput = 32 << 10;
/// The children of a refused input are nearly all refused too.
constexpr float kRefusedShare = 0.15f;

// The reference points into the static table of readers, so it stays valid after the call, and
// `RunFuzzer` can make a span of one from it.
const Reader& ReaderNamed(std::string_view p_name) {
    const auto reader = std::ranges::find(AllReaders(), p_name, &Reader::name);
    if (reader == AllReaders().end()) {
        throw std::invalid_argument(fmt::format("there is no reader called \"{}\"", p_name));
    }
    return *reader;
}

/// One reader in a game of its own.
class ReaderRig {
public:
    ReaderRig(const Reader& p_reader, const fs::path& p_folder)
        : m_reader(p_reader), m_game({.dataFolder = p_folder / "data"}, 1, OwnContentFolder(p_folder / "data")) {
        engine::SetConsoleLogLevel(engine::LogLevel::Error);
    }

    // The hits are cleared just before the read, so `FoundSomethingNew` has to be asked after this
    // call and before the next one. A logged error throws here even if the reader accepted the
    // input.
    bool Feed(const std::string& p_input) {
        ChildProcess::ExpectProgressWithin(kSecondsPerInput);
        Coverage::BeginInput();
        const bool accepted = m_reader.read(p_input, m_game);
        m_game.RequireNoErrors();
        return accepted;
    }

    /// Each input is first written to `p_lastInput`, where it outlives a crash.
    void Fuzz(std::chrono::seconds p_duration, engine::Random p_random, const fs::path& p_lastInput) {
        // Both lists start with the samples, so neither is empty when `any` takes the remainder by
        // its size. This needs at least one sample from the reader.
        std::vector<std::string> kept = m_reader.makeSamples(m_game);
        std::vector<std::string> keptRefused = kept;
        const auto any = [&]() -> const std::string& {
            const std::vector<std::string>& inputs = p_random.Value() < kRefusedShare ? keptRefused : kept;
            return inputs.at(p_random.Next() % inputs.size());
        };
        // Set after the samples are made, so a slow launch for them takes nothing from the fuzzing
        // time.
        const Clock::time_point end = Clock::now() + p_duration;
        int tried = 0;
        int accepted = 0;
        // Both limits must be reached: with 0 seconds the csv reader still gets its 500 inputs.
        for (; tried < m_reader.fewestInputs || Clock::now() < end; ++tried) {
            const std::string& donor = any();
            // The first round feeds the first sample undamaged. If that is refused, the check
            // below ends the run at once.
            const std::string input = tried == 0 ? kept.front() : Mutate(any(), donor, p_random);
            // The temporary stream closes at the end of this statement, so the whole input is in
            // the file before `Feed` can crash.
            std::ofstream(p_lastInput, std::ios::binary) << input;
            const bool isAccepted = Feed(input);
            accepted += isAccepted ? 1 : 0;
            if (accepted == 0) {
                throw Finding("its own sample is refused, so nothing behind the first check would be tried");
            }
            // `FoundSomethingNew` comes first because it also records the branches. Behind the
            // size check, those of a long input would be missing from the count.
            if (Coverage::FoundSomethingNew() && input.size() <= kLongestKeptInput) {
                (isAccepted ? kept : keptRefused).push_back(input);
            }
        }
        const std::string guidance =
            Coverage::kIsGuided ? fmt::format("{} branches", Coverage::BranchesSeen()) : std::string("unguided");
        fmt::print("{}: {} inputs, {} accepted, {}\n", m_reader.name, tried, accepted, guidance);
    }

private:
    const Reader& m_reader;
    HeadlessGame m_game;
};

void FuzzReader(const Reader& p_reader, std::chrono::seconds p_duration, std::uint64_t p_seed) {
    const drive::TemporaryFolder folder;
    const fs::path lastInput = folder.Path() / "input";
    try {
        // Coverage and game state change in the child alone, so each reader begins with no
        // branches seen.
        ChildProcess([&] {
            ReaderRig(p_reader, folder.Path()).Fuzz(p_duration, engine::Random(p_seed), lastInput);
        }).Finish();
    } catch (const Finding& finding) {
        // `ReplayInput` finds the reader by this name: "csv.finding" leads back to "csv". If the
        // child failed before its first input, there is no file to read and an empty one is saved.
        const fs::path saved = fs::absolute(fmt::format("{}.finding", p_reader.name));
        std::ofstream(saved, std::ios::binary) << engine::ReadFile(lastInput).value_or("");
        throw Finding(fmt::format("{} (to repeat it: velmora-soak replay {})", finding.what(), saved.string()));
    }
}

}  // namespace

void RunFuzzer(std::chrono::seconds p_duration, std::uint64_t p_seed, std::string_view p_readerName) {
    // The fewest inputs of each reader, which the tests try, are worth trying blind; minutes of them are not.
    if (!Coverage::kIsGuided && p_duration.count() > 0) {
        throw std::invalid_argument(
            "this build does not see which branches the readers take, so it would fuzz blindly; the sanitizer "
            "build does (cmake --preset sanitize, then build-sanitize/velmora-soak), and ./run soak fuzz uses it");
    }
    // The duration is for each reader: 180 seconds for all eight take 24 minutes. The first
    // finding leaves the loop, so the readers after it are not tried.
    for (const Reader& reader : p_readerName.empty() ? AllReaders() : std::span(&ReaderNamed(p_readerName), 1)) {
        FuzzReader(reader, p_duration, p_seed);
    }
}

void ReplayInput(const fs::path& p_file) {
    const std::string name = p_file.filename();
    const Reader& reader = ReaderNamed(name.substr(0, name.find('.')));
    const std::optional<std::string> input = engine::ReadFile(p_file);
    if (!input) {
        throw std::invalid_argument(fmt::format("{} can't be read", p_file.string()));
    }
    const drive::TemporaryFolder folder;
    ChildProcess([&] {
        fmt::print("{}\n", ReaderRig(reader, folder.Path()).Feed(*input) ? "accepted" : "refused");
    }).Finish();
}

}  // namespace velmora::soak
