#pragma once

#include <memory>

#include "engine/render/Pixels.h"

namespace engine {

class Registry;

/// Draws the cameras and overlays of all scenes with OpenGL ES 3. The context must be current for its whole life, and
/// the window needs a depth buffer but no multisampling of its own.
class Renderer {
public:
    /// `p_samples` smooths the edges of `Draw` on a GPU; a software rasteriser draws without.
    explicit Renderer(int p_samples);
    ~Renderer();

    /// The next frame first draws every mesh in the scenes, switched off or not, where it can't be seen. That builds
    /// the meshes and compiles the shaders, each of which would otherwise hold up the frame that first shows it.
    static void RehearseNextFrame();
    /// Whether a renderer is alive: what its first frame will need may then be made ahead of it.
    static bool Exists() { return s_alive > 0; }

    /// Draws one frame into the default framebuffer.
    void Draw(int p_width, int p_height);
    /// Draws one multisampled frame off screen.
    Pixels Capture(int p_width, int p_height);
    /// Waits until everything is drawn.
    void Finish();
    /// Covers the default framebuffer with one textured quad: the yardstick that frame times are compared with.
    void DrawYardstick(int p_width, int p_height);

    /// Of the last frame.
    int DrawCalls() const;
    int Triangles() const;
    bool IsSoftware() const;

private:
    class Frame;

    static inline int s_alive = 0;
    std::unique_ptr<Frame> m_frame;
};

/// Registers the components and assets of drawing and particles.
void RegisterRender(Registry& p_registry);

}  // namespace engine
