#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace engine {

struct Scope;

/// GLSL ES 3.00 in content/shaders, with both stages in one file; see docs/rendering.md.
class Shader : public Asset, public Tracked {
public:
    static constexpr AssetKind kKind{"shaders", ".glsl"};

    static std::shared_ptr<Shader> Load(const AssetFile& p_file);
    /// With its `#include` lines replaced.
    const std::string& Source() const { return m_source; }

private:
    std::string m_source;
};

/// The name of a shader's uniform, looked up once. Keep one as a constant where it is set every step.
class ParameterId {
public:
    ParameterId() = default;
    ParameterId(std::string_view p_name);
    ParameterId(const char* p_name) : ParameterId(std::string_view(p_name)) {}
    ParameterId(const std::string& p_name) : ParameterId(std::string_view(p_name)) {}

    bool operator==(const ParameterId&) const = default;

private:
    int m_index = -1;
};

enum class Blend { Opaque, Alpha, Additive, Multiply };
enum class Cull { Back, Front, Off };

/// A shader with its parameters and drawing state: a file in content/materials, or a map written in place.
/// A parameter that was never set reads as zero; a texture and "_Color" read as white.
class Material : public Asset {
public:
    static constexpr AssetKind kKind{"materials", ".yaml"};

    /// Lower queues are drawn first. Below `kTransparentQueue` near things go first and equal ones are instanced;
    /// from it on, far things go first.
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(std::shared_ptr<Shader> p_shader) : m_shader(std::move(p_shader)) {}

    static std::shared_ptr<Material> Load(const AssetFile& p_file);
    static std::shared_ptr<Material> Read(const Node& p_description);
    static std::shared_ptr<Material> WithShader(std::string_view p_shaderName);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const Shader& GetShader() const { return *m_shader; }

    /// Whether the parameter has been given a value.
    bool Has(ParameterId p_id) const { return Find(p_id) != nullptr; }
    void SetFloat(ParameterId p_id, float p_value) { SetVector(p_id, Vec4(p_value, 0.0f, 0.0f, 0.0f)); }
    void SetVector(ParameterId p_id, const Vec4& p_value) { SetVectors(p_id, {&p_value, 1}); }
    void SetColor(ParameterId p_id, const Color& p_value) {
        SetVector(p_id, {p_value.r, p_value.g, p_value.b, p_value.a});
    }
    /// For a `vec4` array. Allocates only when it grows.
    void SetVectors(ParameterId p_id, std::span<const Vec4> p_values);
    void SetTexture(ParameterId p_id, std::shared_ptr<Texture> p_texture);
    float GetFloat(ParameterId p_id) const { return GetVector(p_id).x; }
    Vec4 GetVector(ParameterId p_id) const;
    Color GetColor(ParameterId p_id) const;
    std::span<const Vec4> GetVectors(ParameterId p_id) const;
    std::shared_ptr<Texture> GetTexture(ParameterId p_id) const;

    /// "_MainTex", whose tiling and offset reach the shader as the xy and zw of "_MainTex_ST".
    void SetMainTexture(std::shared_ptr<Texture> p_texture);
    void SetMainTextureOffset(Vec2 p_offset);

    Blend Blending = Blend::Opaque;
    Cull Culling = Cull::Back;
    bool DepthTest = true;
    bool DepthWrite = true;
    int Queue = kOpaqueQueue;

private:
    struct Parameter {
        ParameterId Id;
        std::vector<Vec4> Values;
        std::shared_ptr<Texture> Image;
    };

    const Parameter* Find(ParameterId p_id) const;
    Parameter& FindOrAdd(ParameterId p_id);
    void ReadParameter(const Node::Entry& p_entry);

    std::shared_ptr<Shader> m_shader;
    std::vector<Parameter> m_parameters;
};

/// A field names a material's file, or describes one in place.
void ReadValue(const Node& p_node, std::shared_ptr<Material>& p_material, const Scope& p_scope);

}  // namespace engine
