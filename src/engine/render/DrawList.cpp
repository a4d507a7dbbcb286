/*
 * Collects the mesh copies that one camera draws and turns them into instanced batches. Begin
 * empties the lists and takes the camera's matrices, CanSee tests a mesh's box against the view,
 * and Add records one batch and one instance per copy. Finish then merges neighbours with equal
 * keys and orders the result, so both public lists stay empty until it has run.
 */
#include "engine/render/DrawList.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

bool IsSortedFarFirst(const DrawList::Batch& p_batch) {
    return p_batch.Surface->Queue >= Material::kTransparentQueue;
}

auto BatchKey(const DrawList::Batch& p_batch) {
    // Addresses are compared as integers because `<` between unrelated pointers promises no order.
    // The tint is left out, as each instance carries its own.
    return std::tuple(reinterpret_cast<std::uintptr_t>(p_batch.Surface),
                      reinterpret_cast<std::uintptr_t>(p_batch.Shape), p_batch.IsMirrored, p_batch.IndexCount);
}

bool IsDrawnBefore(const DrawList::Batch& p_left, const DrawList::Batch& p_right) {
    if (p_left.Surface->Queue != p_right.Surface->Queue) {
        return p_left.Surface->Queue < p_right.Surface->Queue;
    }
    return IsSortedFarFirst(p_left) ? p_left.Depth > p_right.Depth : p_left.Depth < p_right.Depth;
}

/// As `IsDrawnBefore`, but keeps together what can share a call where the order is free.
bool IsGatheredBefore(const DrawList::Batch& p_left, const DrawList::Batch& p_right) {
    const bool isOrderFree = p_left.Surface->Queue == p_right.Surface->Queue && !IsSortedFarFirst(p_left);
    return isOrderFree && BatchKey(p_left) != BatchKey(p_right) ? BatchKey(p_left) < BatchKey(p_right)
                                                                : IsDrawnBefore(p_left, p_right);
}

}  // namespace

void DrawList::Begin(const Mat4& p_view, const Mat4& p_projection) {
    m_added.clear();
    m_unordered.clear();
    m_batches.clear();
    m_instances.clear();
    m_cameraToWorld = glm::inverse(p_view);
    // Indexing a glm matrix gives columns, so the transpose is what makes `rows[i]` a row. Each
    // axis then yields two world-space planes, from -w <= x and x <= w.
    const Mat4 rows = glm::transpose(p_projection * p_view);
    for (int axis = 0; axis < 3; ++axis) {
        m_frustum.at(2 * axis) = rows[3] + rows[axis];
        m_frustum.at(2 * axis + 1) = rows[3] - rows[axis];
    }
}

bool DrawList::CanSee(const Mesh& p_mesh, const Mat4& p_model) const {
    const Vec4 center = p_model * Vec4(p_mesh.Bounds().Center(), 1.0f);
    const Vec3 halfSize = p_mesh.Bounds().Size() / 2.0f;
    return std::ranges::all_of(m_frustum, [&](const Vec4& p_plane) {
        // How far the box extends along the plane's normal. The planes are not normalised, but
        // only the sign matters. Plane (1, 0, 0, 2), half size 1 and scale 2 give a reach of 2: a
        // centre at x = -3 sums to 1 and is seen, one at x = -5 sums to -1 and is not.
        const float reach = glm::dot(glm::abs(Vec3(p_plane) * glm::mat3(p_model)), halfSize);
        return glm::dot(p_plane, center) + reach >= 0.0f;
    });
}

void DrawList::Add(const Mesh& p_mesh, const Material& p_material, const Mat4& p_model, const Color& p_tint,
                   std::optional<int> p_indexCount) {
    const float depth = glm::dot(Vec3(p_model[3]) - CameraPosition(), Vec3(m_cameraToWorld[2]));
    // A NaN depth would break the strict ordering that the sorts in Finish rely on.
    if (!std::isfinite(depth)) {
        return;
    }
    const bool isMirrored = glm::determinant(glm::mat3(p_model)) < 0.0f;
    const auto indexCount = static_cast<int>(p_mesh.GetGeometry().Indices.size());
    // Until Finish, `FirstInstance` is the copy's place in `m_unordered`; Finish replaces it with
    // a place in `m_instances`.
    m_added.push_back({&p_mesh, &p_material, isMirrored, depth, static_cast<int>(m_unordered.size()), 1,
                       std::clamp(p_indexCount.value_or(indexCount), 0, indexCount)});
    m_unordered.push_back({p_model, p_tint});
}

void DrawList::Finish() {
    // Opaque copies of A at depths 5 and 2 around a B at 3 become one batch of two A's and one of
    // B. The A batch keeps depth 2, its nearest copy, and the second sort places it by that.
    std::ranges::stable_sort(m_added, IsGatheredBefore);
    for (const Batch& single : m_added) {
        if (!m_batches.empty() && BatchKey(m_batches.back()) == BatchKey(single)) {
            ++m_batches.back().InstanceCount;
        } else {
            m_batches.push_back(single);
            m_batches.back().FirstInstance = static_cast<int>(m_instances.size());
        }
        m_instances.push_back(m_unordered[single.FirstInstance]);
    }
    std::ranges::stable_sort(m_batches, IsDrawnBefore);
}

}  // namespace engine
