/*
 * Replaces textures on a renderer's shared material in a routine started on enabling. Entries
 * without a path are set directly, while the others wait for the bundles and are set by a
 * callback.
 */
#include "road/decor/ChangeMaterialTexturesOnEnable.h"

#include "core/bundles/AssetBundleManager.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"

namespace Fenwold::Velmora::Utils {

using velmora::AssetBundleManager;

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
        // The path decides: where an entry has both a path and a texture, the texture is ignored.
        if (swap.TexturePath.empty()) {
            material->SetTexture(swap.TextureName, swap.Texture);
            continue;
        }
        co_await AssetBundleManager::WaitUntilLoaded();
        // Captures the material and the name by value, because the callback may run after the
        // routine and its locals are gone. A failed load leaves the material's current texture in
        // place.
        const auto apply = [material, name = swap.TextureName](bool p_success,
                                                               std::shared_ptr<engine::Texture> p_texture) {
            if (p_success) {
                material->SetTexture(name, std::move(p_texture));
            }
        };
        AssetBundleManager::Instance()->GetTrackAssetsFromBundle<engine::Texture>(swap.TexturePath, {this, apply});
    }
}

}  // namespace Fenwold::Velmora::Utils
