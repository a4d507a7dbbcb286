/*
 * Builds the command line with CLI11 and copies what it reads into the platform settings. Each
 * option has a callback that runs while `ReadOptions` parses and writes its value straight into
 * the settings or a caller's string. A callback refuses a value by throwing
 * `CLI::ValidationError`, which takes the same way out as the library's own parse errors, the help
 * and the version: one catch prints the text and picks the exit code.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace velmora {
namespace {

// Stands for every way the arguments can be wrong, in place of the library's separate codes.
constexpr int kUsageExitCode = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// Text that isn't a number becomes 0, which falls below the smallest side, so one range check
// covers both mistakes: "1280xabc" gives 1280 and 0 and is refused.
void ReadSize(const std::string& p_text, engine::PlatformSettings& p_settings) {
    const std::vector<std::string> sides = engine::Split(p_text, 'x');
    p_settings.width = engine::ParseInt(sides.front()).value_or(0);
    p_settings.height = engine::ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(p_settings.width, p_settings.height);
    // The count has to be tested too: "800" has one part, which is both front and back, and would
    // otherwise pass as 800x800.
    if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected a size such as 1280x720, from {} to {} a side",
                                                         kSmallestSide, kLargestSide));
    }
}

}  // namespace

std::optional<int> ReadOptions(int p_count, char** p_arguments, const std::string& p_description,
                               engine::PlatformSettings& p_settings, const std::vector<ExtraOption>& p_extras) {
    CLI::App program(p_description);
    const auto addOption = [&](const std::string& p_name, const std::string& p_type, const std::string& p_help,
                               const std::function<void(const std::string&)>& p_take) {
        return program.add_option_function<std::string>(p_name, p_take, p_help)->type_name(p_type);
    };
    addOption("--data-dir", "DIR", "Where saves are kept (default: ~/.local/share/velmora)",
              [&](const std::string& p_value) { p_settings.dataFolder = p_value; });
    addOption("--cloud-dir", "DIR", "Where the shared saved-game slot is kept (default: in the data folder)",
              [&](const std::string& p_value) { p_settings.cloudFolder = p_value; });
    addOption("--device", "pc|phone|tv", "What to play on (default: pc)", [&](const std::string& p_value) {
        const std::optional<engine::Device> device = engine::ParseEnum<engine::Device>(p_value);
        if (!device) {
            throw CLI::ValidationError("--device", "expected pc, phone or tv");
        }
        p_settings.device = *device;
    });
    addOption("--size", "WxH", "The window's size (default: 1280x720)",
              [&](const std::string& p_value) { ReadSize(p_value, p_settings); });
    program.add_flag_callback(
        "--fullscreen", [&] { p_settings.fullscreen = true; }, "Fill the screen (F11 switches)");
    program.add_flag_callback(
        "--verbose", [] { engine::SetConsoleLogLevel(engine::LogLevel::Info); }, "Log everything");
    program.set_version_flag("--version", fmt::format("Velmora {}", engine::Platform::Version()));
    // The callback keeps a reference to the element of `p_extras`, which is good only because
    // parsing ends within this call. An extra that isn't given leaves its string as the caller set
    // it.
    for (const ExtraOption& extra : p_extras) {
        addOption(extra.name, "", extra.help, [&extra](const std::string& p_value) {
            *extra.value = p_value;
        })->required(extra.required);
    }

    program.failure_message(CLI::FailureMessage::help);
    try {
        program.parse(p_count, p_arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Asking for the help or the version also arrives here as an exception, and `exit` answers
        // 0 for those.
        return program.exit(error) == 0 ? 0 : kUsageExitCode;
    }
}

}  // namespace velmora
