/*
 * Starts the game and turns whatever stops it into a message and an exit code. The settings are
 * passed on without being moved from, because the handlers need them again to open a window of
 * their own.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Display.h"
#include "engine/platform/MainLoop.h"

int main(int p_count, char** p_arguments) {
    engine::PlatformSettings settings;
    if (const std::optional<int> exitCode =
            velmora::ReadOptions(p_count, p_arguments, "Velmora, an arcade racing game", settings)) {
        return *exitCode;
    }
    try {
        velmora::RegisterEverything();
        engine::Application application(settings, velmora::ContentRoots());
        engine::Display display("Velmora");
        engine::Audio::SetMode(engine::AudioMode::Device);
        velmora::StartGame();
        engine::RunMainLoop(application, display);
        return EXIT_SUCCESS;
    } catch (const engine::DataFolderInUse& error) {
        // By now unwinding has destroyed the display and the application of the `try` block, so
        // the screen can make its own pair. The same holds for the next handler. Both still answer
        // failure once the player quits the screen.
        fmt::print(stderr, "velmora: {}\n", error.what());
        velmora::ShowDataFolderInUse(settings);
        return EXIT_FAILURE;
    } catch (const engine::ContentError& error) {
        fmt::print(stderr, "velmora: {}\n", velmora::DescribeUnreadableContent(error));
        velmora::ShowUnreadableContent(settings, error);
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
