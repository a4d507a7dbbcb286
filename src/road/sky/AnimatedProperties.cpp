/*
 * Carries values that animation writes into component fields on to materials, render settings and
 * canvas graphics. The material classes first read their starting values in
 * RefreshFloatParameters, which also finds the materials and resolves the parameter names.
 * LateUpdate then compares each value with the one last pushed and writes it on a change. The
 * refresh has to come first: without materials, LateUpdate would mark values as pushed though
 * nothing received them.
 */
#include "road/sky/AnimatedProperties.h"

#include "engine/canvas/Graphic.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"

namespace velmora {

using engine::Color;
using engine::Material;
using engine::Vec4;

namespace {

// Compares the squared distance, so the limit is a length of 0.00001. A step of 0.001 in one
// channel gives 0.000001 and counts; a step of 0.000001 does not. Since a skipped step leaves the
// pushed value alone, slow drift adds up until it counts.
bool Differ(const Vec4& p_first, const Vec4& p_second) {
    return glm::dot(p_first - p_second, p_first - p_second) >= 1e-10f;
}

Vec4 Channels(const Color& p_color) {
    return {p_color.r, p_color.g, p_color.b, p_color.a};
}

// Materials that lack the parameter are passed over, so one list may mix different shaders.
void SetWherePresent(std::span<const std::shared_ptr<Material>> p_materials, engine::ParameterId p_id,
                     const Vec4& p_value) {
    for (const auto& material : p_materials) {
        if (material->Has(p_id)) {
            material->SetVector(p_id, p_value);
        }
    }
}

engine::ParameterId TilingAndOffset() {
    static const engine::ParameterId id("_MainTex_ST");
    return id;
}

}  // namespace

// Exposes one Parameter as two keys, its value and its name. Accessors are needed because a member
// pointer cannot reach into a nested member. A name set through the schema takes effect at the
// next refresh, when the id is made from it.
template <class Owner, class Value>
void AnimatedMaterialFields::DescribeParameter(engine::Schema<Owner>& p_schema, std::string_view p_valueKey,
                                               std::string_view p_nameKey, Parameter<Value> Owner::*p_parameter) {
    p_schema.Property(
        p_valueKey, [p_parameter](const Owner& p_self) { return (p_self.*p_parameter).value; },
        [p_parameter](Owner& p_self, Value p_value) { (p_self.*p_parameter).value = p_value; });
    p_schema.Property(
        p_nameKey, [p_parameter](const Owner& p_self) { return (p_self.*p_parameter).name; },
        [p_parameter](Owner& p_self, std::string p_name) { (p_self.*p_parameter).name = std::move(p_name); });
}

void AnimatedMaterialFields::Describe(engine::Schema<AnimatedMaterialFields>& p_schema) {
    p_schema.Field("target_renderer", &AnimatedMaterialFields::m_targetRenderer);
    DescribeParameter(p_schema, "float_value1", "float_parameter_name1", &AnimatedMaterialFields::m_float1);
    DescribeParameter(p_schema, "float_value2", "float_parameter_name2", &AnimatedMaterialFields::m_float2);
    DescribeParameter(p_schema, "float_value3", "float_parameter_name3", &AnimatedMaterialFields::m_float3);
    DescribeParameter(p_schema, "float_value4", "float_parameter_name4", &AnimatedMaterialFields::m_float4);
}

// The shared material is written to directly, so a change shows on whatever else draws with it.
std::vector<std::shared_ptr<Material>> AnimatedMaterialFields::FindMaterials(engine::Renderable& p_target) {
    return {p_target.SharedMaterial()};
}

void AnimatedMaterialFields::RefreshFloatParameters() {
    // Without a target, the Renderable on the same object is used. The target's material comes
    // first in the list, and starting values are read from that one.
    m_materials = FindMaterials(m_targetRenderer ? *m_targetRenderer : *Get<engine::Renderable>());
    for (Parameter<float>* parameter : Floats()) {
        // A shared material may still hold what an earlier scene left in it, which a clip's 0 must replace.
        parameter->id = parameter->name;
        // A value of 0 counts as not set. If the material holds 0.7, a value of 0 becomes 0.7 and
        // nothing is written, while a value of 0.3 stays and is pushed at the next LateUpdate. A 0
        // that a clip writes later differs from the pushed 0.7 and does reach the material.
        parameter->pushed = m_materials.front()->GetFloat(parameter->id);
        if (parameter->value == 0.0f) {
            parameter->value = parameter->pushed;
        }
    }
}

void AnimatedMaterialFields::LateUpdate() {
    for (Parameter<float>* parameter : Floats()) {
        // The exchange stores the new value and returns the old one, so the comparison and the
        // bookkeeping are one step. Floats are compared exactly, without the tolerance that
        // colours get.
        if (std::exchange(parameter->pushed, parameter->value) != parameter->value) {
            SetWherePresent(m_materials, parameter->id, {parameter->value, 0.0f, 0.0f, 0.0f});
        }
    }
}

// The material's colour replaces the field's, whatever the field held, unlike a float, which gives
// way just at 0. If the first material lacks the parameter, the field keeps its value.
void AnimatedMaterialFields::Read(Parameter<Color>& p_parameter) const {
    p_parameter.id = p_parameter.name;
    if (m_materials.front()->Has(p_parameter.id)) {
        p_parameter.value = p_parameter.pushed = m_materials.front()->GetColor(p_parameter.id);
    }
}

// Returns whether the colour changed, for callers that derive something from it. The change counts
// even if none of the materials has the parameter.
bool AnimatedMaterialFields::Push(Parameter<Color>& p_parameter) const {
    if (!Differ(Channels(p_parameter.value), Channels(p_parameter.pushed))) {
        return false;
    }
    p_parameter.pushed = p_parameter.value;
    SetWherePresent(m_materials, p_parameter.id, Channels(p_parameter.value));
    return true;
}

void AnimatedMaterialProperty::Describe(engine::Schema<AnimatedMaterialProperty>& p_schema) {
    p_schema.Base<AnimatedMaterialFields>();
    p_schema.Field("additional_renderers", &AnimatedMaterialProperty::m_additionalRenderers);
    DescribeParameter(p_schema, "color_value", "color_parameter_name", &AnimatedMaterialProperty::m_color);
    p_schema.Field("tiling", &AnimatedMaterialProperty::m_tiling);
    p_schema.Field("offset", &AnimatedMaterialProperty::m_offset);
}

// The target's material stays in front, because the refresh reads from the first entry. Empty
// slots among the additional renderers are skipped.
std::vector<std::shared_ptr<Material>> AnimatedMaterialProperty::FindMaterials(engine::Renderable& p_target) {
    std::vector materials{p_target.SharedMaterial()};
    for (const auto& renderer : m_additionalRenderers) {
        if (renderer) {
            materials.push_back(renderer->SharedMaterial());
        }
    }
    return materials;
}

void AnimatedMaterialProperty::RefreshFloatParameters() {
    // Must come first, since it fills the material list that Read and the tiling below depend on.
    AnimatedMaterialFields::RefreshFloatParameters();
    Read(m_color);
    if (m_materials.front()->Has(TilingAndOffset())) {
        m_pushedTilingAndOffset = m_materials.front()->GetVector(TilingAndOffset());
        m_tiling = {m_pushedTilingAndOffset.x, m_pushedTilingAndOffset.y};
        m_offset = {m_pushedTilingAndOffset.z, m_pushedTilingAndOffset.w};
    }
}

void AnimatedMaterialProperty::LateUpdate() {
    Push(m_color);
    // Tiling goes into x and y and offset into z and w: a tiling of 2, 1 with an offset of 0.5, 0
    // is sent as 2, 1, 0.5, 0. A change in either sends both.
    if (const Vec4 wanted(m_tiling, m_offset); Differ(wanted, m_pushedTilingAndOffset)) {
        m_pushedTilingAndOffset = wanted;
        SetWherePresent(m_materials, TilingAndOffset(), wanted);
    }
    AnimatedMaterialFields::LateUpdate();
}

// Asks for the renderable's own material in place of the shared one that the other versions take,
// and animates that.
std::vector<std::shared_ptr<Material>> AnimatedInstanceMaterialProperty::FindMaterials(engine::Renderable& p_target) {
    return {p_target.OwnMaterial()};
}

void AnimatedBackgroundProperty::Describe(engine::Schema<AnimatedBackgroundProperty>& p_schema) {
    p_schema.Base<AnimatedMaterialFields>();
    DescribeParameter(p_schema, "horizon_color", "horizon_parameter_name", &AnimatedBackgroundProperty::m_horizon);
    DescribeParameter(p_schema, "sky_color", "sky_parameter_name", &AnimatedBackgroundProperty::m_sky);
    DescribeParameter(p_schema, "sun_color", "sun_parameter_name", &AnimatedBackgroundProperty::m_sun);
}

void AnimatedBackgroundProperty::RefreshFloatParameters() {
    AnimatedMaterialFields::RefreshFloatParameters();
    Read(m_horizon);
    Read(m_sky);
    Read(m_sun);
    // Published once here, so that the mixed colour is there before a clip changes anything.
    PublishSkyColor();
}

void AnimatedBackgroundProperty::LateUpdate() {
    // Pushed in a statement of its own because the condition below stops at the first true
    // operand: placed second there, a changed horizon would wait whenever the sky had changed too.
    const bool horizonChanged = Push(m_horizon);
    if (Push(m_sky) || horizonChanged) {
        PublishSkyColor();
    }
    Push(m_sun);
    AnimatedMaterialFields::LateUpdate();
}

// The even mix of both colours: a channel of 0.2 at the horizon and 0.8 in the sky gives 0.5. The
// sun has no part in it, so a change of the sun does not publish again.
void AnimatedBackgroundProperty::PublishSkyColor() const {
    SkyColorInFirstPersonRearview = engine::Lerp(m_horizon.value, m_sky.value, 0.5f);
}

void AnimatedCloudProperty::Describe(engine::Schema<AnimatedCloudProperty>& p_schema) {
    p_schema.Base<AnimatedMaterialFields>();
    DescribeParameter(p_schema, "bright_color", "bright_parameter_name", &AnimatedCloudProperty::m_bright);
    DescribeParameter(p_schema, "dark_color", "dark_parameter_name", &AnimatedCloudProperty::m_dark);
}

void AnimatedCloudProperty::RefreshFloatParameters() {
    // Finds the materials that both reads below use.
    AnimatedMaterialFields::RefreshFloatParameters();
    Read(m_bright);
    Read(m_dark);
}

void AnimatedCloudProperty::LateUpdate() {
    Push(m_bright);
    Push(m_dark);
    AnimatedMaterialFields::LateUpdate();
}

// The keys point at members inherited from RenderSettings, so this component holds a full set of
// settings of its own, which clips animate.
void AnimatedRenderSettings::Describe(engine::Schema<AnimatedRenderSettings>& p_schema) {
    p_schema.Field("ambient_light", &RenderSettings::AmbientLight);
    p_schema.Field("sun_color", &RenderSettings::SunColor);
    p_schema.Field("night_glow", &RenderSettings::NightGlow);
    p_schema.Field("fog_color", &RenderSettings::FogColor);
    p_schema.Field("fog_start_distance", &RenderSettings::FogStartDistance);
    p_schema.Field("fog_end_distance", &RenderSettings::FogEndDistance);
}

// Copies just the settings that changed since the last push into the current ones. A setting that
// no clip moves therefore does not overwrite what other code has put there. The lambda is generic
// because the settings differ in type.
void AnimatedRenderSettings::LateUpdate() {
    const auto push = [this](auto p_setting) {
        if (std::exchange(m_pushed.*p_setting, this->*p_setting) != this->*p_setting) {
            Current().*p_setting = this->*p_setting;
        }
    };
    push(&RenderSettings::AmbientLight);
    push(&RenderSettings::SunColor);
    push(&RenderSettings::NightGlow);
    push(&RenderSettings::FogColor);
    push(&RenderSettings::FogStartDistance);
    push(&RenderSettings::FogEndDistance);
}

void AnimatedUIGraphicColor::Describe(engine::Schema<AnimatedUIGraphicColor>& p_schema) {
    p_schema.Field("target_graphic", &AnimatedUIGraphicColor::m_targetGraphic);
    p_schema.Field("find_in_hierarchy", &AnimatedUIGraphicColor::m_findInHierarchy);
    p_schema.Field("mode", &AnimatedUIGraphicColor::m_mode);
    p_schema.Field("animated_color", &AnimatedUIGraphicColor::m_animatedColor);
}

// A list set beforehand wins; otherwise the graphics come from this object, or from its hierarchy
// when m_findInHierarchy is set. With none found, the component disables itself and the loop below
// has nothing to do.
void AnimatedUIGraphicColor::OnStart() {
    if (m_targetGraphic.empty()) {
        m_targetGraphic =
            m_findInHierarchy ? GetObject().GetAllInChildren<engine::Graphic>() : GetObject().GetAll<engine::Graphic>();
    }
    if (m_targetGraphic.empty()) {
        engine::LogWarning("Couldn't find a MaskableGraphic component. Script will be disabled.");
        SetEnabled(false);
    }
    for (const auto& graphic : m_targetGraphic) {
        // Kept in the order of m_targetGraphic, since LateUpdate pairs the two lists by index.
        m_startingColors.push_back(graphic->GetColor());
    }
    // Marks the present colour as pushed, so the graphics keep their own colours until the
    // animated one changes.
    m_pushedColor = m_animatedColor;
}

void AnimatedUIGraphicColor::LateUpdate() {
    if (std::exchange(m_pushedColor, m_animatedColor) == m_animatedColor) {
        return;
    }
    for (std::size_t index = 0; index < m_startingColors.size(); ++index) {
        const Color& start = m_startingColors[index];
        // A starting alpha of 0.5 and an animated alpha of 0.5 give 0.25 in AlphaMultiply, and 0.5
        // in a mode that just sets the alpha. Working from the starting colour keeps repeated
        // updates from compounding. Color mode ignores this result and replaces the whole colour.
        const float alpha = m_animatedColor.a * (m_mode == AnimationMode::AlphaMultiply ? start.a : 1.0f);
        m_targetGraphic.at(index)->SetColor(m_mode == AnimationMode::Color ? m_animatedColor : start.WithAlpha(alpha));
    }
}

}  // namespace velmora
