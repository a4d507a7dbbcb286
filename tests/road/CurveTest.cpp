/*
 * Bakes small closed tracks and hand-written angle lists, then checks the smoothed curvature, the
 * reading between nodes, the turns found and the laps counted. Places on a curve are fractions of
 * its length, and the baked list repeats its first point at the end, so a loop of 160 nodes has
 * 160 stretches of equal length.
 */
#include <numeric>

#include "road/curve/CurvePosition.h"
#include "road/curve/MaxCurveBaker.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using engine::Vec3;
using CurveTest = GameTest;

/// Clockwise from above, far from the origin, starting half-way along a side.
std::vector<Vec3> Square(int p_side) {
    std::vector<Vec3> nodes;
    Vec3 place{100.0f, 0.0f, 100.0f};
    for (int index = 0; index < 4 * p_side; ++index) {
        nodes.push_back(place);
        // Half a side is added so that the first corner comes early: with a side of 40, steps 0 to
        // 19 go forward and node 20 is the corner. Steps 140 to 159 go forward again and close the
        // loop.
        const int side = (index + p_side / 2) / p_side % 4;
        place += std::array{engine::kForward, engine::kRight, -engine::kForward, -engine::kRight}[side];
    }
    return nodes;
}

BakedCurve WithAngles(std::initializer_list<float> p_angles) {
    std::vector<BakedCurvePoint> points;
    for (const float angle : p_angles) {
        points.push_back({.CurveValue = angle});
    }
    // Closes the loop by repeating the first point, so nine angles make ten points.
    points.push_back(points.front());
    return BakedCurve(points);
}

TEST_F(CurveTest, SmoothingSpreadsACornerOverNineteenNodesAndKeepsTheTotalTurn) {
    const auto curve = MaxCurveBaker::BakePositions(Square(40));
    const auto& points = curve->Points();

    // The corner sits at node 20 and its smoothing reaches nine nodes to either side, so 11 and 29
    // still turn while 10 and 30 are exactly straight.
    EXPECT_EQ(points.at(10).CurveValue, 0.0f);
    EXPECT_GT(points.at(11).CurveValue, 0.0f);
    EXPECT_NEAR(points.at(20).CurveValue, 90.0f * MaxCurveBaker::Gaussian(3.0f, 0.0f), 0.05f);
    EXPECT_GT(points.at(29).CurveValue, 0.0f);
    EXPECT_EQ(points.at(30).CurveValue, 0.0f);
    const auto add = [](float p_sum, const BakedCurvePoint& p_point) { return p_sum + p_point.CurveValue; };
    // The closing point is left out, as it would count the first node twice. Four corners of 90
    // degrees make 360.
    EXPECT_NEAR(std::accumulate(points.begin(), points.end() - 1, 0.0f, add), 360.0f, 0.01f);
    EXPECT_FLOAT_EQ(curve->CalculateLinearLength(), 160.0f);
    // Halfway along the closing stretch, between the last node at z 99 and the first at z 100.
    EXPECT_LT(glm::distance(curve->GetPositionAt(159.5f / 160.0f), Vec3(100.0f, 0.0f, 99.5f)), 0.01f);
}

// The curve keeps what each stretch between two nodes needs, so that cars can read it often; the points must still be
// those of the interpolation itself, bit for bit, or races would come out differently.
TEST_F(CurveTest, ReadsBetweenNodesExactlyAsTheInterpolationOfTheTwo) {
    const auto curve = MaxCurveBaker::BakePositions(Square(40));
    const auto& points = curve->Points();
    const float last = static_cast<float>(points.size() - 1);
    const float nodeRatio = 1.0f / last;
    for (const float place : {0.0f, 0.3f, 17.0f, 17.25f, 58.9f, 100.5f, 159.0f, 159.99f}) {
        const auto from = static_cast<std::size_t>(place);
        // A place exactly on a node reads that node alone: 17.0 uses 17 twice, while 17.25 blends
        // 17 and 18 with a fraction of about 0.25.
        const std::size_t to = std::min(place > static_cast<float>(from) ? from + 1 : from, points.size() - 1);
        const float percent = place / last;
        // The comparisons below are exact, so the order of the operations matters. Dividing by
        // nodeRatio instead of multiplying by its inverse could change the last bit.
        const float fraction = engine::Clamp01((percent - static_cast<float>(from) * nodeRatio) * (1.0f / nodeRatio));
        SCOPED_TRACE(place);
        EXPECT_EQ(curve->GetPositionAt(percent), engine::Slerp(points[from].Point, points[to].Point, fraction));
        EXPECT_EQ(curve->GetTangentAt(percent),
                  engine::Slerp(points[from].TangentDirection, points[to].TangentDirection, fraction));
    }
}

TEST_F(CurveTest, BakesActiveNodesInNumericOrderAndRefusesTooFew) {
    engine::Object& parent = engine::Object::Create("road");
    // Created out of order, with 10 among them because sorting the names as text would put it
    // before 2. The x coordinate repeats the number, so the baked order can be read back.
    for (const int number : {10, 2, 1, 3, 4, 5, 6, 7, 8, 9}) {
        engine::Object::Create(std::to_string(number), parent).SetLocalPosition({number, 0.0f, 0.0f});
    }
    parent.Find("5")->SetActive(false);
    MaxCurveBaker baker;
    baker.Bake(parent);

    std::vector<float> order;
    std::ranges::transform(baker.GetBakedPoints(), std::back_inserter(order), [](Vec3 p_point) { return p_point.x; });
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4, 6, 7, 8, 9, 10, 1));

    // The node created as "10" is found under this name after the first bake, which pads names to
    // five digits. Switching it off leaves eight nodes, one fewer than was just accepted.
    parent.Find("00010")->SetActive(false);
    EXPECT_THROW(baker.Bake(parent), engine::ContentError);
}

TEST_F(CurveTest, TurnsEndWhereTheyFadeOrChangeSide) {
    BakedCurve curve = WithAngles({0, 1, 1, -1, 0, 0, 0, 2, 0});
    std::vector<std::array<float, 3>> found;
    for (const BakedCurveTurn& turn : curve.CalculateTurns(0.5f)) {
        found.push_back({turn.TurnStart, turn.TurnEnd, turn.Sign});
    }
    // Places are the index divided by the ten points: angles 1 and 2 give 0.1 to 0.3, the change
    // of sign starts a new turn at 0.3, and the lone 2 at index 7 gives 0.7 to 0.8.
    EXPECT_EQ(found, (std::vector<std::array<float, 3>>{{0.1f, 0.3f, 1}, {0.3f, 0.4f, -1}, {0.7f, 0.8f, 1}}));

    // Taking 0.15 off each turn leaves 0.05 of the first, which was 0.2 long. The other two, at
    // 0.1, disappear.
    const auto& shortened = curve.CalculateTurnsWithAnticipation(0.5f, 0.0f, 0.15f);
    ASSERT_EQ(shortened.size(), 1u);
    EXPECT_NEAR(shortened.front().TurnDistance(), 0.05f, 1e-6f);
    // Blending goes the short way round: halfway between 170 and -170 is 180, not 0.
    EXPECT_NEAR(WithAngles({170, -170}).GetCurvatureAt(0.25f), 180.0f, 0.01f);
}

TEST_F(CurveTest, ALapIsCountedAtTheLineAndOnlyOneInAnAdvance) {
    CurvePosition& car = engine::Object::Create("car").Add<CurvePosition>();
    std::vector<int> laps;
    car.onLapChange.Add([&](int p_lap) { laps.push_back(p_lap); });
    car.PlaceOnCurve(MaxCurveBaker::BakePositions(Square(25)), 0.0f, -0.01f);

    // The loop is 100 long, so 1.3 is 0.013 of it and leads from -0.01 to 0.003. Crossing the line
    // from the grid does not count as a lap.
    car.HandleOffsetChange(1.3f);
    EXPECT_NEAR(car.CurrentPercent(), 0.003f, 1e-5f);
    car.HandleOffsetChange(99.0f);
    EXPECT_THAT(laps, testing::IsEmpty());
    // The car is at 0.993 here. The forced 0.5 and the following 0.3 together cover the missing
    // 0.7.
    car.ForceOffset(0.5f);
    car.HandleOffsetChange(0.3f);
    EXPECT_THAT(laps, testing::ElementsAre(2));
    // Two and a half laps in one advance still report a single lap.
    car.HandleOffsetChange(250.0f);
    EXPECT_THAT(laps, testing::ElementsAre(2, 3));
}

}  // namespace
}  // namespace velmora
