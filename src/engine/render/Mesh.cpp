/*
 * Supplies meshes by name and manages their geometry, which is either given outright or built by a
 * function on first need. GetGeometry and Bounds trigger that build, Adopt stores the result and
 * measures it, and ReleaseGeometry drops it until it is asked for again. Because this happens
 * behind const methods, the state involved is mutable. Coarser uses the index counts to decide
 * which simpler versions are worth drawing.
 */
#include "engine/render/Mesh.h"

#include <utility>

#include "engine/render/recipes/MeshKit.h"

namespace engine {
namespace {

std::shared_ptr<Mesh> MakeQuad() {
    const auto corner = [](float p_u, float p_v) {
        // v runs downwards while y runs upwards: (0, 0) gives the top left corner (-0.5, 0.5) and
        // (1, 1) the bottom right (0.5, -0.5).
        return Vertex{{p_u - 0.5f, 0.5f - p_v, 0.0f}, -kForward, {p_u, p_v}};
    };
    Geometry geometry;
    geometry.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    auto quad = std::make_shared<Mesh>(std::move(geometry));
    quad->SetName("quad");
    return quad;
}

}  // namespace

void Geometry::AddQuad(const Vertex& p_first, const Vertex& p_second, const Vertex& p_third, const Vertex& p_fourth) {
    const auto start = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {p_first, p_second, p_third, p_fourth});
    // Both triangles share the diagonal from first to third and keep the corners' direction. With
    // 4 vertices already present, the indices are 4, 5, 6 and 4, 6, 7.
    Indices.insert(Indices.end(), {start, start + 1, start + 2, start, start + 2, start + 3});
}

std::shared_ptr<Mesh> Mesh::Load(std::string_view p_name, const Location& p_askedFrom) {
    if (p_name == "quad") {
        static const std::shared_ptr<Mesh> quad = MakeQuad();
        return quad;
    }
    const MeshRequest request = MeshRequest::Parse(p_name, p_askedFrom);
    return Assets::Load<MeshKit>(request.Kit, p_askedFrom)->SharedMesh(request);
}

std::shared_ptr<Mesh> Mesh::Load(std::string_view p_name, const Palette& p_palette, const Location& p_askedFrom) {
    const MeshRequest request = MeshRequest::Parse(p_name, p_askedFrom);
    return Assets::Load<MeshKit>(request.Kit, p_askedFrom)->MakeMesh(request, p_palette);
}

std::shared_ptr<Mesh> Mesh::Coarser(int p_level) const {
    // A level is worth its call only if it drops a good share of the triangles of the one before.
    constexpr float kMostKeptShare = 0.8f;
    if (p_level < 1 || p_level > static_cast<int>(m_coarser.size()) || !m_makeCoarser) {
        return nullptr;
    }
    // An empty optional means the level was never asked for; a null pointer inside it means that
    // the answer is known to be none.
    std::optional<std::shared_ptr<Mesh>>& known = m_coarser.at(static_cast<std::size_t>(p_level - 1));
    if (!known) {
        const std::shared_ptr<Mesh> finer = p_level == 1 ? nullptr : Coarser(p_level - 1);
        const std::size_t finerIndices = (finer ? *finer : *this).GetGeometry().Indices.size();
        std::shared_ptr<Mesh> made = m_makeCoarser(p_level);
        const bool isWorthIt = made && static_cast<float>(made->GetGeometry().Indices.size()) <=
                                           kMostKeptShare * static_cast<float>(finerIndices);
        // A level that saves too little gives way to the one before, or to null if there is none.
        // From 3000 indices, a level 1 of 2700 exceeds the limit of 2400 and is dropped; a level 2
        // of 1500 is then compared with the 3000 and kept.
        known = isWorthIt ? made : finer;
    }
    return *known;
}

const Geometry& Mesh::GetGeometry() const {
    if (m_build && !m_isBuilt) {
        Geometry built = m_build();
        // It stays for as long as the mesh is shown, which is long after it has grown.
        built.Vertices.shrink_to_fit();
        built.Indices.shrink_to_fit();
        Adopt(std::move(built));
    }
    return m_geometry;
}

void Mesh::SetGeometry(Geometry p_geometry) {
    // Without its function the mesh can neither be rebuilt over the new geometry nor be released.
    m_build = nullptr;
    Adopt(std::move(p_geometry));
    ++m_revision;
}

const MeshBounds& Mesh::Bounds() const {
    // This flag is separate from `m_isBuilt`, so a released mesh still answers without a rebuild.
    if (!m_areBoundsKnown) {
        GetGeometry();
    }
    return m_bounds;
}

bool Mesh::ReleaseGeometry() const {
    if (!m_build || !m_isBuilt) {
        return false;
    }
    // Assigning an empty value gives up the buffers, where `clear` would keep their capacity.
    // References from GetGeometry now see an empty geometry.
    m_geometry = {};
    m_isBuilt = false;
    // A copy of the old geometry is out of date, though the new one will be the same.
    ++m_revision;
    return true;
}

void Mesh::Adopt(Geometry p_geometry) const {
    m_isBuilt = true;
    m_areBoundsKnown = true;
    m_geometry = std::move(p_geometry);
    // Starting from a real vertex keeps the origin out of the box: x values of 5 and 7 give 5 to
    // 7, not 0 to 7. A mesh without vertices gets an empty box at the origin.
    const Vec3 first = m_geometry.Vertices.empty() ? Vec3(0.0f) : m_geometry.Vertices.front().Position;
    m_bounds = {first, first};
    for (const Vertex& vertex : m_geometry.Vertices) {
        m_bounds = {glm::min(m_bounds.Min, vertex.Position), glm::max(m_bounds.Max, vertex.Position)};
    }
}

void ReadValue(const Node& p_node, std::shared_ptr<Mesh>& p_mesh, const Scope&) {
    p_mesh = p_node ? Mesh::Load(p_node.AsString(), p_node.Where()) : nullptr;
}

}  // namespace engine
