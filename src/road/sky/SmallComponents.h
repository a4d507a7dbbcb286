#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Renderable;
class RenderTarget;
class Texture;
}  // namespace engine

namespace velmora {

/// Drives a fake shadow's material from the pitch of its object and the heading of its parent.
class LightToShadow : public engine::Component {
public:
    static void Describe(engine::Schema<LightToShadow>& p_schema);

private:
    void OnCreate() override { m_lastAngles = Angles(); }
    void Update() override;
    engine::Vec2 Angles() const;

    std::shared_ptr<engine::Material> m_shadowMaterial;
    engine::Vec2 m_angleRange{};  // degrees
    engine::Vec2 m_shadowRange{};

    engine::Vec2 m_lastAngles{};
};

/// Keeps its object facing another.
class LookAtTransform : public engine::Component {
public:
    static void Describe(engine::Schema<LookAtTransform>& p_schema);

private:
    void Update() override;

    engine::Handle<engine::Object> m_targetToLookAt;
};

/// Sets textures of a shared material once, by parameter name.
class MaterialTextureChanger : public engine::Component {
public:
    static void Describe(engine::Schema<MaterialTextureChanger>& p_schema);

private:
    void OnCreate() override;

    engine::Handle<engine::Renderable> m_mesh;
    std::map<std::string, std::shared_ptr<engine::Texture>> m_list;
};

/// Copies one render target into others on every step.
class MultipleRenderTextures : public engine::Component {
public:
    std::shared_ptr<engine::RenderTarget> Origin;
    std::vector<std::shared_ptr<engine::RenderTarget>> Destinies;

private:
    void Update() override;
};

/// Spins its object, also while the game is paused.
class SimpleRotation : public engine::Component {
public:
    static void Describe(engine::Schema<SimpleRotation>& p_schema);

private:
    void Update() override;

    engine::Vec3 m_rotateSpeed{};  // degrees a second
};

/// Fills the material of a three-layer background from the track bundle.
class SetMaterialTexturesSourcedFromAssetBundle : public engine::Component {
public:
    static void Describe(engine::Schema<SetMaterialTexturesSourcedFromAssetBundle>& p_schema);

private:
    static constexpr std::array kParameters{"_BG1", "_BG1Alpha", "_BG2", "_BG2Alpha", "_BG3", "_BG3Alpha"};

    void OnStart() override { Start(LoadTextures()); }
    engine::Routine LoadTextures();

    std::array<std::string, kParameters.size()> m_keys;
};

}  // namespace velmora
