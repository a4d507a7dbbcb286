#include "app/Game.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

#include "audio/Register.h"
#include "campaigns/Register.h"
#include "core/Register.h"
#include "engine/Register.h"
#include "engine/assets/Assets.h"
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
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {(programFolder / VELMORA_CONTENT_FROM_BUILD).lexically_normal(), programFolder / "content"};
}

void StartGame() {
    Fenwold::Util::EventProxy::InitializeInstance();
    engine::Scenes::LoadNow("title");
    GamepadListener::Create();
}

void ReportDataFolderInUse(const engine::DataFolderInUse& p_error) {
    fmt::print(stderr, "velmora: {}\n", p_error.what());
    if (engine::Platform::IsHeadless()) {
        return;
    }
    engine::Assets::SetRoots(ContentRoots());
    TextLocalization::Init();
    TextLocalization::SelectLanguage(TextLocalization::LanguageOfLocale(engine::Platform::SystemLocale()));
    engine::Platform::ShowAlert("Velmora", TextLocalization::Localize("saves_already_running"));
}

}  // namespace velmora
