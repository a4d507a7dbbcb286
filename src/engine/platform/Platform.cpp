/*
 * Holds the one set of settings that the rest of the engine reads, and answers questions about the
 * system from its environment. Until Configure has run, the folders are empty paths, as their
 * defaults are only filled in there.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/net/Http.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

PlatformSettings g_settings;

// A relative XDG_DATA_HOME is ignored like a missing one. With HOME as /home/player, the result is
// /home/player/.local/share/velmora.
fs::path DefaultDataFolder() {
    const fs::path dataHome = Platform::Environment("XDG_DATA_HOME").value_or("");
    const fs::path home = Platform::Environment("HOME").value_or(".");
    return (dataHome.is_absolute() ? dataHome : home / ".local" / "share") / "velmora";
}

}  // namespace

void Platform::Configure(PlatformSettings p_settings) {
    g_settings = std::move(p_settings);
    if (g_settings.dataFolder.empty()) {
        g_settings.dataFolder = DefaultDataFolder();
    }
    // This must follow the data folder's default, since it builds on it.
    if (g_settings.cloudFolder.empty()) {
        g_settings.cloudFolder = g_settings.dataFolder / "cloud";
    }
    Screen::Resize(g_settings.width, g_settings.height);
    // A quit request left from an earlier run would end the main loop before its first pass.
    CancelQuit();
}

const PlatformSettings& Platform::Settings() {
    return g_settings;
}

std::string_view Platform::Version() {
    return VELMORA_VERSION;
}

std::string Platform::DeviceModel() {
    utsname system{};
    ::uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

std::string Platform::SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(variable).value_or("");
        // "pt_BR.UTF-8" becomes "pt_BR", and "C.UTF-8" becomes "C", which counts as English. A
        // variable that is set but empty passes the turn to the next.
        const std::string locale = value.substr(0, value.find_first_of(".@"));
        if (!IsHeadless() && !locale.empty()) {
            return locale == "C" || locale == "POSIX" ? "en" : locale;
        }
    }
    return "en";
}

std::optional<std::string> Platform::Environment(const char* p_name) {
    const char* value = std::getenv(p_name);
    // An unset variable stays distinct from an empty one, and no string is ever built from a null
    // pointer.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool Platform::OpenLink(const std::string& p_address) {
    if (!Http::IsWebAddress(p_address)) {
        LogWarning("only http and https links are opened, not \"{}\"", p_address);
        return false;
    }
    if (!IsHeadless() && SDL_OpenURL(p_address.c_str()) != 0) {
        LogWarning("{} can't be opened: {}", p_address, SDL_GetError());
        return false;
    }
    // Listeners hear only of links that passed the check and did not fail to open.
    onLinkOpened.Raise(p_address);
    return true;
}

void Platform::ReturnFreedMemory() {
    // The C library gives back only what lies at the top of its heap by itself; this also gives back the pages in
    // the middle that are wholly free, as a race's meshes and objects leave them.
    ::malloc_trim(0);
}

void Screen::Resize(int p_width, int p_height) {
    // The minimum also keeps Aspect from dividing by zero.
    s_width = std::max(1, p_width);
    s_height = std::max(1, p_height);
}

}  // namespace engine
