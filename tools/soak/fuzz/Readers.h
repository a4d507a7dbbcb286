#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::soak {

class HeadlessGame;

/// Something that reads text from outside the program.
struct Reader {
    std::string_view name;
    /// Well-formed inputs to start from.
    std::vector<std::string> (*makeSamples)(HeadlessGame& p_game);
    /// Answers whether the input was accepted. It may refuse anything, but only in its documented way: any exception
    /// or logged error is a finding. The game has not been launched.
    bool (*read)(const std::string& p_input, HeadlessGame& p_game);
    /// How many inputs the shortest run tries.
    int fewestInputs;
};

std::span<const Reader> AllReaders();

/// Where a reader may put content files, which hide the game's.
std::filesystem::path OwnContentFolder(const std::filesystem::path& p_dataFolder);

}  // namespace velmora::soak
