#include "app/Game.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

#include "audio/Register.h"
#include "campaigns/Register.h"
#include "core/Register.h"
#include "engine/Register.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/recipes/MeshKit.h"
#include "engine/scene/Registry.h"
#include "framework/Register.h"
#include "framework/events/EventProxy.h"
#include "menus/Register.h"
#include "progression/Register.h"
#include "progression/items/GameItemContainer.h"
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

namespace {

/// What the player's progress is measured against. Read before the profile, so that a file of it that can't be read
/// stops the start instead of hiding the tour: measured without it, the profile would be saved with its tokens gone.
void ReadProgressContent() {
    for (const std::string_view container :
         {"GameItemContainer", "LumbraeItemContainer", "QuellinDLCItemContainer", "MarvekItemContainer"}) {
        engine::Assets::Load<GameItemContainer>(container);
    }
}

/// Runs a screen in a window until the player quits, from a temporary folder: nothing in the data folder of
/// `p_settings` is read or written.
void ShowInstead(engine::PlatformSettings p_settings, const std::function<void()>& p_openScreen) {
    const std::filesystem::path scratch = engine::MakeTemporaryFolder();
    p_settings.dataFolder = scratch;
    p_settings.cloudFolder = scratch / "cloud";
    try {
        engine::Application application(std::move(p_settings), ContentRoots());
        engine::Display display("Velmora");
        p_openScreen();
        engine::RunMainLoop(application, display);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora: that can't be shown in a window: {}\n", error.what());
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

void SetWords(std::string_view p_object, std::string_view p_words) {
    if (const engine::Handle<engine::Object> object = engine::FindObject(p_object)) {
        if (const engine::Handle<engine::Text> text = object->GetInChildren<engine::Text>()) {
            text->SetText(p_words);
        }
    }
}

}  // namespace

void StartGame() {
    ReadProgressContent();
    Fenwold::Util::EventProxy::InitializeInstance();
    engine::Scenes::LoadNow("title");
    // While the menus show, for the race that follows them. Where nothing is drawn, the game may be forked, and no
    // thread may outlive the call.
    if (engine::Renderer::Exists()) {
        engine::ReadTemplatesAhead();
        engine::Assets::ReadAhead(engine::MeshKit::kKind);
    }
    GamepadListener::Create();
}

void OpenDataFolderInUseScreen() {
    TextLocalization::Init();
    TextLocalization::SelectLanguage(TextLocalization::LanguageOfLocale(engine::Platform::SystemLocale()));
    engine::Scenes::LoadNow("already_running");
}

void ShowDataFolderInUse(engine::PlatformSettings p_settings) {
    // A folder of its own, so that the other copy's is neither read nor written.
    ShowInstead(std::move(p_settings), OpenDataFolderInUseScreen);
}

std::string DescribeUnreadableContent(const engine::ContentError& p_error) {
    const engine::Location& where = p_error.Where();
    const std::string place = where.line > 0 ? fmt::format("{}, line {}:\n", where.file, where.line)
                                             : fmt::format("{}:\n", where.file.empty() ? "?" : where.file);
    return fmt::format("One of the game's own files can't be read, in\n{}{}.\n{}", place, p_error.Message(),
                       kUnreadableContentAdvice);
}

void OpenUnreadableContentScreen(const engine::ContentError& p_error) {
    engine::Scenes::LoadNow("unreadable_content");
    SetWords("card/band/title", "Velmora can't start");
    SetWords("card/description", DescribeUnreadableContent(p_error));
    SetWords("quit_button", "Quit");
}

void ShowUnreadableContent(engine::PlatformSettings p_settings, const engine::ContentError& p_error) {
    ShowInstead(std::move(p_settings), [&] { OpenUnreadableContentScreen(p_error); });
}

}  // namespace velmora
