/*
 * Holds four small scene components that work apart from one another: one feeds points to a line
 * renderer, one bends child props along a chain of road nodes, one puts textures into a shared
 * material, and one follows a weighted sum of positions. The prop bender takes a snapshot of
 * lateral offsets when it is enabled and adds the road's bend to them in each update. The texture
 * swapper runs as a coroutine, because a texture named by path has to wait for the asset bundles.
 */
#include "road/view/RenderHelpers.h"

#include "core/bundles/AssetBundleManager.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "road/curve/BakedCurve.h"

#include "road/view/TrackManager.h"

namespace velmora {

void BakedTrackLineRenderer::SetPoints(std::span<const engine::Vec3> p_points) {
    Get<engine::LineRenderer>()->SetPoints({p_points.begin(), p_points.end()});
}

void BakedTrackLineRenderer::OnCurveFinishedBaking(const BakedCurve& p_curve) {
    SetPoints(p_curve.PointPositions());
}

void PropCutsceneController::Describe(engine::Schema<PropCutsceneController>& p_schema) {
    p_schema.Field("track_root", &PropCutsceneController::m_trackRoot);
}

void PropCutsceneController::OnEnable() {
    if (!m_trackRoot) {
        return;
    }
    // A second enabling would otherwise list each prop twice.
    m_originalOffsets.clear();
    for (const auto& prop : GetObject().Children()) {
        // Only the look is kept: what a prop does in a race must not run here.
        for (const auto& component : prop->GetAll<engine::Component>()) {
            if (!component.As<engine::Renderable>()) {
                engine::DestroyNow(*component);
            }
        }
        // Update overwrites the local x, so the prop's own distance from the centre line has to be
        // kept here.
        m_originalOffsets.emplace_back(prop, prop->LocalPosition().x);
    }
}

void PropCutsceneController::Update() {
    for (const auto& [prop, lateralOffset] : m_originalOffsets) {
        if (prop && m_trackRoot) {
            // The bend is looked up by the prop's current depth, so a prop that moves along the
            // road follows the curve as it goes.
            const engine::Vec2 bend = GetNodeOffset(prop->Position().z);
            prop->SetLocalPosition({bend.x + lateralOffset, bend.y, prop->LocalPosition().z});
        }
    }
}

engine::Vec2 PropCutsceneController::GetNodeOffset(float p_depth) const {
    const int count = m_trackRoot->ChildCount();
    // Outside the road's 0 to 250 metres, or with fewer than two nodes to interpolate between, the
    // road counts as straight.
    if (p_depth < 0.0f || p_depth > TrackManager::TRACK_LENGTH_IN_METERS || count < 2) {
        return engine::Vec2(0.0f);
    }
    // Finds the first node deeper than the prop, stopping at the last one, so both indices stay
    // valid. With nodes at 0, 100 and 250 and a depth of 120, `beyond` ends at 2 and the fraction
    // is (120 - 100) / (250 - 100), about 0.13.
    int beyond = 1;
    while (beyond < count - 1 && m_trackRoot->Child(beyond).LocalPosition().z <= p_depth) {
        ++beyond;
    }
    const engine::Vec3 near = m_trackRoot->Child(beyond - 1).LocalPosition();
    const engine::Vec3 far = m_trackRoot->Child(beyond).LocalPosition();
    return engine::Vec2(engine::Lerp(near, far, engine::InverseLerp(near.z, far.z, p_depth)));
}

void ChangeMaterialTexturesOnEnable::TextureSwapEntry::Describe(engine::Schema<TextureSwapEntry>& p_schema) {
    p_schema.Field("texture_name", &TextureSwapEntry::TextureName).Required();
    p_schema.Field("texture", &TextureSwapEntry::Texture);
    p_schema.Field("texture_path", &TextureSwapEntry::TexturePath);
}

void ChangeMaterialTexturesOnEnable::Describe(engine::Schema<ChangeMaterialTexturesOnEnable>& p_schema) {
    p_schema.Field("target_renderer", &ChangeMaterialTexturesOnEnable::m_targetRenderer).Required();
    p_schema.Field("texture_swaps", &ChangeMaterialTexturesOnEnable::m_textureSwaps);
}

engine::Routine ChangeMaterialTexturesOnEnable::SwapTextures() {
    const std::shared_ptr<engine::Material> material = m_targetRenderer->SharedMaterial();
    for (const TextureSwapEntry& swap : m_textureSwaps) {
        if (swap.TexturePath.empty()) {
            material->SetTexture(swap.TextureName, swap.Texture);
            continue;
        }
        // Entries are handled in list order, so a direct texture that follows a path entry is set
        // after this wait too.
        co_await AssetBundleManager::WaitUntilLoaded();
        // The callback may run after the loop has moved on, so it holds its own copy of the name
        // and a share of the material. On failure the material keeps the texture it has.
        const auto apply = [material, name = swap.TextureName](bool p_success,
                                                               std::shared_ptr<engine::Texture> p_texture) {
            if (p_success) {
                material->SetTexture(name, std::move(p_texture));
            }
        };
        AssetBundleManager::Instance()->GetTrackAssetsFromBundle<engine::Texture>(swap.TexturePath, {this, apply});
    }
}

void PathSkinner::PathDot::Describe(engine::Schema<PathDot>& p_schema) {
    p_schema.Field("reference", &PathDot::Reference).Required();
    p_schema.Field("weight", &PathDot::Weight);
}

void PathSkinner::Describe(engine::Schema<PathSkinner>& p_schema) {
    p_schema.Field("list", &PathSkinner::m_list);
}

void PathSkinner::Update() {
    // An empty sum would pull the object to x = y = 0.
    if (m_list.empty()) {
        return;
    }
    engine::Vec2 sum(0.0f);
    for (const PathDot& dot : m_list) {
        // The weights are not normalised: x values 2 and 4 give 3 with weights of 0.5 each, but 6
        // with weights of 1.
        sum += dot.Weight * engine::Vec2(dot.Reference->Position());
    }
    GetObject().SetPosition({sum, GetObject().Position().z});
}

}  // namespace velmora
