#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/platform/Platform.h"

namespace velmora {

/// Registers every type of the engine and the game. Calling it again does nothing.
void RegisterEverything();

/// The folder of written content, then the folder of what the build makes from it. The program's own path is read at
/// the first call, which must come before the process enters a mount namespace of its own.
std::vector<std::filesystem::path> ContentRoots();

/// Runs the start-up hooks around loading the first scene. Needs an `engine::Application`. Throws a `ContentError`,
/// before anything of the player's is read, when a file that progress is measured against can't be read.
void StartGame();

/// Loads the screen that says, in the system's language, that another copy of the game holds the data folder.
void OpenDataFolderInUseScreen();
/// Shows that screen in a window until the player quits, from a temporary folder: nothing in the data folder of
/// `p_settings` is read or written.
void ShowDataFolderInUse(engine::PlatformSettings p_settings);

inline constexpr std::string_view kUnreadableContentAdvice =
    "Reinstall the game, or undo the change made to that file.";
/// Names the file and line, and says what to do.
std::string DescribeUnreadableContent(const engine::ContentError& p_error);
/// Loads the screen that says so instead of starting, in English: the texts may be what can't be read.
void OpenUnreadableContentScreen(const engine::ContentError& p_error);
/// Shows that screen in a window until the player quits, as `ShowDataFolderInUse` does.
void ShowUnreadableContent(engine::PlatformSettings p_settings, const engine::ContentError& p_error);

}  // namespace velmora
