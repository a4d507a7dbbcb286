#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {

/// What the game is played on. All three report themselves as Android; `Pc` is a PC that runs Android games.
enum class Device { Pc, Phone, Tv };

/// What a program tells the engine about the machine and the player's choices on the command line.
struct PlatformSettings {
    Device device = Device::Pc;
    /// Empty: the XDG data folder.
    std::filesystem::path dataFolder;
    /// Empty: "cloud" inside the data folder.
    std::filesystem::path cloudFolder;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// No window: a drive script, a test or a check.
    bool headless = false;
};

/// The machine and the running program.
class Platform {
public:
    static void Configure(PlatformSettings p_settings);
    static const PlatformSettings& Settings();

    static Device GetDevice() { return Settings().device; }
    static bool IsHeadless() { return Settings().headless; }
    static const std::filesystem::path& DataFolder() { return Settings().dataFolder; }
    static const std::filesystem::path& CloudFolder() { return Settings().cloudFolder; }

    /// The game's version, "1.0.0".
    static std::string_view Version();
    static std::string DeviceModel();
    /// The player's language as the system names it, "pt_BR"; "en" when it names none, and when headless.
    static std::string SystemLocale();
    static std::optional<std::string> Environment(const char* p_name);

    /// Hands an http or https address to the system's browser, never through a shell. Anything else is refused with a
    /// warning. When headless, only `onLinkOpened` is raised.
    static bool OpenLink(const std::string& p_address);
    static inline Event<const std::string&> onLinkOpened;

    /// Gives the memory that has been freed back to the system, where the allocator would keep it for later: after a
    /// load has let go of what the scenes before it held.
    static void ReturnFreedMemory();

    /// The program ends after this step.
    static void RequestQuit() { s_quitRequested = true; }
    static void CancelQuit() { s_quitRequested = false; }
    static bool IsQuitRequested() { return s_quitRequested; }

    /// Limits how often frames are drawn; the game's speed does not change. 0 or less: the display's rate.
    static void SetTargetFrameRate(int p_rate) { s_targetFrameRate = p_rate; }
    static int TargetFrameRate() { return s_targetFrameRate; }

private:
    static inline bool s_quitRequested = false;
    static inline int s_targetFrameRate = -1;
};

/// What is drawn to, in pixels.
class Screen {
public:
    static int Width() { return s_width; }
    static int Height() { return s_height; }
    static float Aspect() { return static_cast<float>(s_width) / static_cast<float>(s_height); }
    static float Dpi() { return s_dpi; }

    /// For the window and for tests. Sizes below 1 count as 1.
    static void Resize(int p_width, int p_height);
    static void SetDpi(float p_dpi) { s_dpi = p_dpi; }

private:
    static inline int s_width = 1280;
    static inline int s_height = 720;
    static inline float s_dpi = 96.0f;
};

}  // namespace engine
