#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace velmora::soak {

/// Feeds damaged inputs to the named reader, or to each in turn, for that long. At the first crash, hang, exception or
/// logged error it writes the input to READER.finding in the working folder, and throws a `Finding`.
void RunFuzzer(std::chrono::seconds p_duration, std::uint64_t p_seed, std::string_view p_readerName);

/// Feeds one file to the reader whose name it has before its first dot.
void ReplayInput(const std::filesystem::path& p_file);

}  // namespace velmora::soak
