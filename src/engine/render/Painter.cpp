/*
 * Gathers 2D shapes into one vertex list and one index list, divided into batches that each use a
 * single texture. Rectangles and convex polygons go through AddFan and indexed meshes through
 * AddTriangles; whatever crosses the scissor takes a detour through AddClipped. Each path calls
 * Append, which opens or extends a batch, and then writes exactly the number of indices it
 * announced. Begin must come first in each round, as it sets the size and discards the previous
 * shapes.
 */
#include "engine/render/Painter.h"

#include <array>
#include <tuple>

#include "engine/render/Roster.h"

namespace engine {

namespace {

/// Fills the part of the polygon between the chord from corner `p_from` to `p_to` and the corners between them.
void AddCap(std::uint32_t p_from, std::uint32_t p_to, std::uint32_t p_first, std::vector<std::uint32_t>& p_indices) {
    // Neighbouring corners leave nothing between chord and outline, which ends the recursion. From
    // 0 to 4 the triangles are (0, 2, 4), (0, 1, 2) and (2, 3, 4), always one fewer than the steps
    // between the ends.
    if (p_to - p_from < 2) {
        return;
    }
    const std::uint32_t middle = p_from + (p_to - p_from) / 2;
    p_indices.insert(p_indices.end(), {p_first + p_from, p_first + middle, p_first + p_to});
    AddCap(p_from, middle, p_first, p_indices);
    AddCap(middle, p_to, p_first, p_indices);
}

}  // namespace

void AddConvexTriangles(std::uint32_t p_corners, std::uint32_t p_first, std::vector<std::uint32_t>& p_indices) {
    if (p_corners < 3) {
        return;
    }
    // The largest triangle between three corners a third of the way round from each other, then ever smaller ones
    // in the caps that it leaves.
    const std::uint32_t second = p_corners / 3;
    // Eight corners give second 2 and third 5, so the first triangle is (0, 2, 5) and the caps add
    // 1, 2 and 2 more. The total is the corner count less 2, which callers rely on when they
    // announce their indices to Append.
    const std::uint32_t third = p_corners - (p_corners - second) / 2;
    p_indices.insert(p_indices.end(), {p_first, p_first + second, p_first + third});
    AddCap(0, second, p_first, p_indices);
    AddCap(second, third, p_first, p_indices);
    // The last cap closes on the first corner, which is corner `p_corners` counted once round.
    const std::size_t before = p_indices.size();
    AddCap(third, p_corners, p_first, p_indices);
    for (std::size_t index = before; index < p_indices.size(); ++index) {
        // Left alone, this index would point just past the polygon, at a vertex of another shape
        // or at none.
        p_indices[index] = p_indices[index] == p_first + p_corners ? p_first : p_indices[index];
    }
}

void Painter::Begin(Vec2 p_size) {
    m_size = p_size;
    m_texture = nullptr;
    m_scissor.reset();
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

namespace {

// Corners on the border count as within. For a convex shape, having every corner inside means that
// all of it is, so clipping can be skipped.
bool IsWithin(std::span<const Vertex2D> p_corners, const Rect& p_rect) {
    return std::ranges::all_of(p_corners, [&](const Vertex2D& p_corner) {
        return p_corner.Position.x >= p_rect.x && p_corner.Position.y >= p_rect.y &&
               p_corner.Position.x <= p_rect.x + p_rect.width && p_corner.Position.y <= p_rect.y + p_rect.height;
    });
}

Vertex2D Between(const Vertex2D& p_from, const Vertex2D& p_to, float p_share) {
    const Color& a = p_from.Tint;
    const Color& b = p_to.Tint;
    return {glm::mix(p_from.Position, p_to.Position, p_share),
            glm::mix(p_from.Uv, p_to.Uv, p_share),
            {Lerp(a.r, b.r, p_share), Lerp(a.g, b.g, p_share), Lerp(a.b, b.b, p_share), Lerp(a.a, b.a, p_share)}};
}

/// Keeps the part of the polygon on the inner side of one edge of the rectangle: where `p_axis` of a position,
/// times `p_sign`, is at least `p_limit` times `p_sign`.
void ClipToEdge(const std::vector<Vertex2D>& p_polygon, int p_axis, float p_sign, float p_limit,
                std::vector<Vertex2D>& p_kept) {
    // `p_kept` must be a different vector from `p_polygon`, which is still being read.
    p_kept.clear();
    for (std::size_t corner = 0; corner < p_polygon.size(); ++corner) {
        const Vertex2D& from = p_polygon[corner];
        // The remainder joins the last corner to the first, so the closing edge is clipped too.
        const Vertex2D& to = p_polygon[(corner + 1) % p_polygon.size()];
        const float fromInside = p_sign * (from.Position[p_axis] - p_limit);
        const float toInside = p_sign * (to.Position[p_axis] - p_limit);
        if (fromInside >= 0.0f) {
            p_kept.push_back(from);
        }
        // The two distances lie on different sides here, so the division is never by zero. For a
        // right edge at 100, going from 80 to 130 gives 20 and -30, a share of 0.4 and a new
        // corner at exactly 100.
        if ((fromInside < 0.0f) != (toInside < 0.0f)) {
            p_kept.push_back(Between(from, to, fromInside / (fromInside - toInside)));
        }
    }
}

}  // namespace

void Painter::AddClipped(std::span<const Vertex2D> p_corners) {
    // Whole pixels, as the rasteriser's scissor takes them.
    const Vec2 min = glm::round(glm::max(m_scissor->Min(), Vec2(0.0f)));
    // Keeping max at or above min turns a scissor that lies off the surface into an empty
    // rectangle instead of an inverted one.
    const Vec2 max = glm::max(min, glm::round(glm::min(m_scissor->Max(), m_size)));
    m_clipped.assign(p_corners.begin(), p_corners.end());
    for (const auto& [axis, sign, limit] : {std::tuple(0, 1.0f, min.x), std::tuple(0, -1.0f, max.x),
                                            std::tuple(1, 1.0f, min.y), std::tuple(1, -1.0f, max.y)}) {
        ClipToEdge(m_clipped, axis, sign, limit, m_clipping);
        // Each edge cuts what the previous one left. Swapping the two member buffers avoids a copy
        // and lets their memory serve the next shape.
        std::swap(m_clipped, m_clipping);
        // Leaving before Append means that a shape clipped away adds no batch and no vertices.
        if (m_clipped.size() < 3) {
            return;
        }
    }
    // Clipping keeps a convex polygon convex, so the same triangulation applies; 5 corners make 3
    // triangles and 9 indices.
    const std::uint32_t first = Append(m_clipped, (m_clipped.size() - 2) * 3);
    AddConvexTriangles(static_cast<std::uint32_t>(m_clipped.size()), first, m_indices);
}

void Painter::AddTriangles(std::span<const Vertex2D> p_vertices, std::span<const std::uint32_t> p_indices) {
    if (p_indices.empty()) {
        return;
    }
    if (m_scissor && !IsWithin(p_vertices, *m_scissor)) {
        // Each triangle is clipped by itself, so vertices that were shared are stored once per
        // triangle that survives.
        for (std::size_t corner = 0; corner + 2 < p_indices.size(); corner += 3) {
            const std::array triangle{p_vertices[p_indices[corner]], p_vertices[p_indices[corner + 1]],
                                      p_vertices[p_indices[corner + 2]]};
            AddClipped(triangle);
        }
        return;
    }
    const std::uint32_t first = Append(p_vertices, p_indices.size());
    for (const std::uint32_t index : p_indices) {
        // The caller's indices count from its own first vertex and are shifted to where Append put
        // the vertices.
        m_indices.push_back(first + index);
    }
}

void Painter::AddFan(std::span<const Vertex2D> p_corners) {
    if (p_corners.size() < 3) {
        return;
    }
    if (m_scissor && !IsWithin(p_corners, *m_scissor)) {
        AddClipped(p_corners);
        return;
    }
    const std::uint32_t first = Append(p_corners, (p_corners.size() - 2) * 3);
    AddConvexTriangles(static_cast<std::uint32_t>(p_corners.size()), first, m_indices);
}

void Painter::AddRect(const Rect& p_pixels, const Color& p_tint) {
    const Vec2 min = p_pixels.Min();
    const Vec2 max = p_pixels.Max();
    // v runs against y: the texture's v = 0 lies on the edge with the greatest y.
    const Vertex2D corners[] = {{min, {0.0f, 1.0f}, p_tint},
                                {{min.x, max.y}, {0.0f, 0.0f}, p_tint},
                                {max, {1.0f, 0.0f}, p_tint},
                                {{max.x, min.y}, {1.0f, 1.0f}, p_tint}};
    AddFan(corners);
}

std::uint32_t Painter::Append(std::span<const Vertex2D> p_vertices, std::size_t p_indexCount) {
    // Only the last batch is considered, since joining an earlier one would change what is painted
    // over what. Textures A, B, A therefore make three batches. The new batch starts at the
    // current end of `m_indices`, so callers must add their indices after this call.
    if (m_batches.empty() || m_batches.back().Image != m_texture) {
        m_batches.push_back({m_texture, m_texture == nullptr, static_cast<std::uint32_t>(m_indices.size())});
    }
    Batch& batch = m_batches.back();
    batch.IndexCount += static_cast<std::uint32_t>(p_indexCount);
    // A textured batch never counts as opaque, as its image may have transparent pixels. An
    // untextured one stops counting at its first vertex with alpha below 1.
    batch.IsOpaque = batch.IsOpaque &&
                     std::ranges::all_of(p_vertices, [](const Vertex2D& p_vertex) { return p_vertex.Tint.a >= 1.0f; });

    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), p_vertices.begin(), p_vertices.end());
    return first;
}

void Drawable2D::StartDrawing() {
    // The base type is named explicitly, so drawables of every derived class share one roster.
    Roster<Drawable2D>::Join(*this);
}

void Drawable2D::StopDrawing() {
    Roster<Drawable2D>::Leave(*this);
}

}  // namespace engine
