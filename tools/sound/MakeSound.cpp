// velmora-sound turns a score or a file of recipes into the sound files that the game plays. The build runs it.

#include <fmt/format.h>

#include <filesystem>

#include "Recipes.h"

int main(int p_argumentCount, char** p_arguments) {
    if (p_argumentCount != 4) {
        fmt::print(stderr, "usage: velmora-sound SOUND_FONT SCORE.abc|RECIPES.recipes OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path source = p_arguments[2];
    const std::filesystem::path folder = p_arguments[3];
    try {
        std::filesystem::create_directories(folder);
        const sound::Studio studio(p_arguments[1]);
        if (source.extension() == ".abc") {
            sound::MakeMusic(studio, source, folder);
        } else {
            sound::MakeEffects(studio, source, folder);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: error: {}\n", source.string(), error.what());
        return 1;
    }
    return 0;
}
