/*
 * Puts textures where materials and render targets need them. One component sets an authored list
 * when it is created, one copies a render target on each update, and one requests six textures by
 * key and sets them when the answers are in. The two that set textures write to shared materials,
 * so the change reaches whatever else uses those materials.
 */
#include "road/decor/TextureSetters.h"

#include <array>

#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "road/sky/TrackAssetRequests.h"

namespace velmora {

void MaterialTextureChanger::TextureChanger::Describe(engine::Schema<TextureChanger>& p_schema) {
    p_schema.Field("shader_id", &TextureChanger::ShaderID).Required();
    p_schema.Field("texture", &TextureChanger::Texture);
}

void MaterialTextureChanger::Describe(engine::Schema<MaterialTextureChanger>& p_schema) {
    p_schema.Field("mesh", &MaterialTextureChanger::m_mesh).Required();
    p_schema.Field("list", &MaterialTextureChanger::m_list);
}

void MaterialTextureChanger::OnCreate() {
    // Entries are applied in list order, so if a name is listed twice, the later texture stays.
    for (const auto& [name, texture] : m_list) {
        m_mesh->SharedMaterial()->SetTexture(name, texture);
    }
}

void MultipleRenderTextures::Update() {
    for (const auto& destination : Destinies) {
        destination->CopyFrom(Origin);
    }
}

void SetMaterialTexturesSourcedFromAssetBundle::Describe(
    engine::Schema<SetMaterialTexturesSourcedFromAssetBundle>& p_schema) {
    using Self = SetMaterialTexturesSourcedFromAssetBundle;
    p_schema.Field("bg1_texture", &Self::m_bg1Texture);
    p_schema.Field("bg1_alpha", &Self::m_bg1Alpha);
    p_schema.Field("bg2_texture", &Self::m_bg2Texture);
    p_schema.Field("bg2_alpha", &Self::m_bg2Alpha);
    p_schema.Field("bg3_texture", &Self::m_bg3Texture);
    p_schema.Field("bg3_alpha", &Self::m_bg3Alpha);
}

engine::Routine SetMaterialTexturesSourcedFromAssetBundle::LoadTextures() {
    // Parameters and keys pair up by index, so both arrays must keep the same order: slot 3 puts
    // the texture of m_bg2Alpha into _BG2Alpha.
    static constexpr std::array kParameters{"_BG1", "_BG1Alpha", "_BG2", "_BG2Alpha", "_BG3", "_BG3Alpha"};
    const std::array keys{m_bg1Texture, m_bg1Alpha, m_bg2Texture, m_bg2Alpha, m_bg3Texture, m_bg3Alpha};

    co_await AssetBundleManager::WaitUntilLoaded();
    // The requests fill these slots during the wait below, so the array has to outlive them. It is
    // declared first and is therefore destroyed after them.
    std::array<std::shared_ptr<engine::Texture>, kParameters.size()> textures;
    TrackAssetRequests requests;
    for (std::size_t slot = 0; slot < textures.size(); ++slot) {
        requests.Request(keys[slot], textures[slot]);
    }
    co_await requests.WaitForAnswers();
    for (std::size_t slot = 0; slot < textures.size(); ++slot) {
        Get<engine::Renderable>()->SharedMaterial()->SetTexture(kParameters[slot], textures[slot]);
    }
}

}  // namespace velmora
