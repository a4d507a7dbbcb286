#include "road/props/PropShadow.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace velmora {

using engine::MeshBounds;
using engine::Vec3;

namespace {

// All in metres.
constexpr float kFadeStart = 70.0f;
constexpr float kFadeEnd = 120.0f;
constexpr float kLowestCaster = 0.9f;
constexpr float kThinnestCaster = 0.7f;
constexpr float kWidestCaster = 45.0f;
/// Anything taller is taken to be this tall, or a tower would darken the whole road.
constexpr float kTallestCaster = 14.0f;

/// The lowest share of a mesh's height that counts as its base.
constexpr float kBaseShare = 0.2f;
/// A mesh whose base covers less than this share of its plan stands on a trunk or a pole.
constexpr float kTrunkShare = 0.25f;
/// Leaves and lamp arms fill only part of their bounds.
constexpr float kCrownFill = 0.8f;

std::optional<MeshBounds> BaseOf(const engine::Mesh& p_mesh) {
    std::optional<MeshBounds> base;
    for (const engine::Vertex& vertex : p_mesh.GetGeometry().Vertices) {
        if (vertex.Position.y <= kBaseShare * std::min(p_mesh.Bounds().Max.y, kTallestCaster)) {
            const MeshBounds before = base.value_or(MeshBounds{vertex.Position, vertex.Position});
            base = {glm::min(before.Min, vertex.Position), glm::max(before.Max, vertex.Position)};
        }
    }
    return base;
}

float PlanArea(const MeshBounds& p_bounds) {
    return p_bounds.Size().x * p_bounds.Size().z;
}

}  // namespace

void PropShadow::Describe(engine::Schema<PropShadow>& p_schema) {
    p_schema.Base<Renderable>();
    p_schema.Field("shape", &PropShadow::m_shape);
    p_schema.Field("foot", &PropShadow::m_foot);
    p_schema.Field("size", &PropShadow::m_size);
}

void PropShadow::FitTo(const engine::Mesh& p_mesh, bool p_isNatural) {
    const MeshBounds& whole = p_mesh.Bounds();
    const std::optional<MeshBounds> base = BaseOf(p_mesh);
    const float width = std::max(whole.Size().x, whole.Size().z);
    if (!base || whole.Max.y < kLowestCaster || width < kThinnestCaster || width > kWidestCaster) {
        m_shape = nullptr;
        return;
    }
    const bool hasTrunk = PlanArea(*base) < kTrunkShare * PlanArea(whole);
    m_shape = engine::Mesh::Load(hasTrunk ? "shadows/crown" : p_isNatural ? "shadows/mound" : "shadows/block");
    m_foot = {base->Center().x, 0.0f, base->Center().z};
    m_size = hasTrunk ? whole.Size() * kCrownFill : base->Size();
    m_size.y = std::min(whole.Max.y, kTallestCaster);
}

void PropShadow::Submit(engine::DrawList& p_list) {
    const engine::Mat4& prop = GetObject().WorldMatrix();
    const float depth = prop[3].z;
    if (m_shape && depth < kFadeEnd) {
        // The shader bends the shadow about the prop's own depth, which it reads from the tint's red.
        const engine::Color tint{depth, 0.0f, 0.0f, engine::InverseLerp(kFadeEnd, kFadeStart, depth)};
        p_list.Add(*m_shape, *SharedMaterial(), glm::scale(glm::translate(prop, m_foot), m_size), tint);
    }
}

void PropShadow::SubmitSamples(engine::DrawList& p_list) const {
    if (m_shape) {
        p_list.Add(*m_shape, *SharedMaterial(), engine::Mat4(1.0f), Tint());
    }
}

}  // namespace velmora
