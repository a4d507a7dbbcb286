/*
 * Reads shaders and materials from content files and stores the parameters that a material hands
 * to its shader. A shader's source is expanded once at loading, with its includes pasted in. A
 * material description goes through Read, which settles the drawing state and passes each
 * parameter to ReadParameter, and that picks a setter by the form of the value. Setters and
 * getters meet in one small list searched by ParameterId, whose numbers are shared by all
 * materials.
 */
#include "engine/render/Material.h"

#include "engine/base/Strings.h"
#include "engine/scene/Values.h"

namespace engine {
namespace {

// Nesting this deep is taken as proof that the includes form a circle, which would otherwise
// recurse without end.
constexpr int kDeepestInclude = 8;
constexpr std::string_view kIncludeLine = "#include \"";
// Tiling 1 by 1 and offset 0, in the layout of "_MainTex_ST".
constexpr Vec4 kWholeTexture{1.0f, 1.0f, 0.0f, 0.0f};

std::string ExpandIncludes(const AssetFile& p_file, int p_depth) {
    std::string source;
    int lineNumber = 0;
    for (const std::string& line : Split(p_file.ReadBytes(), '\n')) {
        ++lineNumber;
        // Only a directive at the very start of a line is replaced; an indented one is passed on
        // as it stands.
        if (!line.starts_with(kIncludeLine)) {
            source += line + '\n';
            continue;
        }
        // The length is the closing quote's position less the prefix's 10 characters: in `#include
        // "fog"` the quote is at 13, which leaves 3.
        const std::string name = line.substr(kIncludeLine.size(), line.rfind('"') - kIncludeLine.size());
        const std::optional<AssetFile> included = Assets::Find({Shader::kKind.folder, ""}, name);
        if (!included || p_depth == kDeepestInclude) {
            throw ContentError(p_file.Where(lineNumber),
                               included ? "the includes form a circle" : "there is no shaders/" + name);
        }
        // The #line keeps the compiler's messages in step with the file.
        source += ExpandIncludes(*included, p_depth + 1) + fmt::format("#line {}\n", lineNumber + 1);
    }
    return source;
}

ParameterId MainTextureTransform() {
    // Created on first use, so it does not depend on the order in which static objects of
    // different source files are set up.
    static const ParameterId id("_MainTex_ST");
    return id;
}

}  // namespace

std::shared_ptr<Shader> Shader::Load(const AssetFile& p_file) {
    auto shader = std::make_shared<Shader>();
    shader->m_source = ExpandIncludes(p_file, 0);
    return shader;
}

ParameterId::ParameterId(std::string_view p_name) {
    // One table for the whole program: the first name gets 0, the next new one 1, and a repeated
    // name its old number. This lets ids be compared as integers.
    static std::map<std::string, int, std::less<>> indices;
    auto found = indices.find(p_name);
    if (found == indices.end()) {
        found = indices.emplace(p_name, static_cast<int>(indices.size())).first;
    }
    m_index = found->second;
}

std::shared_ptr<Material> Material::Load(const AssetFile& p_file) {
    return Read(p_file.ReadYaml());
}

std::shared_ptr<Material> Material::Read(const Node& p_description) {
    p_description.AllowKeys({"shader", "blend", "cull", "depth_test", "depth_write", "queue", "parameters"});
    const Node& shader = p_description.Require("shader");
    auto material = std::make_shared<Material>(Assets::Load<Shader>(shader.AsString(), shader.Where()));
    const auto readOptional = [&](std::string_view p_key, auto& p_value) {
        if (const Node& node = p_description[p_key]) {
            ReadValue(node, p_value);
        }
    };
    // Blending comes first because it changes the defaults for depth writing and the queue. The
    // keys read after it can still override them: an alpha material gets queue 3000 and no depth
    // writes unless `queue` or `depth_write` says otherwise.
    readOptional("blend", material->Blending);
    if (material->Blending != Blend::Opaque) {
        material->DepthWrite = false;
        material->Queue = kTransparentQueue;
    }
    readOptional("cull", material->Culling);
    readOptional("depth_test", material->DepthTest);
    readOptional("depth_write", material->DepthWrite);
    readOptional("queue", material->Queue);
    for (const Node::Entry& entry : p_description["parameters"].Entries()) {
        material->ReadParameter(entry);
    }
    return material;
}

std::shared_ptr<Material> Material::WithShader(std::string_view p_shaderName) {
    return std::make_shared<Material>(Assets::Load<Shader>(p_shaderName));
}

void Material::ReadParameter(const Node::Entry& p_entry) {
    const Node& value = p_entry.value;
    if (!value) {
        SetTexture(p_entry.key, nullptr);
    } else if ((value.IsList() && !value.Items().empty() ? value.Items().front() : value).AsString().starts_with('#')) {
        SetColor(p_entry.key, value.AsColor());
    } else if (value.IsList()) {
        // More than four numbers would write past the end of `vector` below.
        if (value.Items().size() > 4) {
            value.Fail("expected at most four numbers");
        }
        // Missing numbers keep these defaults, so [2, 3] becomes (2, 3, 0, 1). A bare 2 takes the
        // float path instead and becomes (2, 0, 0, 0).
        Vec4 vector(0.0f, 0.0f, 0.0f, 1.0f);
        int axis = 0;
        for (const Node& number : value.Items()) {
            vector[axis++] = number.AsFloat();
        }
        SetVector(p_entry.key, vector);
    } else if (const std::optional<float> number = ParseFloat(value.AsString())) {
        SetFloat(p_entry.key, *number);
    } else {
        SetTexture(p_entry.key, Assets::Load<Texture>(value.AsString(), value.Where()));
    }
}

void Material::SetVectors(ParameterId p_id, std::span<const Vec4> p_values) {
    // The values must not be a span of this same parameter, because `assign` may not read from the
    // vector that it overwrites. An image set under the same id stays.
    FindOrAdd(p_id).Values.assign(p_values.begin(), p_values.end());
}

void Material::SetTexture(ParameterId p_id, std::shared_ptr<Texture> p_texture) {
    // A null texture is stored too, so Has is true afterwards.
    FindOrAdd(p_id).Image = std::move(p_texture);
}

Vec4 Material::GetVector(ParameterId p_id) const {
    const std::span<const Vec4> values = GetVectors(p_id);
    return values.empty() ? Vec4(0.0f) : values.front();
}

Color Material::GetColor(ParameterId p_id) const {
    const Vec4 value = GetVector(p_id);
    return {value.r, value.g, value.b, value.a};
}

std::span<const Vec4> Material::GetVectors(ParameterId p_id) const {
    static const ParameterId colorId("_Color");
    static constexpr Vec4 kWhiteVector(1.0f);
    // A parameter that was set wins even when it holds only a texture, in which case the span is
    // empty and GetVector reads zero. The span points into the material, so setting the same
    // parameter again can invalidate it.
    if (const Parameter* parameter = Find(p_id)) {
        return parameter->Values;
    }
    if (p_id == colorId) {
        return {&kWhiteVector, 1};
    }
    // The fallbacks are static so that the span outlives the call. A count of 0 makes it empty for
    // every other unset name.
    return {&kWholeTexture, p_id == MainTextureTransform() ? 1u : 0u};
}

std::shared_ptr<Texture> Material::GetTexture(ParameterId p_id) const {
    const Parameter* parameter = Find(p_id);
    return parameter ? parameter->Image : nullptr;
}

void Material::SetMainTexture(std::shared_ptr<Texture> p_texture) {
    SetTexture("_MainTex", std::move(p_texture));
}

void Material::SetMainTextureOffset(Vec2 p_offset) {
    // The tiling in xy is read back and kept. With nothing set it is the default 1 by 1, so an
    // offset of (0.25, 0) stores (1, 1, 0.25, 0).
    SetVector(MainTextureTransform(), Vec4(Vec2(GetVector(MainTextureTransform())), p_offset));
}

const Material::Parameter* Material::Find(ParameterId p_id) const {
    const auto found = std::ranges::find(m_parameters, p_id, &Parameter::Id);
    return found == m_parameters.end() ? nullptr : &*found;
}

Material::Parameter& Material::FindOrAdd(ParameterId p_id) {
    const auto found = std::ranges::find(m_parameters, p_id, &Parameter::Id);
    // Adding may move the whole list, so a reference or a pointer from Find holds only until the
    // next new parameter.
    return found == m_parameters.end() ? m_parameters.emplace_back(Parameter{p_id}) : *found;
}

void ReadValue(const Node& p_node, std::shared_ptr<Material>& p_material, const Scope&) {
    // A description in place makes a new material for this field alone, while a name goes through
    // the asset loader and an empty node clears the field.
    if (p_node.IsMap()) {
        p_material = Material::Read(p_node);
    } else {
        p_material = p_node ? Assets::Load<Material>(p_node.AsString(), p_node.Where()) : nullptr;
    }
}

}  // namespace engine
