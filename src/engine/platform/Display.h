#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Renderer;

/// There is no display, or it can't do OpenGL ES 3. The text is meant for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The window, its drawing context and the renderer, as the platform's settings ask. When they say headless, the
/// window exists only in memory.
class Display {
public:
    /// Throws a `DisplayError`.
    explicit Display(const std::string& p_title);
    ~Display();

    Renderer& GetRenderer() { return *m_renderer; }
    /// Draws a frame and shows it, which waits for the display.
    void Present();
    /// Saves the next frame that is presented as a PNG file. A failure is logged as a warning.
    static void RequestCapture(std::filesystem::path p_file) { s_captures.push_back(std::move(p_file)); }
    /// Serves those requests. `Present` does so by itself.
    void SaveCaptures();

    /// Passes the window's size in pixels and its density on to `Screen`.
    void MeasureScreen();
    /// Pixels for each of the units in which the system measures windows and the mouse.
    float PixelsPerPoint() const { return m_pixelsPerPoint; }
    bool IsVisible() const;
    void ToggleFullscreen();

private:
    struct Video;

    static inline std::vector<std::filesystem::path> s_captures;

    std::unique_ptr<Video> m_video;
    std::unique_ptr<Renderer> m_renderer;
    float m_pixelsPerPoint = 1.0f;
};

}  // namespace engine
