#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Platform.h"

namespace engine {

class PointerRouter;

/// The engine from start to shutdown, without a window: there is one at a time, and it is stepped from outside.
class Application {
public:
    /// The program's types must be registered already. Throws `DataFolderInUse` when another copy of the game runs with
    /// the same data folder, before anything in it is read or written.
    Application(PlatformSettings p_settings, std::vector<std::filesystem::path> p_contentRoots);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Raises the pause and quit notices, destroys every scene and saves the preferences.
    ~Application();

    /// Advances the game by 1/60 s.
    void Step();
    /// Losing the focus is going to the background: the focus notice, then the pause notice. Steps go on.
    void SetFocused(bool p_focused);

private:
    std::unique_ptr<DataFolderLock> m_lock;
    std::unique_ptr<PointerRouter> m_pointers;
    bool m_focused = true;
};

}  // namespace engine
