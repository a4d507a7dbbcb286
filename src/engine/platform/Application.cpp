#include "engine/platform/Application.h"

#include "engine/assets/Assets.h"
#include "engine/contacts/Contacts.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneLoading.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

Application::Application(PlatformSettings p_settings, std::vector<std::filesystem::path> p_contentRoots) {
    Platform::Configure(std::move(p_settings));
    Assets::SetRoots(std::move(p_contentRoots));
    Preferences::Forget();
}

Application::~Application() {
    SetFocused(false);
    World::NotifyQuit();
    DestroyAllScenes();
    Scheduler::StopEverything();
    Http::Shutdown();
    Preferences::Save();
    Assets::SetRoots({});
}

void Application::Step() {
    Time::Advance();
    FinishNextSceneRequest();
    InputFeed::BeginStep();
    Http::Poll();

    World::RunUpdates();
    Scheduler::RunAfterUpdate();
    World::RunAnimations();
    World::RunLateUpdates();
    Contacts::Step();
    Scheduler::RunEndOfFrame();
    World::EndStep();
}

void Application::SetFocused(bool p_focused) {
    if (std::exchange(m_focused, p_focused) == p_focused) {
        return;
    }
    World::NotifyFocus(p_focused);
    World::NotifyPause(!p_focused);
    if (!p_focused) {
        InputFeed::ReleaseAll();
        Preferences::Save();
    }
}

}  // namespace engine
