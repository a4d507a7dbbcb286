#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Material;
class Mesh;

/// What one camera draws in one frame: collects copies of meshes, then orders them into as few calls as it can.
class DrawList {
public:
    /// Shaders see these as a_model and a_tint.
    struct Instance {
        Mat4 Model;
        Color Tint;
    };

    struct Batch {
        const Mesh* Shape;
        const Material* Surface;
        /// A negative scale turns the triangles' winding round.
        bool IsMirrored;
        /// Of the first instance, in metres ahead of the camera.
        float Depth;
        int FirstInstance;
        int InstanceCount;
        /// Of the mesh's first indices.
        int IndexCount;
    };

    void Begin(const Mat4& p_view, const Mat4& p_projection);

    Vec3 CameraPosition() const { return Vec3(m_cameraToWorld[3]); }
    const Mat4& CameraToWorld() const { return m_cameraToWorld; }
    /// False only when no part of the mesh can be in view.
    bool CanSee(const Mesh& p_mesh, const Mat4& p_model) const;
    /// The mesh and the material must outlive the frame. A count draws only the mesh's first triangles.
    void Add(const Mesh& p_mesh, const Material& p_material, const Mat4& p_model, const Color& p_tint,
             std::optional<int> p_indexCount = std::nullopt);

    /// Orders what was added; call it once, before reading the two lists.
    void Finish();
    std::span<const Batch> Batches() const { return m_batches; }
    std::span<const Instance> Instances() const { return m_instances; }

private:
    Mat4 m_cameraToWorld{1.0f};
    std::array<Vec4, 6> m_frustum;  // planes whose normals point inward
    std::vector<Batch> m_added;     // one for each of m_unordered
    std::vector<Instance> m_unordered;
    std::vector<Batch> m_batches;
    std::vector<Instance> m_instances;
};

}  // namespace engine
