#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {

class Camera;
class Texture;

struct Vertex2D {
    Vec2 Position;  // pixels from the bottom left of the painted area
    Vec2 Uv;        // (0, 0) is the texture's top left
    Color Tint;
};

/// Appends the triangles of a convex polygon of `p_corners` corners, numbered from `p_first`, so that each covers as
/// much of it as it can: a software rasteriser shades every block of pixels that a triangle touches, and the long
/// slivers of a fan touch many blocks for few pixels.
void AddConvexTriangles(std::uint32_t p_corners, std::uint32_t p_first, std::vector<std::uint32_t>& p_indices);

/// Collects alpha-blended 2D triangles of either winding, drawn in the order given. A run with the same texture is
/// one draw call: what a scissor cuts off is cut here, as the rasteriser's scissor would, so that it breaks no run.
class Painter {
public:
    struct Batch {
        const Texture* Image = nullptr;
        /// No pixel of it lets anything through, so it needs no blending.
        bool IsOpaque = true;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    /// Forgets what was painted.
    void Begin(Vec2 p_size);
    /// Of the painted area, in pixels.
    Vec2 Size() const { return m_size; }

    /// Null paints plain colour, which is much cheaper without a GPU. The texture must outlive the frame.
    void SetTexture(const Texture* p_texture) { m_texture = p_texture; }
    void SetScissor(const std::optional<Rect>& p_pixels) { m_scissor = p_pixels; }
    const std::optional<Rect>& Scissor() const { return m_scissor; }

    /// The indices count from the first of these vertices.
    void AddTriangles(std::span<const Vertex2D> p_vertices, std::span<const std::uint32_t> p_indices);
    /// A convex polygon, such as a quad.
    void AddFan(std::span<const Vertex2D> p_corners);
    /// Shows the whole texture upright.
    void AddRect(const Rect& p_pixels, const Color& p_tint);

    const std::vector<Vertex2D>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    /// Answers the index of the first of them.
    std::uint32_t Append(std::span<const Vertex2D> p_vertices, std::size_t p_indexCount);
    /// Adds what of a convex polygon lies within the scissor, as a fan.
    void AddClipped(std::span<const Vertex2D> p_corners);

    Vec2 m_size{0.0f};
    const Texture* m_texture = nullptr;
    std::optional<Rect> m_scissor;
    std::vector<Vertex2D> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Batch> m_batches;
    std::vector<Vertex2D> m_clipped;
    std::vector<Vertex2D> m_clipping;
};

/// Something flat that the renderer draws while it is shown, as a canvas is. Implement it on a `Tracked` class.
class Drawable2D {
public:
    struct Placement {
        /// With a camera it fills that camera's viewport at `PlaneDistance`: nearer models cover it and farther ones
        /// show through it. Without one it is an overlay, drawn over all cameras.
        Handle<Camera> Viewer;
        float PlaneDistance = 100.0f;
        /// Higher ones are drawn later.
        int Order = 0;
    };

    virtual ~Drawable2D() = default;

    virtual Placement GetPlacement() const = 0;
    /// Called only when a frame is really drawn.
    virtual void Paint(Painter& p_painter) = 0;

protected:
    /// Call these from `OnEnable` and `OnDisable`.
    void StartDrawing();
    void StopDrawing();
};

}  // namespace engine
