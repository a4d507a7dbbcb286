#include "engine/render/Painter.h"

#include "engine/render/Roster.h"

namespace engine {

void Painter::Begin(Vec2 p_size) {
    m_size = p_size;
    m_texture = nullptr;
    m_scissor.reset();
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

void Painter::AddTriangles(std::span<const Vertex2D> p_vertices, std::span<const std::uint32_t> p_indices) {
    if (p_indices.empty()) {
        return;
    }
    const std::uint32_t first = Append(p_vertices, p_indices.size());
    for (const std::uint32_t index : p_indices) {
        m_indices.push_back(first + index);
    }
}

void Painter::AddFan(std::span<const Vertex2D> p_corners) {
    if (p_corners.size() < 3) {
        return;
    }
    const std::uint32_t first = Append(p_corners, (p_corners.size() - 2) * 3);
    for (std::uint32_t corner = 2; corner < p_corners.size(); ++corner) {
        m_indices.insert(m_indices.end(), {first, first + corner - 1, first + corner});
    }
}

void Painter::AddRect(const Rect& p_pixels, const Color& p_tint) {
    const Vec2 min = p_pixels.Min();
    const Vec2 max = p_pixels.Max();
    const Vertex2D corners[] = {{min, {0.0f, 1.0f}, p_tint},
                                {{min.x, max.y}, {0.0f, 0.0f}, p_tint},
                                {max, {1.0f, 0.0f}, p_tint},
                                {{max.x, min.y}, {1.0f, 1.0f}, p_tint}};
    AddFan(corners);
}

std::uint32_t Painter::Append(std::span<const Vertex2D> p_vertices, std::size_t p_indexCount) {
    if (m_batches.empty() || m_batches.back().Image != m_texture || m_batches.back().Scissor != m_scissor) {
        m_batches.push_back({m_texture, m_scissor, m_texture == nullptr, static_cast<std::uint32_t>(m_indices.size())});
    }
    Batch& batch = m_batches.back();
    batch.IndexCount += static_cast<std::uint32_t>(p_indexCount);
    batch.IsOpaque = batch.IsOpaque &&
                     std::ranges::all_of(p_vertices, [](const Vertex2D& p_vertex) { return p_vertex.Tint.a >= 1.0f; });

    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), p_vertices.begin(), p_vertices.end());
    return first;
}

void Drawable2D::StartDrawing() {
    Roster<Drawable2D>::Join(*this);
}

void Drawable2D::StopDrawing() {
    Roster<Drawable2D>::Leave(*this);
}

}  // namespace engine
