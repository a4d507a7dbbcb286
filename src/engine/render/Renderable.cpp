/*
 * Turns scene components into the batches of one camera's draw list. While enabled, each sits in a
 * roster from which the renderer calls `Submit` for every camera that shows its layer, so
 * distances, detail levels and line strips are worked out anew each time. Materials are shared
 * until a component asks for its own copy.
 */
#include "engine/render/Renderable.h"

#include <algorithm>
#include <ranges>

#include "engine/render/DrawList.h"
#include "engine/render/Roster.h"
#include "engine/scene/Schema.h"

namespace engine {

void Renderable::Describe(Schema<Renderable>& p_schema) {
    p_schema.Field("material", &Renderable::m_material);
    p_schema.Field("tint", &Renderable::m_tint);
}

const std::shared_ptr<Material>& Renderable::SharedMaterial() const {
    if (!m_material) {
        m_material = Assets::Load<Material>("lit");
    }
    return m_material;
}

void Renderable::SetSharedMaterial(std::shared_ptr<Material> p_material) {
    m_material = std::move(p_material);
    // A later `OwnMaterial` must copy the new material rather than hand out this shared one for
    // changes.
    m_ownsMaterial = false;
}

const std::shared_ptr<Material>& Renderable::OwnMaterial() {
    if (!m_ownsMaterial) {
        m_material = SharedMaterial()->Copy();
        m_ownsMaterial = true;
    }
    return m_material;
}

void Renderable::OnEnable() {
    Roster<Renderable>::Join(*this);
}

void Renderable::OnDisable() {
    Roster<Renderable>::Leave(*this);
}

void MeshRenderer::Describe(Schema<MeshRenderer>& p_schema) {
    p_schema.Base<Renderable>();
    p_schema.Field("mesh", &MeshRenderer::m_mesh);
    p_schema.Field("range", &MeshRenderer::m_range);
    p_schema.Field("culled", &MeshRenderer::m_culled);
    p_schema.Field("detail", &MeshRenderer::m_detailDistances);
}

void MeshRenderer::Submit(DrawList& p_list) {
    const Mat4& model = GetObject().WorldMatrix();
    const float scale = glm::length(Vec3(model[1]));
    if (!m_mesh || Tint().a <= 0.0f || scale == 0.0f) {
        return;
    }
    // Dividing by the length of the object's y axis lets the distances grow with its scale: at
    // scale 2, an object 30 away counts as 15 away.
    const float distance = glm::distance(Vec3(model[3]), p_list.CameraPosition()) / scale;
    if (distance < m_range.x || distance >= m_range.y) {
        return;
    }
    const int level = distance < m_detailDistances.x ? 0 : distance < m_detailDistances.y ? 1 : 2;
    const std::shared_ptr<Mesh> coarser = level == 0 ? nullptr : m_mesh->Coarser(level);
    const Mesh& mesh = coarser ? *coarser : *m_mesh;
    const std::optional<int> indexCount = m_thinning ? std::optional(ShownIndices(mesh)) : std::nullopt;
    // Without thinning the count is empty, which compares unequal to 0 and so passes; a count of 0
    // draws nothing.
    if (indexCount != 0 && (!m_culled || p_list.CanSee(mesh, model))) {
        p_list.Add(mesh, *SharedMaterial(), model, Tint(), indexCount);
    }
}

int MeshRenderer::ShownIndices(const Mesh& p_mesh) const {
    const auto& [parameter, channel] = *m_thinning;
    const float share = SharedMaterial()->GetFloat(parameter);
    const Geometry& geometry = p_mesh.GetGeometry();
    const auto isShown = [&](std::size_t p_triangle) {
        return geometry.Vertices.at(geometry.Indices[3 * p_triangle]).Extra[static_cast<glm::length_t>(channel)] <
               share;
    };
    const auto triangles = std::views::iota(std::size_t{0}, geometry.Indices.size() / 3);
    // The triangles are in order, so a binary search finds the first hidden one: with numbers 0.1,
    // 0.3 and 0.6 and a share of 0.5 that is triangle 2, and 6 indices remain. If all are shown,
    // the end gives the triangle count.
    return 3 * static_cast<int>(*std::ranges::partition_point(triangles, isShown));
}

void MeshRenderer::SubmitSamples(DrawList& p_list) const {
    if (!m_mesh) {
        return;
    }
    p_list.Add(*m_mesh, *SharedMaterial(), Mat4(1.0f), Tint());
    for (int level = 1; level <= 2; ++level) {
        // A level that would begin at or beyond the end of the range is never drawn.
        if (m_detailDistances[level - 1] < m_range.y) {
            if (const std::shared_ptr<Mesh> coarser = m_mesh->Coarser(level)) {
                p_list.Add(*coarser, *SharedMaterial(), Mat4(1.0f), Tint());
            }
        }
    }
}

void LineRenderer::Describe(Schema<LineRenderer>& p_schema) {
    p_schema.Base<Renderable>();
    p_schema.Field("points", &LineRenderer::m_points);
    p_schema.Field("width", &LineRenderer::m_width).Positive();
    p_schema.Field("loop", &LineRenderer::m_loop);
}

void LineRenderer::Submit(DrawList& p_list) {
    const int count = static_cast<int>(m_points.size());
    if (count < 2) {
        return;
    }
    const Vec3 toCamera = -Vec3(p_list.CameraToWorld()[2]);
    const auto pointAt = [&](int p_index) {
        return GetObject().ToWorld(m_points[m_loop ? (p_index + count) % count : Clamp(p_index, 0, count - 1)]);
    };
    // The direction at a point runs from its predecessor to its successor, so that neighbouring
    // quads share their edge; at an open end the point itself stands in for the missing one.
    const auto edgeAt = [&](int p_index, float p_side) {
        const Vec3 across = Normalized(glm::cross(toCamera, pointAt(p_index + 1) - pointAt(p_index - 1)));
        return Vertex{pointAt(p_index) + across * (p_side * m_width / 2.0f), toCamera};
    };
    Geometry strip;
    for (int index = 0; index < (m_loop ? count : count - 1); ++index) {
        strip.AddQuad(edgeAt(index, -1.0f), edgeAt(index + 1, -1.0f), edgeAt(index + 1, 1.0f), edgeAt(index, 1.0f));
    }
    // The points are already in world space, hence the identity matrix below. The mesh is a member
    // because the batch points to it after this returns.
    m_strip.SetGeometry(std::move(strip));
    p_list.Add(m_strip, *SharedMaterial(), Mat4(1.0f), Tint());
}

}  // namespace engine
