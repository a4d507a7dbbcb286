/*
 * Runs the one soak test that the command line names and turns its outcome into an exit code.
 * `Run` fills in missing numbers and calls the test, which reports failure by throwing; `main`
 * prints the exception, or the usage when the command is unknown.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "soak/DiskSoak.h"
#include "soak/KillSoak.h"
#include "soak/MonkeySoak.h"
#include "soak/fuzz/Fuzzer.h"

namespace velmora::soak {
namespace {

constexpr std::string_view kUsage =
    "usage: velmora-soak monkey [INPUTS] [SEED]          random inputs on every device (200000)\n"
    "       velmora-soak repeat LAUNCH                   one of the monkey's launches again\n"
    "       velmora-soak kills [COUNT] [SEED]            kill the game while it saves (1000)\n"
    "       velmora-soak disk [LEVELS]                   play on a full disk and in a read-only folder (16)\n"
    "       velmora-soak fuzz [SECONDS] [SEED] [READER]  damaged input for each reader (180)\n"
    "       velmora-soak replay FILE                     one such input again\n";

/// Answers false when the words are no command.
bool Run(const std::vector<std::string>& p_words) {
    // A missing word reads as an empty one, so no command has to check how many words there are.
    const auto word = [&](std::size_t p_place) { return p_place < p_words.size() ? p_words[p_place] : std::string(); };
    const auto number = [&](std::size_t p_place, int p_usual) {
        // Missing words give the usual number, while text and negative numbers both end up below
        // zero and are refused. Zero passes: "fuzz 0" tries each reader's fewest inputs, even in a
        // build without guidance.
        const int value = word(p_place).empty() ? p_usual : engine::ParseInt(word(p_place)).value_or(-1);
        return value >= 0 ? value : throw std::invalid_argument(fmt::format("\"{}\" is no count", word(p_place)));
    };
    const std::string command = word(0);
    if (command == "monkey") {
        RunMonkey(number(1, 200'000), number(2, 1));
    } else if (command == "repeat") {
        RepeatMonkeyLaunch(number(1, 0));
    } else if (command == "kills") {
        RunKills(number(1, 1000), number(2, 1));
    } else if (command == "disk") {
        RunDiskFaults(number(1, 16));
    } else if (command == "fuzz") {
        // Without a third word the name is empty, which stands for all readers.
        RunFuzzer(std::chrono::seconds(number(1, 180)), number(2, 1), word(3));
    } else if (command == "replay") {
        ReplayInput(word(1));
    } else {
        return false;
    }
    return true;
}

}  // namespace
}  // namespace velmora::soak

int main(int p_count, char** p_arguments) {
    try {
        // Skips the program's own name, so the command is word 0.
        if (velmora::soak::Run({p_arguments + 1, p_arguments + p_count})) {
            return EXIT_SUCCESS;
        }
        fmt::print(stderr, "{}", velmora::soak::kUsage);
        // Differs from `EXIT_FAILURE`, so a script can tell a mistyped command from a failed test.
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-soak: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
