#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace velmora {

/// An option ("--seed") or a plain argument ("SCRIPT") that a tool takes beside the game's own.
struct ExtraOption {
    std::string name;
    std::string help;
    std::string* value = nullptr;
    bool required = false;
};

/// Reads the game's options into the settings, and applies `--verbose`. When it answers an exit code the program must
/// end with it: the help, the version or the usage has been printed.
std::optional<int> ReadOptions(int p_count, char** p_arguments, const std::string& p_description,
                               engine::PlatformSettings& p_settings, const std::vector<ExtraOption>& p_extras = {});

}  // namespace velmora
