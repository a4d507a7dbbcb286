#pragma once

#include <filesystem>

#include "Studio.h"

namespace sound {

/// Makes one Ogg file for each sound of a recipe file (see docs/sound.md).
void MakeEffects(const Studio& p_studio, const std::filesystem::path& p_recipes, const std::filesystem::path& p_folder);

/// Makes a looping Ogg file from a score, as loud as every other piece.
void MakeMusic(const Studio& p_studio, const std::filesystem::path& p_score, const std::filesystem::path& p_folder);

}  // namespace sound
