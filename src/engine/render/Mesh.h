#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/base/Handle.h"

namespace engine {

struct Scope;

/// Shaders see these as a_position, a_normal, a_uv, a_color and a_extra.
struct Vertex {
    Vec3 Position{0.0f};
    Vec3 Normal{0.0f, 1.0f, 0.0f};
    Vec2 Uv{0.0f};
    Color Tint;
    /// Free for a shader's own use. To "lit" it is the glow at night in rgb, and in w gloss (0 to 1) or -1 for unlit.
    Vec4 Extra{0.0f};
};

/// Triangles that run clockwise as seen from the front.
struct Geometry {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    /// The corners run clockwise.
    void AddQuad(const Vertex& p_first, const Vertex& p_second, const Vertex& p_third, const Vertex& p_fourth);
};

struct MeshBounds {
    Vec3 Min{0.0f};
    Vec3 Max{0.0f};

    Vec3 Center() const { return (Min + Max) / 2.0f; }
    Vec3 Size() const { return Max - Min; }
};

/// Colours by slot name.
using Palette = std::map<std::string, Color, std::less<>>;

/// Geometry to draw, made by code or from a recipe; see docs/meshes.md.
class Mesh : public Tracked {
public:
    explicit Mesh(Geometry p_geometry = {}) { SetGeometry(std::move(p_geometry)); }
    /// The function runs when the geometry is first needed.
    explicit Mesh(std::function<Geometry()> p_build) : m_build(std::move(p_build)) {}

    /// "KIT/MESH", then optionally "@PAINT" and ":med", ":low" or ":far"; or "quad", the unit square that faces -z.
    /// The same name gives the same instance. Throws a `ContentError` that blames `p_askedFrom`.
    static std::shared_ptr<Mesh> Load(std::string_view p_name, const Location& p_askedFrom = {});
    /// A new instance, in which the palette overrides the recipe's slots of the same names.
    static std::shared_ptr<Mesh> Load(std::string_view p_name, const Palette& p_palette,
                                      const Location& p_askedFrom = {});

    /// For a recipe: "cruiser", "cruiser_low", or with a paint "cruiser_c2_high".
    const std::string& Name() const { return m_name; }
    void SetName(std::string p_name) { m_name = std::move(p_name); }

    /// The recipe's levels 1 and 2 steps coarser than this one's, made when first asked for: "med" and "low" of a
    /// full mesh, "far" of a low one. Null where there is none, or where it would save too few triangles to be worth
    /// a draw call of its own.
    std::shared_ptr<Mesh> Coarser(int p_level) const;
    void SetCoarserLevels(std::function<std::shared_ptr<Mesh>(int p_level)> p_make) {
        m_makeCoarser = std::move(p_make);
    }

    const Geometry& GetGeometry() const;
    void SetGeometry(Geometry p_geometry);
    const MeshBounds& Bounds() const;
    /// Grows with each change of the geometry.
    int Revision() const { return m_revision; }

    /// Frees the geometry of a mesh that was made by a function, which builds it again when it is next needed; its
    /// bounds stay known. False for any other mesh, or one that is not built.
    bool ReleaseGeometry() const;
    bool IsBuilt() const { return m_isBuilt; }

private:
    void Adopt(Geometry p_geometry) const;

    std::string m_name;
    mutable int m_revision = 0;
    std::function<Geometry()> m_build;
    mutable bool m_isBuilt = false;
    mutable bool m_areBoundsKnown = false;
    std::function<std::shared_ptr<Mesh>(int p_level)> m_makeCoarser;
    mutable std::array<std::optional<std::shared_ptr<Mesh>>, 2> m_coarser;
    mutable Geometry m_geometry;
    mutable MeshBounds m_bounds;
};

/// A field gives a mesh by the name that `Mesh::Load` takes.
void ReadValue(const Node& p_node, std::shared_ptr<Mesh>& p_mesh, const Scope& p_scope);

}  // namespace engine
