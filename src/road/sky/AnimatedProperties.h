#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine {
class Graphic;
class Renderable;
}  // namespace engine

namespace velmora {

/// Base of the components whose plain fields a clip animates, and which push only what has changed into materials.
/// A parameter that a material doesn't have is skipped for that material.
class AnimatedMaterialFields : public engine::Component {
public:
    static void Describe(engine::Schema<AnimatedMaterialFields>& p_schema);

    /// Finds the materials again, and takes the colours and any unset float from the first one.
    virtual void RefreshFloatParameters();

protected:
    /// One field, the shader parameter behind it, and what was last pushed there.
    template <class Value>
    struct Parameter {
        std::string name;
        Value value{};
        Value pushed{};
        engine::ParameterId id;
    };

    void OnCreate() override { RefreshFloatParameters(); }
    void LateUpdate() override;
    /// The main material first.
    virtual std::vector<std::shared_ptr<engine::Material>> FindMaterials(engine::Renderable& p_target);

    void Read(Parameter<engine::Color>& p_parameter) const;
    /// Answers whether the colour had changed.
    bool Push(Parameter<engine::Color>& p_parameter) const;

    /// Describes a parameter's value and its name as two fields.
    template <class Owner, class Value>
    static void DescribeParameter(engine::Schema<Owner>& p_schema, std::string_view p_valueKey,
                                  std::string_view p_nameKey, Parameter<Value> Owner::*p_parameter);

    std::vector<std::shared_ptr<engine::Material>> m_materials;

private:
    std::array<Parameter<float>*, 4> Floats() { return {&m_float1, &m_float2, &m_float3, &m_float4}; }

    engine::Handle<engine::Renderable> m_targetRenderer;
    Parameter<float> m_float1;
    Parameter<float> m_float2;
    Parameter<float> m_float3;
    Parameter<float> m_float4;
};

/// Drives a colour, the main texture's tiling and offset, and four floats of shared materials.
class AnimatedMaterialProperty : public AnimatedMaterialFields {
public:
    static void Describe(engine::Schema<AnimatedMaterialProperty>& p_schema);

    void RefreshFloatParameters() override;

protected:
    void LateUpdate() override;
    std::vector<std::shared_ptr<engine::Material>> FindMaterials(engine::Renderable& p_target) override;

private:
    std::vector<engine::Handle<engine::Renderable>> m_additionalRenderers;
    Parameter<engine::Color> m_color{"_Color"};
    engine::Vec2 m_tiling{1.0f};
    engine::Vec2 m_offset{0.0f};

    engine::Vec4 m_pushedTilingAndOffset{};
};

/// The same on the renderer's own copy of its material, so that nothing else changes.
class AnimatedInstanceMaterialProperty : public AnimatedMaterialProperty {
private:
    std::vector<std::shared_ptr<engine::Material>> FindMaterials(engine::Renderable& p_target) override;
};

/// Drives the colours of the sky.
class AnimatedBackgroundProperty : public AnimatedMaterialFields {
public:
    /// Half-way between the horizon and the sky, for the rear-view mirror.
    static inline engine::Color SkyColorInFirstPersonRearview;

    static void Describe(engine::Schema<AnimatedBackgroundProperty>& p_schema);

    void RefreshFloatParameters() override;

private:
    void LateUpdate() override;
    void PublishSkyColor() const;

    Parameter<engine::Color> m_horizon{"_HorColor"};
    Parameter<engine::Color> m_sky{"_SkyColor"};
    Parameter<engine::Color> m_sun{"_SunColor"};
};

/// Drives the two tones of the clouds.
class AnimatedCloudProperty : public AnimatedMaterialFields {
public:
    static void Describe(engine::Schema<AnimatedCloudProperty>& p_schema);

    void RefreshFloatParameters() override;

private:
    void LateUpdate() override;

    Parameter<engine::Color> m_bright{"_BrightColor"};
    Parameter<engine::Color> m_dark{"_DarkColor"};
};

/// Drives the scene's light and fog. Nothing is pushed until a field changes.
class AnimatedRenderSettings : public engine::Component, public engine::RenderSettings {
public:
    static void Describe(engine::Schema<AnimatedRenderSettings>& p_schema);

private:
    void OnCreate() override { m_pushed = *this; }
    void LateUpdate() override;

    engine::RenderSettings m_pushed;
};

/// Drives the colour of canvas graphics.
class AnimatedUIGraphicColor : public engine::Component {
public:
    enum class AnimationMode { Color, AlphaSet, AlphaMultiply };

    static void Describe(engine::Schema<AnimatedUIGraphicColor>& p_schema);

private:
    void OnStart() override;
    void LateUpdate() override;

    std::vector<engine::Handle<engine::Graphic>> m_targetGraphic;
    bool m_findInHierarchy = false;
    AnimationMode m_mode = AnimationMode::Color;
    engine::Color m_animatedColor;

    std::vector<engine::Color> m_startingColors;
    engine::Color m_pushedColor;
};

}  // namespace velmora
