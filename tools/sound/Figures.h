#pragma once

#include <filesystem>
#include <string>

namespace sound {

/// Reads a score and spells out its includes, phrases and figures (see docs/sound.md), which leaves plain ABC.
std::string ExpandScore(const std::filesystem::path& p_path);

}  // namespace sound
