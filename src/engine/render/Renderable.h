#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Base of the components that cameras draw.
class Renderable : public Component {
public:
    static void Describe(Schema<Renderable>& p_schema);

    /// Changing it changes everything that uses it. It is "lit" when none was given.
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> p_material);
    /// A copy for this component alone, made on the first call.
    const std::shared_ptr<Material>& OwnMaterial();

    /// Multiplies the colours, without a material of its own and without breaking a batch.
    const Color& Tint() const { return m_tint; }
    void SetTint(const Color& p_tint) { m_tint = p_tint; }

    /// Adds what one camera should draw.
    virtual void Submit(DrawList& p_list) = 0;
    /// Adds one of each mesh that it may ever draw, for `Renderer::RehearseNextFrame`.
    virtual void SubmitSamples(DrawList& /*p_list*/) const {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable std::shared_ptr<Material> m_material;
    bool m_ownsMaterial = false;
    Color m_tint;
};

/// Draws a mesh. Renderers with the same mesh and material share one draw call.
class MeshRenderer : public Renderable {
public:
    static void Describe(Schema<MeshRenderer>& p_schema);

    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> p_mesh) { m_mesh = std::move(p_mesh); }
    /// Switch this off for a mesh that its shader moves out of its bounds.
    void SetCulled(bool p_culled) { m_culled = p_culled; }
    /// It is drawn from the first distance to the camera up to the second; that makes detail levels.
    /// The distances grow with the object's scale.
    Vec2 Range() const { return m_range; }
    void SetRange(Vec2 p_range) { m_range = p_range; }
    /// From the first distance on it draws its mesh's next coarser level, from the second the one after that (see
    /// `Mesh::Coarser`). They grow with the object's scale, as the range does.
    Vec2 DetailDistances() const { return m_detailDistances; }
    void SetDetailDistances(Vec2 p_distances) { m_detailDistances = p_distances; }
    /// For a mesh whose triangles come in the order of a number in one channel of their vertices' `Extra`, and whose
    /// shader shows only those below the material's parameter: it draws no others, and nothing while that is 0.
    void ThinBy(ParameterId p_parameter, int p_channel) { m_thinning = {p_parameter, p_channel}; }

    void Submit(DrawList& p_list) override;
    void SubmitSamples(DrawList& p_list) const override;

private:
    /// Of the mesh's indices, those of the triangles that its thinning leaves.
    int ShownIndices(const Mesh& p_mesh) const;

    std::shared_ptr<Mesh> m_mesh;
    Vec2 m_range{0.0f, 1e9f};
    Vec2 m_detailDistances{1e9f, 1e9f};
    bool m_culled = true;
    std::optional<std::pair<ParameterId, int>> m_thinning;
};

/// Draws a strip through points in the object's own space, turned to face the camera.
class LineRenderer : public Renderable {
public:
    static void Describe(Schema<LineRenderer>& p_schema);

    const std::vector<Vec3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec3> p_points) { m_points = std::move(p_points); }
    void SetWidth(float p_width) { m_width = p_width; }
    void SetLoop(bool p_loop) { m_loop = p_loop; }

    void Submit(DrawList& p_list) override;

private:
    std::vector<Vec3> m_points;
    float m_width = 1.0f;
    bool m_loop = false;
    Mesh m_strip;
};

}  // namespace engine
