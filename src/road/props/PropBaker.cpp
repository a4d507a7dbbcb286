/*
 * Turns placement rules into prop records sorted by their place on the lap. PropBaker seeds the
 * shared random generator for each rule, then spreads its props evenly or by a density curve from
 * AnimationCurveFactory; both ways end in AddProp. SignPropBaker works a step earlier and writes
 * rules of the same type for the turns of a curve. Because of the seeding, the number and order of
 * random draws decide a layout, so adding, removing or moving a draw changes what an existing seed
 * gives.
 */
#include "road/props/PropBaker.h"

#include <algorithm>

#include "core/util/PercentageUtils.h"
#include "core/util/ShuffleBag.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "road/curve/BakedCurve.h"
#include "road/spline/SplineMaster.h"
#include "road/view/TrackManager.h"

namespace velmora {

using engine::Handle;
using engine::Object;
using engine::Random;

namespace {

constexpr int kMaxTries = 50;  // after the first

/// As a fraction of the lap.
float Extent(const SplinePropSettings& p_rule) {
    if (p_rule.PropExpanse == PropDistance::Percentage) {
        return p_rule.DistancePercentage;
    }
    const Object& start = p_rule.OwnerSplineProp->GetObject();
    // A target equal to the start means the whole lap; the subtraction below would give 0.
    if (p_rule.DistanceTarget.Get() == &start) {
        return 1.0f;
    }
    const SplineMaster& master = *p_rule.OwnerSplineProp->Master();
    // The difference is negative when the stretch runs across the start of the lap: from 0.9 to
    // 0.1 it is -0.8, which stands for 0.2 of a lap. Owner, master and target must all be set
    // here.
    return PercentageUtils::NormalizeRatio(master.GetPositionForSplineElement(*p_rule.DistanceTarget) -
                                           master.GetPositionForSplineElement(start));
}

float DrawOffset(const SplinePropSettings& p_rule) {
    // Equal bounds take no random draw, so giving a rule a range of offsets also shifts its later
    // draws.
    return p_rule.MinOffset == p_rule.MaxOffset ? p_rule.MinOffset
                                                : Random::Shared().Range(p_rule.MinOffset, p_rule.MaxOffset);
}

// Reads the weights as run lengths. Weights 2 and 1 make a period of 3: indexes 0 and 1 take the
// first option, 2 the second, and 3 the first again. Fractions are cut off, so an option with a
// weight of 0.5 is never taken.
Handle<Object> RepeatedTemplate(std::span<const WeightedPropPrefab> p_options, int p_index) {
    int period = 0;
    for (const WeightedPropPrefab& option : p_options) {
        period += engine::TruncateToInt(option.Weight);
    }
    // With no whole weight at all the period is 0, which must not reach the modulo; the loop then
    // finds nothing and the result is null.
    int remaining = period == 0 ? p_index : p_index % period;
    for (const WeightedPropPrefab& option : p_options) {
        remaining -= engine::TruncateToInt(option.Weight);
        if (remaining < 0) {
            return option.Prefab;
        }
    }
    return nullptr;
}

Handle<Object> WeightedTemplate(std::span<const WeightedPropPrefab> p_options) {
    float total = 0.0f;
    for (const WeightedPropPrefab& option : p_options) {
        total += option.Weight;
    }
    if (engine::Approximately(total, 0.0f)) {
        return nullptr;
    }
    // The draw falls somewhere in the summed weights, and the first option whose running sum
    // reaches it wins. With weights 1 and 3, a value of 0.5 gives 2; the sums are 1 and 4, so the
    // second option is taken.
    const float drawn = total * Random::Shared().Value();
    float sum = 0.0f;
    for (const WeightedPropPrefab& option : p_options) {
        sum += option.Weight;
        if (sum >= drawn) {
            return option.Prefab;
        }
    }
    return nullptr;
}

Handle<Object> ChooseTemplate(const SplinePropSettings& p_rule, int p_index) {
    // A single template wins over the list. The starting template is tested before the ending one,
    // so it takes the only place of a rule with an Amount of 1.
    if (p_rule.PropPrefab || p_rule.PropPrefabs.empty()) {
        return p_rule.PropPrefab;
    }
    if (p_index == 0 && p_rule.StartingPropPrefab) {
        return p_rule.StartingPropPrefab;
    }
    if (p_index == p_rule.Amount - 1 && p_rule.EndingPropPrefab) {
        return p_rule.EndingPropPrefab;
    }
    return p_rule.UsesPropPrefabsRepetition ? RepeatedTemplate(p_rule.PropPrefabs, p_index)
                                            : WeightedTemplate(p_rule.PropPrefabs);
}

}  // namespace

PropBaker::PropBaker(std::vector<SplinePropSettings> p_rules, float p_splineLength)
    : m_rules(std::move(p_rules)), m_splineLength(p_splineLength) {}

std::vector<std::shared_ptr<PropData>> PropBaker::Bake() {
    // Each bake starts afresh, so baking twice does not double the props.
    m_baked.clear();
    for (SplinePropSettings& rule : m_rules) {
        // This edits the baker's own rules, so the null options are gone for a later bake as well.
        if (std::erase_if(rule.PropPrefabs, [](const WeightedPropPrefab& p_option) { return !p_option.Prefab; }) > 0) {
            engine::LogWarning("[PropBaker::Bake] Removed null options from a SplineProps somewhere over the rainbow.");
        }
        // Seeding for each rule keeps them independent: a change to one rule leaves the random
        // draws of the others as they were.
        Random::Shared().Seed(static_cast<std::uint64_t>(rule.Seed));
        if (rule.Distribution == PropDistribution::NonUniform) {
            ApplyNonUniformDistribution(rule);
        } else {
            ApplyUniformDistribution(rule);
        }
    }
    // The sort is stable, so props at the same place keep the order of their rules, and a pair
    // keeps left before right.
    std::ranges::stable_sort(m_baked, {}, &PropData::SplinePercentage);
    return m_baked;
}

std::map<const Object*, int> PropBaker::GetPropCount(std::span<const std::shared_ptr<PropData>> p_props) {
    std::map<const Object*, int> counts;
    for (const auto& prop : p_props) {
        ++counts[prop->Prefab.Get()];
    }
    return counts;
}

float PropBaker::GetSplinePercentage(float p_base, float p_current) {
    const float sum = p_base + p_current;
    return sum > 1.0f ? sum - 1.0f : sum;
}

void PropBaker::ApplyUniformDistribution(const SplinePropSettings& p_rule) {
    const float extent = Extent(p_rule);
    int count = p_rule.Amount;
    // Lowers the count when the props would stand closer than the radius. With an extent of 0.5, a
    // length of 1000, an Amount of 50 and a Radius of 20, the spacing would be 10, so the count
    // becomes 500 / 20 = 25.
    if (count > 0 && extent / static_cast<float>(count) * m_splineLength < p_rule.Radius) {
        count = engine::FloorToInt(extent * m_splineLength / p_rule.Radius);
        engine::LogWarning(
            "[PropBaker::ApplyUniformDistribution] Used Amount={} to fit the following SplinePropSettings: {}", count,
            p_rule.ToString());
    }

    float percent = p_rule.SplinePosition;
    for (int index = 0; index < count; ++index) {
        const float offset = DrawOffset(p_rule);
        if (p_rule.Position == PropPosition::Both) {
            // The pair shares one offset and so stands level, but template and scale are drawn
            // separately for each side.
            AddProp(p_rule, ChooseTemplate(p_rule, index), PropPosition::Left, percent, offset);
            AddProp(p_rule, ChooseTemplate(p_rule, index), PropPosition::Right, percent, offset);
        } else {
            // Even indexes, starting with the first prop, take the alternate template. They skip
            // ChooseTemplate and with it any random draw.
            const bool alternate = index % 2 == 0 && p_rule.AlternatePropPrefab;
            AddProp(p_rule, alternate ? p_rule.AlternatePropPrefab : ChooseTemplate(p_rule, index), p_rule.Position,
                    percent, offset);
        }
        // The last prop stands one step short of the end, so on a full lap it does not land on the
        // first: four props from 0 stand at 0, 0.25, 0.5 and 0.75. The sum may pass 1, as AddProp
        // wraps it.
        percent += extent / static_cast<float>(count);
    }
}

void PropBaker::ApplyNonUniformDistribution(const SplinePropSettings& p_rule) {
    const engine::Curve* density = AnimationCurveFactory::Instance()->GetAnimationCurveFromScatter(p_rule.Scatter);
    if (!density) {
        engine::LogError("[PropBaker] There is no density curve for this rule, so it is skipped: {}",
                         p_rule.ToString());
        return;
    }
    // Holds the places taken by this rule alone, so props of different rules may stand closer than
    // the radius.
    std::vector<engine::Vec2> points;
    std::vector<std::string> dropped;
    for (int index = 0; index < p_rule.Amount; ++index) {
        bool placed = false;
        // Each element gets one try and up to 50 more. One that finds no room is left out, so a
        // crowded rule yields fewer props than its Amount.
        for (int attempt = 0; attempt <= kMaxTries && !placed; ++attempt) {
            placed = TryScatter(p_rule, index, *density, points);
        }
        if (!placed) {
            dropped.push_back(std::to_string(index));
        }
    }
    if (!dropped.empty()) {
        engine::LogInfo(
            "[PropBaker::ApplyNonUniformDistribution] Max tries ({}) reached for elements {} of {}. "
            "These props will be ignored.",
            kMaxTries, engine::Join(dropped, ", "), p_rule.Amount);
    }
}

bool PropBaker::TryScatter(const SplinePropSettings& p_rule, int p_index, const engine::Curve& p_density,
                           std::vector<engine::Vec2>& p_points) {
    const float along = Random::Shared().Value();
    // The density is the chance of keeping a place: where the curve is 0.3, about three in ten
    // tries pass, and where it is 1 or more, all do.
    if (Random::Shared().Value() > p_density.Evaluate(along)) {
        return false;
    }
    const float offset = DrawOffset(p_rule);
    const float percent = p_rule.SplinePosition + Extent(p_rule) * along;
    // Distances are measured on the flattened road, across and along. The side is not part of the
    // point and is drawn later, so props on opposite sides keep the radius too.
    const engine::Vec2 point{offset * TrackManager::OFFSET_PER_LANE, percent * m_splineLength};
    const auto isTooNear = [&](engine::Vec2 p_other) { return glm::distance(point, p_other) < p_rule.Radius; };
    if (std::ranges::any_of(p_points, isTooNear)) {
        return false;
    }
    p_points.push_back(point);
    PropPosition side = p_rule.Position;
    if (side == PropPosition::Both) {
        side = Random::Shared().Value() >= 0.5f ? PropPosition::Left : PropPosition::Right;
    }
    AddProp(p_rule, ChooseTemplate(p_rule, p_index), side, percent, offset);
    return true;
}

void PropBaker::AddProp(const SplinePropSettings& p_rule, Handle<Object> p_template, PropPosition p_side,
                        float p_percent, float p_offset) {
    m_baked.push_back(std::make_shared<PropData>(PropData{
        .SplinePercentage = PercentageUtils::NormalizeRatio(p_percent),
        .TrackOffset = p_offset,
        .Scale = Random::Shared().Range(p_rule.MinScale, p_rule.MaxScale),
        .FastSpawnScale = p_rule.FastSpawnScale,
        .Position = p_side,
        .Prefab = p_template,
        .CustomLapVisibility = p_rule.CustomLapVisibility,
        .StartingLapVisibility = p_rule.StartingLapVisibility,
        .EndingLapVisibility = p_rule.EndingLapVisibility,
    }));
}

SignPropBaker::SignPropBaker(SplineSignsSettings p_settings, BakedCurve& p_curve)
    : m_settings(std::move(p_settings)), m_curve(p_curve) {}

std::vector<SplinePropSettings> SignPropBaker::Bake() {
    // Written as a negation so that NaN is refused as well as 0 and below; the radius is a divisor
    // further down.
    if (!(m_settings.Radius > 0.0f)) {
        engine::LogError("[SignPropBaker] The signs need a radius above 0, so the turns stay unmarked.");
        return {};
    }
    const float length = m_curve.CalculateLinearLength();
    // Converts metres into a share of the lap, the unit in which the turns are asked for.
    const float percentPerMetre = TrackManager::METERS_TO_CURVE_UNITS / length;
    const float start = m_settings.TurnStartAnticipation * percentPerMetre;
    const std::vector<BakedCurveTurn>& turns =
        m_settings.SignGroupLength > 0.0f
            ? m_curve.CalculateTurnsWithLength(m_settings.TurnAngleThreshold, start,
                                               m_settings.SignGroupLength * percentPerMetre)
            : m_curve.CalculateTurnsWithAnticipation(m_settings.TurnAngleThreshold, start,
                                                     m_settings.TurnEndAnticipation * percentPerMetre);

    const std::vector<Handle<Object>> templates = ChooseTemplates(turns.size());
    std::vector<SplinePropSettings> rules;
    // Runs over the templates, not the turns, because ChooseTemplates returns an empty list when
    // it fails. A null template leaves just its own turn without signs.
    for (std::size_t index = 0; index < templates.size(); ++index) {
        if (!templates[index]) {
            continue;
        }
        const BakedCurveTurn& turn = turns.at(index);
        SplinePropSettings& rule = rules.emplace_back();
        rule.PropPrefab = templates[index];
        if (m_settings.SignHandling == CurveSignHandling::Alternate) {
            // ChooseTemplates has made sure of two options. Its choice here is option 0, so in an
            // evenly spread rule the signs run 1, 0, 1, 0.
            rule.AlternatePropPrefab = m_settings.SignPrefabs.at(1);
        }
        // Rounds down so that the signs keep the radius: a turn over 0.05 of a length of 1000 with
        // a Radius of 20 gives 2.5, hence 2 signs. A turn shorter than the radius gets none.
        rule.Amount = engine::FloorToInt(turn.TurnDistance() * length / m_settings.Radius);
        rule.SplinePosition = turn.CustomTurnStart();
        rule.DistancePercentage = turn.TurnDistance();
        rule.Radius = m_settings.Radius;
        rule.MinOffset = rule.MaxOffset = m_settings.SignOffset;
        rule.Position = turn.Sign < 0.0f ? PropPosition::Right : PropPosition::Left;
    }
    return rules;
}

std::vector<Handle<Object>> SignPropBaker::ChooseTemplates(std::size_t p_turnCount) const {
    const std::vector<Handle<Object>>& options = m_settings.SignPrefabs;
    const CurveSignHandling handling = m_settings.SignHandling;
    const std::size_t needed = handling == CurveSignHandling::TurnSequence ? p_turnCount
                               : handling == CurveSignHandling::Alternate  ? 2
                                                                           : 1;
    // A sequence needs a template for each turn, alternation two, and the rest one. Without turns
    // nothing is needed, so an empty list is then no error.
    if (p_turnCount > 0 && options.size() < needed) {
        engine::LogError("[SignPropBaker] {} signs need {} templates and have {}, so the turns stay unmarked.",
                         engine::EnumName(handling), needed, options.size());
        return {};
    }
    Random::Shared().Seed(static_cast<std::uint64_t>(m_settings.Seed));
    ShuffleBag<Handle<Object>> bag(options);
    std::vector<Handle<Object>> chosen;
    for (std::size_t turn = 0; turn < p_turnCount; ++turn) {
        chosen.push_back(handling == CurveSignHandling::TurnRandom
                             ? bag.Next()
                             : options.at(handling == CurveSignHandling::TurnSequence ? turn : 0));
    }
    return chosen;
}

void AnimationCurveFactory::Describe(engine::Schema<AnimationCurveFactory>& p_schema) {
    p_schema.Field("scatter_list", &AnimationCurveFactory::m_scatterList);
}

Handle<AnimationCurveFactory> AnimationCurveFactory::Instance() {
    if (!s_instance) {
        // The new object's OnCreate sets s_instance, which is why the result of the call is not
        // used.
        engine::Instantiate(*engine::Assets::LoadTemplate("road/AnimationCurveFactory"));
    }
    return s_instance;
}

void AnimationCurveFactory::OnCreate() {
    // The first factory stays; a later copy removes itself and leaves s_instance alone.
    if (s_instance) {
        engine::Destroy(*this);
        return;
    }
    s_instance = this;
    engine::KeepAcrossScenes(GetObject());
}

// The result points into the factory's own map, so it must not be kept beyond the factory's life.
// It is null for a scatter without a curve, and the caller then skips the rule.
const engine::Curve* AnimationCurveFactory::GetAnimationCurveFromScatter(PropScatter p_scatter) const {
    const auto found = m_scatterList.find(p_scatter);
    return found == m_scatterList.end() ? nullptr : &found->second;
}

}  // namespace velmora
