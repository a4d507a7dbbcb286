#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/Platform.h"

namespace velmora {

/// Registers every type of the engine and the game. Calling it again does nothing.
void RegisterEverything();

/// The folder of written content, then the folder of what the build makes from it. The program's own path is read at
/// the first call, which must come before the process enters a mount namespace of its own.
std::vector<std::filesystem::path> ContentRoots();

/// Runs the start-up hooks around loading the first scene. Needs an `engine::Application`.
void StartGame();

/// Loads the screen that says, in the system's language, that another copy of the game holds the data folder.
void OpenDataFolderInUseScreen();
/// Shows that screen in a window until the player quits, from a temporary folder: nothing in the data folder of
/// `p_settings` is read or written.
void ShowDataFolderInUse(engine::PlatformSettings p_settings);

}  // namespace velmora
