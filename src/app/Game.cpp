#include "app/Game.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

#include "audio/Register.h"
#include "campaigns/Register.h"
#include "core/Register.h"
#include "engine/Register.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Registry.h"
#include "framework/Register.h"
#include "framework/events/EventProxy.h"
#include "menus/Register.h"
#include "progression/Register.h"
#include "progression/localization/TextLocalization.h"
#include "race/Register.h"
#include "race/input/GamepadListener.h"
#include "road/Register.h"
#include "services/Register.h"
#include "ui/Register.h"

namespace velmora {

void RegisterEverything() {
    static bool registered = false;
    if (std::exchange(registered, true)) {
        return;
    }
    engine::Registry& registry = engine::Registry::Instance();
    engine::RegisterEngine(registry);
    Fenwold::RegisterFramework(registry);
    RegisterCore(registry);
    RegisterProgression(registry);
    RegisterRoad(registry);
    RegisterRace(registry);
    RegisterAudio(registry);
    RegisterUI(registry);
    RegisterMenus(registry);
    RegisterCampaigns(registry);
    RegisterServices(registry);
}

std::vector<std::filesystem::path> ContentRoots() {
    // Read once: a process that has since moved into a mount namespace of its own may be told another path.
    static const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {(programFolder / VELMORA_CONTENT_FROM_BUILD).lexically_normal(), programFolder / "content"};
}

void StartGame() {
    Fenwold::Util::EventProxy::InitializeInstance();
    engine::Scenes::LoadNow("title");
    GamepadListener::Create();
}

void OpenDataFolderInUseScreen() {
    TextLocalization::Init();
    TextLocalization::SelectLanguage(TextLocalization::LanguageOfLocale(engine::Platform::SystemLocale()));
    engine::Scenes::LoadNow("already_running");
}

void ShowDataFolderInUse(engine::PlatformSettings p_settings) {
    // A folder of its own, so that the other copy's is neither read nor written.
    const std::filesystem::path scratch = engine::MakeTemporaryFolder();
    p_settings.dataFolder = scratch;
    p_settings.cloudFolder = scratch / "cloud";
    try {
        engine::Application application(std::move(p_settings), ContentRoots());
        engine::Display display("Velmora");
        OpenDataFolderInUseScreen();
        engine::RunMainLoop(application, display);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora: that can't be shown in a window: {}\n", error.what());
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

}  // namespace velmora
