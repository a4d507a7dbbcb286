#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/DataFolderLock.h"

namespace velmora {

/// Registers every type of the engine and the game. Calling it again does nothing.
void RegisterEverything();

/// The folder of written content, then the folder of what the build makes from it.
std::vector<std::filesystem::path> ContentRoots();

/// Runs the start-up hooks around loading the first scene. Needs an `engine::Application`.
void StartGame();

/// Says on standard error, and on screen in the system's language, that another copy of the game holds the data
/// folder. Nothing in that folder is read or written.
void ReportDataFolderInUse(const engine::DataFolderInUse& p_error);

}  // namespace velmora
