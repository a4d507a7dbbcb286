#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Curve.h"
#include "road/props/PropData.h"

namespace velmora {

class BakedCurve;

/// Turns a race's prop rules into single props. Each rule reseeds the shared generator, so it bakes the same each time.
class PropBaker {
public:
    PropBaker(std::vector<SplinePropSettings> p_rules, float p_splineLength);

    /// Sorted by their place on the lap.
    std::vector<std::shared_ptr<PropData>> Bake();
    /// How many of the props show each template.
    static std::map<const engine::Object*, int> GetPropCount(std::span<const std::shared_ptr<PropData>> p_props);
    /// A place on the lap, some way on from another.
    static float GetSplinePercentage(float p_base, float p_current);

private:
    void ApplyUniformDistribution(const SplinePropSettings& p_rule);
    void ApplyNonUniformDistribution(const SplinePropSettings& p_rule);
    /// One try at a scattered prop; the points are those that the rule has placed so far.
    bool TryScatter(const SplinePropSettings& p_rule, int p_index, const engine::Curve& p_density,
                    std::vector<engine::Vec2>& p_points);
    void AddProp(const SplinePropSettings& p_rule, engine::Handle<engine::Object> p_template, PropPosition p_side,
                 float p_percent, float p_offset);

    std::vector<SplinePropSettings> m_rules;
    float m_splineLength;
    std::vector<std::shared_ptr<PropData>> m_baked;
};

/// Makes one prop rule for each turn of a road, with signs along its outer side.
class SignPropBaker {
public:
    SignPropBaker(SplineSignsSettings p_settings, BakedCurve& p_curve);

    std::vector<SplinePropSettings> Bake();

private:
    std::vector<engine::Handle<engine::Object>> ChooseTemplates(std::size_t p_turnCount) const;

    SplineSignsSettings m_settings;
    BakedCurve& m_curve;
};

/// The persistent holder of the density curves of scattered props.
class AnimationCurveFactory : public engine::Component {
public:
    static void Describe(engine::Schema<AnimationCurveFactory>& p_schema);
    /// Made from its template on first use.
    static engine::Handle<AnimationCurveFactory> Instance();

    /// Null when there is none.
    const engine::Curve* GetAnimationCurveFromScatter(PropScatter p_scatter) const;

private:
    void OnCreate() override;

    static inline engine::Handle<AnimationCurveFactory> s_instance;

    std::map<PropScatter, engine::Curve> m_scatterList;
};

}  // namespace velmora
