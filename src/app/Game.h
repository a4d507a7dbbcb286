#pragma once

#include <filesystem>
#include <vector>

namespace velmora {

/// Registers every type of the engine and the game. Calling it again does nothing.
void RegisterEverything();

/// The folder of written content, then the folder of what the build makes from it.
std::vector<std::filesystem::path> ContentRoots();

/// Runs the start-up hooks around loading the first scene. Needs an `engine::Application`.
void StartGame();

}  // namespace velmora
