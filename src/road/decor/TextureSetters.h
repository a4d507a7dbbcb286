#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Renderable;
class RenderTarget;
class Texture;
}  // namespace engine

namespace velmora {

/// Sets textures of a shared material once, by parameter name.
class MaterialTextureChanger : public engine::Component {
public:
    struct TextureChanger {
        static void Describe(engine::Schema<TextureChanger>& p_schema);

        std::string ShaderID;
        std::shared_ptr<engine::Texture> Texture;
    };

    static void Describe(engine::Schema<MaterialTextureChanger>& p_schema);

private:
    void OnCreate() override;

    engine::Handle<engine::Renderable> m_mesh;
    std::vector<TextureChanger> m_list;
};

/// Copies one render target into others on every step.
class MultipleRenderTextures : public engine::Component {
public:
    std::shared_ptr<engine::RenderTarget> Origin;
    std::vector<std::shared_ptr<engine::RenderTarget>> Destinies;

private:
    void Update() override;
};

/// Fills the material of a three-layer background from the track bundle.
class SetMaterialTexturesSourcedFromAssetBundle : public engine::Component {
public:
    static void Describe(engine::Schema<SetMaterialTexturesSourcedFromAssetBundle>& p_schema);

private:
    void OnStart() override { Start(LoadTextures()); }
    engine::Routine LoadTextures();

    // Keys in the track bundle.
    std::string m_bg1Texture;
    std::string m_bg1Alpha;
    std::string m_bg2Texture;
    std::string m_bg2Alpha;
    std::string m_bg3Texture;
    std::string m_bg3Alpha;
};

}  // namespace velmora
