/*
 * Checks how rules become props and how the turns of a curve become rules for signs. Bake runs one
 * rule over a track of 100 units and returns one value read from each prop, in baked order, so
 * tests can compare plain lists. The sign tests give SignPropBaker the curve of TwoTurns and look
 * at the rules themselves.
 */
#include "road/props/PropBaker.h"

#include "road/curve/BakedCurve.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

class PropBakerTest : public GameTest {
protected:
    static engine::Handle<engine::Object> Prop(const char* p_name) { return engine::Object::Create(p_name); }

    template <class Read>
    static auto Bake(const SplinePropSettings& p_rule, Read p_read) {
        // Reading through a member pointer yields a reference, which a vector cannot hold, so the
        // type is decayed to a plain value.
        std::vector<std::decay_t<std::invoke_result_t<Read, const PropData&>>> values;
        for (const auto& prop : PropBaker({p_rule}, 100.0f).Bake()) {
            values.push_back(std::invoke(p_read, *prop));
        }
        return values;
    }

    /// Ninety units with a right turn and then a left one, each a fifth of the lap.
    static BakedCurve TwoTurns() {
        std::vector<BakedCurvePoint> points;
        for (const float angle : {0, 1, 1, 0, 0, -1, -1, 0, 0, 0}) {
            // size() is read before the point is added, so x runs from 0 to 90. Points 1 and 2
            // turn by +1, points 5 and 6 by -1.
            points.push_back({.Point = {10.0f * points.size(), 0.0f, 0.0f}, .CurveValue = angle});
        }
        return BakedCurve(points);
    }
};

TEST_F(PropBakerTest, AUniformRuleWrapsPastTheLineAndIsThinnedToItsRadius) {
    SplinePropSettings rule{
        .Amount = 4, .Position = PropPosition::Left, .DistancePercentage = 0.4f, .SplinePosition = 0.85f};
    // Four props over 0.4 of the lap stand 0.1 apart: 0.85, 0.95, 1.05 and 1.15. The last two wrap
    // to 0.05 and 0.15 and come first, because the result is in lap order.
    EXPECT_THAT(Bake(rule, &PropData::SplinePercentage),
                ElementsAre(FloatNear(0.05f, 1e-5f), FloatNear(0.15f, 1e-5f), 0.85f, FloatNear(0.95f, 1e-5f)));

    // 0.4 of 100 units is 40, which has room for two places of 19, not four. With a prop on both
    // sides, two places still give four props.
    rule.Radius = 19.0f;
    rule.Position = PropPosition::Both;
    EXPECT_THAT(Bake(rule, &PropData::Position),
                ElementsAre(PropPosition::Left, PropPosition::Right, PropPosition::Left, PropPosition::Right));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Used Amount=2")));
}

TEST_F(PropBakerTest, ARepeatingListTakesEachTemplateByItsWeightBetweenItsEnds) {
    // The end templates take the first and last of the six places. The null template gets none of
    // the four between, in spite of the largest weight.
    const SplinePropSettings rule{.PropPrefabs = {{Prop("a"), 2.0f}, {nullptr, 5.0f}, {Prop("b"), 1.0f}},
                                  .Amount = 6,
                                  .Position = PropPosition::Right,
                                  .DistancePercentage = 0.5f,
                                  .UsesPropPrefabsRepetition = true,
                                  .StartingPropPrefab = Prop("first"),
                                  .EndingPropPrefab = Prop("last")};
    EXPECT_THAT(Bake(rule, [](const PropData& p_prop) { return p_prop.Prefab->Name(); }),
                ElementsAre("first", "a", "b", "a", "a", "last"));
}

TEST_F(PropBakerTest, ScatteredPropsKeepTheirDistanceAndRepeatForASeed) {
    const SplinePropSettings rule{.Radius = 4.0f,
                                  .Amount = 30,
                                  .DistancePercentage = 0.5f,
                                  .Distribution = PropDistribution::NonUniform,
                                  .Seed = 7};
    const std::vector<float> places = Bake(rule, &PropData::SplinePercentage);
    // Without this check an almost empty result would pass the loop. All thirty cannot fit: half
    // the lap is only 50 units.
    ASSERT_GT(places.size(), 5u);
    for (std::size_t index = 1; index < places.size(); ++index) {
        // 4 / 100 is 0.04; the slightly lower bound leaves room for rounding.
        EXPECT_GE(places[index] - places[index - 1], 0.0399f);
    }
    EXPECT_EQ(Bake(rule, &PropData::SplinePercentage), places);
}

TEST_F(PropBakerTest, ARuleWithoutADensityCurveIsLoggedAndSkipped) {
    LoadScene("- {name: curves, AnimationCurveFactory: {}}");
    EXPECT_THAT(Bake({.Amount = 3, .Distribution = PropDistribution::NonUniform}, &PropData::Scale),
                testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no density curve")));
}

TEST_F(PropBakerTest, SignsStandOnTheOutsideOfEachTurn) {
    BakedCurve curve = TwoTurns();
    const auto rules =
        SignPropBaker({.TurnAngleThreshold = 0.5f, .Radius = 4.0f, .SignPrefabs = {Prop("sign")}}, curve).Bake();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].Position, PropPosition::Left);
    EXPECT_EQ(rules[1].Position, PropPosition::Right);
    // A fifth of 90 units is 18, which holds four whole signs of radius 4.
    EXPECT_EQ(rules[0].Amount, 4);
}

TEST_F(PropBakerTest, BrokenSignSettingsAreLoggedAndSkipped) {
    const std::vector one{Prop("sign")};
    // A radius of zero, no sign at all, and two ways of handling for which one sign is not enough.
    const SplineSignsSettings cases[] = {
        {.TurnAngleThreshold = 0.5f, .Radius = 0.0f, .SignPrefabs = one},
        {.TurnAngleThreshold = 0.5f, .Radius = 1.0f},
        {.TurnAngleThreshold = 0.5f, .Radius = 1.0f, .SignHandling = CurveSignHandling::Alternate, .SignPrefabs = one},
        {.TurnAngleThreshold = 0.5f,
         .Radius = 1.0f,
         .SignHandling = CurveSignHandling::TurnSequence,
         .SignPrefabs = one},
    };
    for (const SplineSignsSettings& settings : cases) {
        BakedCurve curve = TwoTurns();
        EXPECT_THAT(SignPropBaker(settings, curve).Bake(), testing::IsEmpty());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unmarked")));
    }
}

}  // namespace
}  // namespace velmora
