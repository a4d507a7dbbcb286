#include "engine/platform/Display.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

#ifdef __SANITIZE_ADDRESS__
/// The graphics driver stays loaded. Otherwise all that its globals point to would be reported as leaked at the exit.
extern "C" int dlclose(void* /*p_library*/) noexcept {
    return 0;
}

/// SDL talks to the desktop over D-Bus, and never shuts that library down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

/// That suppression is no news, and a player's one line of error must stay the only one.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// GCC 12's leak checker guesses where a loaded library's thread-local data lies, and crashes when it guesses wrong.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine {
namespace {

constexpr int kSamples = 4;
constexpr int kDepthBits = 24;
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr float kStandardDpi = 96.0f;

/// Without a desktop SDL falls back on a driver that shows nothing, which is no use to a player.
bool IsInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
           !Platform::Environment("SDL_VIDEODRIVER");
}

/// Wayland's library prints an error of its own when it has no folder to find the compositor in, before the game can
/// say anything. It could not connect then anyway, so it is left out of the drivers that SDL tries.
void LeaveOutWaylandWithoutItsFolder() {
    const std::optional<std::string> socket = Platform::Environment("WAYLAND_DISPLAY");
    const bool reachable = Platform::Environment("XDG_RUNTIME_DIR").has_value() || (socket && socket->starts_with('/'));
    if (reachable || Platform::Environment("SDL_VIDEODRIVER")) {
        return;
    }
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (driver != "wayland") {
            drivers += fmt::format("{}{}", drivers.empty() ? "" : ",", driver);
        }
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

/// Says which display was tried, so that a player on a remote or broken desktop sees what to mend.
std::string NoDisplayMessage() {
    std::vector<std::string> tried;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const std::optional<std::string> value = Platform::Environment(variable); value && !value->empty()) {
            tried.push_back(fmt::format("{} \"{}\"", variable, *value));
        }
    }
    constexpr std::string_view kAdvice = "Start the game from a graphical desktop";
    switch (tried.size()) {
        case 0:
            return fmt::format(
                "there is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set. {}.", kAdvice);
        case 1:
            return fmt::format(
                "there is no display to open a window on: {} does not answer. {}, or set it to one "
                "that runs.",
                tried.front(), kAdvice);
        default:
            return fmt::format(
                "there is no display to open a window on: neither {} nor {} answers. {}, or set one "
                "to a display that runs.",
                tried.front(), tried.back(), kAdvice);
    }
}

}  // namespace

struct Display::Video {
    ~Video() {
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Display::Display(const std::string& p_title) : m_video(std::make_unique<Video>()) {
    const PlatformSettings& settings = Platform::Settings();
    if (settings.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_APP_NAME, p_title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!settings.headless) {
        LeaveOutWaylandWithoutItsFolder();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (!settings.headless && IsInvisibleDriver())) {
        throw DisplayError(NoDisplayMessage());
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen && !settings.headless ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_video->window = SDL_CreateWindow(p_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                                       Screen::Height(), flags);
    m_video->context = m_video->window ? SDL_GL_CreateContext(m_video->window) : nullptr;
    if (!m_video->context) {
        throw DisplayError(fmt::format(
            "the game needs OpenGL ES 3.0, which this display does not offer ({}). Check the graphics drivers.",
            SDL_GetError()));
    }
    if (!settings.headless) {
        SDL_SetWindowMinimumSize(m_video->window, kSmallestWidth, kSmallestHeight);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        MeasureScreen();
    }
    m_renderer = std::make_unique<Renderer>(kSamples);
}

Display::~Display() = default;

void Display::SaveCaptures() {
    for (const std::filesystem::path& file : std::exchange(s_captures, {})) {
        try {
            std::filesystem::create_directories(file.parent_path());
            m_renderer->Capture(Screen::Width(), Screen::Height()).SavePng(file);
        } catch (const std::runtime_error& error) {
            LogWarning("the screen was not captured: {}", error.what());
        }
    }
}

void Display::Present() {
    SaveCaptures();
    m_renderer->Draw(Screen::Width(), Screen::Height());
    SDL_GL_SwapWindow(m_video->window);
}

void Display::MeasureScreen() {
    int width = 0;
    int height = 0;
    int widthInPoints = 0;
    SDL_GL_GetDrawableSize(m_video->window, &width, &height);
    SDL_GetWindowSize(m_video->window, &widthInPoints, nullptr);
    m_pixelsPerPoint = widthInPoints > 0 ? static_cast<float>(width) / static_cast<float>(widthInPoints) : 1.0f;
    LogInfo("The screen is {}x{} pixels", width, height);
    Screen::Resize(width, height);
    Screen::SetDpi(kStandardDpi * m_pixelsPerPoint);
}

bool Display::IsVisible() const {
    return (SDL_GetWindowFlags(m_video->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Display::ToggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(m_video->window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(m_video->window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
