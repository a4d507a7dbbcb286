/*
 * Brings the engine's services up, runs them one step at a time and takes them down again. Within
 * a step, input, network answers and pointer events come before the updates, and contacts follow
 * the late updates.
 */
#include "engine/platform/Application.h"

#include <malloc.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/contacts/Contacts.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneLoading.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Left to itself, glibc soon takes pictures from the heap too, and the holes that they leave there never go back to
/// the system.
void KeepLargeBlocksOutOfTheHeap() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    ::mallopt(M_MMAP_THRESHOLD, 2 * kMegabyte);
    ::mallopt(M_TRIM_THRESHOLD, 8 * kMegabyte);  // more than a frame takes and frees again
#endif
}

}  // namespace

// The lock needs the folder that `Configure` sets, and must be held before preferences are
// touched.
Application::Application(PlatformSettings p_settings, std::vector<std::filesystem::path> p_contentRoots)
    : m_pointers(std::make_unique<PointerRouter>()) {
    KeepLargeBlocksOutOfTheHeap();
    Platform::Configure(std::move(p_settings));
    m_lock = std::make_unique<DataFolderLock>(Platform::DataFolder());
    Assets::SetRoots(std::move(p_contentRoots));
    Preferences::Forget();
}

// Saving comes after the scenes are gone, so preferences set during their teardown are kept. The
// lock is a member and is released only after this body, so the save still happens under it.
Application::~Application() {
    SetFocused(false);
    World::NotifyQuit();
    DestroyAllScenes();
    Scheduler::StopEverything();
    Audio::SetMode(AudioMode::Silent);
    Http::Shutdown();
    Preferences::Save();
    Assets::SetRoots({});
}

void Application::Step() {
    Time::Advance();
    FinishNextSceneRequest();
    InputFeed::BeginStep();
    Http::Poll();
    try {
        m_pointers->Route();
    } catch (const std::exception& error) {
        LogError("a pointer's listener: {}", error.what());
    }

    World::RunUpdates();
    Scheduler::RunAfterUpdate();
    World::RunAnimations();
    World::RunLateUpdates();
    Contacts::Step();
    Scheduler::RunEndOfFrame();
    World::EndStep();
    Audio::Step();
}

// Repeating the current state does nothing, so quitting from the background raises no second pause
// notice. The save follows the notices to include what their listeners change.
void Application::SetFocused(bool p_focused) {
    if (std::exchange(m_focused, p_focused) == p_focused) {
        return;
    }
    World::NotifyFocus(p_focused);
    World::NotifyPause(!p_focused);
    if (!p_focused) {
        InputFeed::ReleaseAll();
        m_pointers->CancelClicks();
        Preferences::Save();
    }
}

}  // namespace engine
