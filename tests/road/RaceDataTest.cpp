/*
 * Covers the road data from its source to its drawing: a window that moves along the lap and
 * reports props and widths, a view that blends one width into the next, and the building of race
 * data from a ring of nodes. The window tests push one RaceDataManager along with MoveTo. Most
 * build tests take an inactive Ring, add markers to its nodes, call Build and then read
 * GetRaceData.
 */
#include <cstdlib>

#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "road/spline/LevelManager.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineEnemies.h"
#include "road/spline/SplineMaster.h"
#include "road/view/TrackNode.h"
#include "road/view/TrackView.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

SplineTextureInfo Segment(float p_position, int p_lanes) {
    return {std::make_shared<TrackTextureInfo>(TrackTextureInfo{.NumberOfLanes = p_lanes}), 0.0f, p_position};
}

class RaceWindowTest : public GameTest {
protected:
    void Prepare(std::vector<SplineTextureInfo> p_segments, std::initializer_list<float> p_props) {
        auto data = std::make_shared<RaceData>();
        data->TextureInfos = std::move(p_segments);
        for (const float percent : p_props) {
            data->PropData.push_back(std::make_shared<PropData>(PropData{.SplinePercentage = percent}));
        }
        m_race = engine::Object::Create("race").Add<RaceDataManager>();
        m_race->SetData(data);
        // Added after SetData, so m_entered holds only what later moves bring in.
        m_race->OnPropEnter.Add([this](const auto& p_prop) { m_entered.push_back(p_prop->SplinePercentage); });
    }

    // The window reaches 0.05 of a lap ahead and may end past 1: from 0.97 it runs to 1.02, which
    // is 0.02 of the next lap.
    void MoveTo(float p_start) { m_race->HandleTrackPositionChange(p_start, p_start + 0.05f); }
    // Valid only for a place inside the present window; elsewhere the manager answers null, which
    // is dereferenced here.
    int LanesAt(float p_percent) const { return m_race->GetTextureInfoForPercentage(p_percent)->Lanes(); }

    engine::Handle<RaceDataManager> m_race;
    std::vector<float> m_entered;
};

TEST_F(RaceWindowTest, APropEntersOnceInEachLapEvenWhenTheWindowHoldsThemAll) {
    Prepare({Segment(0.0f, 3)}, {0.02f, 0.03f});
    // 390 steps of 1/200 are just under two laps. Both props are in the first window, and enter
    // again near the end of the first lap, when the window reaches 1.02 and 1.03. The last window
    // ends at 0.995, before a third entry could begin.
    for (int step = 0; step < 390; ++step) {
        MoveTo(static_cast<float>(step % 200) / 200.0f);
    }
    EXPECT_THAT(m_entered, ElementsAre(0.02f, 0.03f, 0.02f, 0.03f));
}

TEST_F(RaceWindowTest, LanesAreAnsweredRightAcrossTheFinishLine) {
    Prepare({Segment(0.0f, 5), Segment(0.5f, 3)}, {});
    for (const float start : {0.9f, 0.96f, 0.97f}) {
        MoveTo(start);
    }
    EXPECT_EQ(LanesAt(0.98f), 3);
    EXPECT_EQ(LanesAt(0.01f), 5);
    EXPECT_EQ(m_race->GetTextureInfoForPercentage(0.5f), nullptr);
    MoveTo(0.001f);
    EXPECT_EQ(LanesAt(0.002f), 5);
    EXPECT_EQ(m_race->GetMaxNumberOfLanes(), 5);
    // The minimum is 2 although the narrowest segment has 3 lanes, so it does not come from the
    // segments alone.
    EXPECT_EQ(m_race->GetMinNumberOfLanes(), 2);
}

TEST_F(RaceWindowTest, ARaceCanStartInsideATransition) {
    Prepare({Segment(0.14f, 4), Segment(0.7f, 3)}, {});
    float progress = -1.0f;
    m_race->OnStartInTransition.Add([&](float p_progress) { progress = p_progress; });
    MoveTo(0.1f);
    // The boundary at 0.14 has come 0.01 into a window of 0.05, and 0.01 / 0.05 is 0.2.
    EXPECT_NEAR(progress, 0.2f, 1e-4f);
}

using TrackViewTest = GameTest;

TEST_F(TrackViewTest, BendsAboutItsReferenceBoneAndBlendsFromOneWidthToTheNext) {
    const engine::Object& root = LoadScene(R"(
- name: road
  MeshRenderer: {material: {shader: road}}
  TrackView: {background_mesh: ., scenery_materials: [scenery]}
  children: [{name: bones, TrackBones: {}}])")
                                     .Root();
    TrackView& view = *root.GetInChildren<TrackView>();
    const engine::Material& material = *view.Get<engine::MeshRenderer>()->SharedMaterial();

    std::vector<engine::Vec3> samples;
    for (int index = 0; index < TrackBones::kCount; ++index) {
        samples.emplace_back(5.0f + 0.1f * index, 0.0f, 0.0f);
    }
    view.SetTrack(samples);
    EXPECT_NEAR(view.ReferenceNode()->GetObject().Position().x, 0.0f, 1e-5f);
    // The samples start at 5.0 and the reference bone is moved to zero, so -0.8 means that the
    // reference is sample 8, at 5.8.
    EXPECT_NEAR(material.GetVectors("_Bones").front().x, -0.8f, 1e-5f);

    // The first width has nothing to blend from. The second starts the transition from 2 to 3
    // lanes, hence _Lanes1 is 3 below, not 5.
    view.SetSplineTextureInfo(Segment(0.0f, 2), nullptr);
    view.SetSplineTextureInfo(Segment(0.3f, 3), nullptr);
    view.SetSplineTextureInfo(Segment(0.6f, 5), nullptr);  // ignored while the transition runs
    EXPECT_EQ(material.GetFloat("_Lanes1"), 3.0f);
    EXPECT_LT(material.GetFloat("_TransitionL"), 0.0f);

    view.SetTransitionOffsetPercentage(0.5f);
    EXPECT_EQ(view.GetNumberOfLanesForPosition({0.0f, 0.0f, 0.37f * 250.0f}), 2);
    EXPECT_EQ(view.GetNumberOfLanesForPosition({0.0f, 0.0f, 0.38f * 250.0f}), 3);
    // This change stops just short of the end of the transition and the small one after it passes
    // the end; only then does the view itself count 3 lanes.
    view.HandleOffsetChange(13.0f);
    EXPECT_EQ(view.GetNumberOfLanes(), 2);
    view.HandleOffsetChange(0.1f);
    EXPECT_EQ(view.GetNumberOfLanes(), 3);
}

class SplineBuildTest : public GameTest {
protected:
    /// A sleeping ring whose last node repeats the first.
    SplineMaster& Ring(int p_nodes) {
        engine::Object& root = engine::Object::Create("ring");
        // Inactive until a test wakes it, so markers can be added to the nodes first.
        root.SetActive(false);
        for (int index = 0; index <= p_nodes; ++index) {
            // The remainder brings the angle of the last node back to exactly 0, so it coincides
            // with the first.
            const float angle = 2.0f * engine::kPi * static_cast<float>(index % p_nodes) / static_cast<float>(p_nodes);
            engine::Object::Create(fmt::format("{:05}", index), root)
                .SetLocalPosition({100.0f * std::sin(angle), 0.0f, 100.0f * std::cos(angle)});
        }
        // In a ring of 100 nodes each turns by 3.6 degrees, far below 90, so no turn asks for
        // signs and the absent sign templates do not matter.
        root.Add<SplineSigns>().Settings = {.TurnAngleThreshold = 90.0f, .Radius = 1.0f};
        return root.Add<SplineMaster>();
    }
};

TEST_F(SplineBuildTest, AddsWhatIsMissingAndBakesTheAddedFinishLine) {
    SplineMaster& master = Ring(100);
    master.GetObject().Child(50).Add<SplineProp>().Settings = {.PropPrefab = engine::Assets::LoadTemplate("road/coin"),
                                                               .Amount = 10};
    master.GetObject().SetActive(true);
    ASSERT_TRUE(master.Build());

    const RaceData& race = *master.GetRaceData();
    EXPECT_FALSE(master.GetObject().Child(100).IsActiveSelf());
    EXPECT_EQ(master.NumberOfCoins(), 20);
    // Twenty coins and the finish line. The list runs in lap order, so the centred finish line
    // comes first and the coins of node 50 follow at 50 / 100.
    ASSERT_EQ(race.PropData.size(), 21u);
    EXPECT_EQ(race.PropData.front()->Position, PropPosition::Center);
    EXPECT_EQ(race.PropData.back()->SplinePercentage, 0.5f);
    EXPECT_EQ(race.TextureInfos.at(0).Lanes(), 3);
    EXPECT_TRUE(race.GetTransitionTexture(3, 3));
}

TEST_F(SplineBuildTest, ExtraFinishLinesLeaveNoPropsBehind) {
    SplineMaster& master = Ring(100);
    for (const int node : {25, 50, 75}) {
        master.GetObject().Child(node).Add<SplineFinishLine>().Settings = {.Amount = 1,
                                                                           .Position = PropPosition::Center};
    }
    master.GetObject().Add<SplineTexture>();
    master.GetObject().Child(0).Add<SplineTexture>().Info = Segment(0.0f, 3);
    ASSERT_TRUE(master.Build());
    EXPECT_EQ(master.GetRaceData()->FinishLinePercentage, 0.25f);
    // Each of the three markers asks for one prop, so a count of 1 means that only the one at node
    // 25 was kept.
    EXPECT_EQ(master.GetRaceData()->PropData.size(), 1u);
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("MORE THAN ONE FINISH LINE")));
}

TEST_F(SplineBuildTest, AHealthCheckBuildsNothing) {
    SplineMaster& master = Ring(100);
    master.GetObject().SetActive(true);
    // The word is matched without regard to case, while 1 does not count as a yes. The refused
    // build has to come first: after a good one the race data would already be there.
    for (const auto& [value, builds] : {std::pair("tRUE", false), std::pair("1", true)}) {
        setenv("isHealthCheck", value, 1);
        EXPECT_EQ(master.Build(), builds) << value;
        EXPECT_EQ(master.GetRaceData() != nullptr, builds) << value;
    }
    // The variable would outlive this test and reach later builds in the same process. The loop
    // uses EXPECT, not ASSERT, so a failure does not skip this line.
    unsetenv("isHealthCheck");
}

TEST_F(SplineBuildTest, MarkersComeBackOnTheirOwnNodesFromTheListsOfTheLastBuild) {
    SplineMaster& master = Ring(100);
    engine::Object& ring = master.GetObject();
    ring.SetActive(true);
    // Cutting the product down to a whole number would put the marker back on node 52.
    ring.Child(53).Add<SplineProp>().Settings.Amount = 7;  // 53 / 100 * 100 is below 53 in single precision
    ring.Child(20).Add<SplineTexture>().Info = Segment(0.0f, 4);
    ASSERT_TRUE(master.Build());

    // Clearing takes the markers off the nodes but must leave the lists of the last build, from
    // which the two Create calls put them back.
    master.ClearAndRemoveTextures();
    master.ClearAndRemoveProps();
    EXPECT_FALSE(ring.GetInChildren<SplineProp>() || ring.GetInChildren<SplineTexture>());
    master.CreateTexturesFromInfo();
    master.CreatePropsFromSettings();
    EXPECT_EQ(ring.Child(20).Get<SplineTexture>()->Info.Lanes(), 4);
    EXPECT_EQ(ring.Child(53).Get<SplineProp>()->Settings.Amount, 7);

    master.CreateFinishLineFromPercentage(0.3f);
    // The second finish line replaces the first, so node 30 ends without one.
    master.CreateFinishLineFromPercentage(0.6f);
    EXPECT_THAT(ring.GetAllInChildren<SplineFinishLine>(), ElementsAre(ring.Child(60).Get<SplineFinishLine>()));
    EXPECT_TRUE(master.HasChangedChildren());
    master.ClearAndRemoveAll();
    EXPECT_FALSE(ring.GetInChildren<SplineProp>() || ring.GetInChildren<SplineTexture>());
}

TEST_F(SplineBuildTest, TheDrawingAidShowsTurnsOrSlopesAsRays) {
    SplineMaster& master = Ring(100);
    master.GetObject().SetActive(true);
    // Node 1 now stands one unit higher, so the ring climbs into it and falls after it; the slopes
    // at the end of the test come from this.
    master.GetObject().Child(1).SetLocalPosition(master.GetObject().Child(1).LocalPosition() + engine::kUp);
    EXPECT_THAT(master.DrawingAidLines(), testing::IsEmpty());
    ASSERT_TRUE(master.Build());
    master.DrawingAid().InitDebugColors();
    master.BakeAndDebugCurve();

    const auto turns = master.DrawingAidLines();
    ASSERT_EQ(turns.size(), 200u);
    // Each node turns by 360 / 100 = 3.6 degrees, and the ray rises five units for each degree.
    EXPECT_NEAR(turns[101].to.y, 5.0f * 3.6f, 0.01f);
    EXPECT_NEAR(turns[101].color.r, 0.0f, 0.01f) << "the sharpest right turn is pure blue";

    master.DrawingAid().SetShowsCurve(false);
    const auto slopes = master.DrawingAidLines();
    ASSERT_EQ(slopes.size(), 102u);
    EXPECT_EQ(slopes[1].color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_LT(slopes[3].to.y, slopes[3].from.y);
}

TEST_F(SplineBuildTest, AGroupIsReadBackFromItsJson) {
    RivalGroup group;
    group.GroupName = "the \"quick\" ones";
    group.Acceleration = {5.0f, 6.5f};
    group.GroupColor = {1.0f, 0.25f, 0.0f, 1.0f};
    group.NumberOfNitros = 2;
    const auto copy = engine::ReadAs<RivalGroup>(engine::Node::Parse(group.GetJson(true), "group.json"));
    EXPECT_EQ(copy.GroupName, group.GroupName);
    EXPECT_EQ(copy.NumberOfNitros, 2);
    EXPECT_EQ(copy.GetJson(false), group.GetJson(false));
}

TEST_F(SplineBuildTest, ALevelAssetBringsItsRaceData) {
    WriteContent("data/LevelData/ring_level.yaml", R"(
type: LevelData
spline: template:road/spline
gameplay_data:
  number_of_laps: 4
  texture_infos: [{spline_position: 0.5, track_info: {number_of_lanes: 3}}]
  prop_data: [{spline_percentage: 0.25, prefab: "template:road/coin"}])");
    const RaceData& race = *engine::Assets::Load<LevelData>("LevelData/ring_level")->GameplayData;
    EXPECT_EQ(race.TextureInfos.at(0).Lanes(), 3);
    EXPECT_TRUE(race.PropData.at(0)->Prefab);

    engine::Object::Create("level").Add<LevelManager>().Load("absent");
    // The manager builds the path from the bare name: absent becomes LevelData/absent_level.
    EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't find LevelData from Resources path=LevelData/absent_level"));
}

TEST_F(SplineBuildTest, AGroupMakesTheSameRivalsForTheSameSeed) {
    SplineEnemies& group = engine::Object::Create("rivals").Add<SplineEnemies>();
    group.Amount = 3;
    group.SpeedFactor = {0.9f, 1.1f};
    // Randomize has to start again from Seed on each call. Seed 4 is used twice with 5 between,
    // which would show any state left over from the run before.
    const auto lastSpeed = [&](int p_seed) {
        group.Seed = p_seed;
        group.Randomize();
        return group.Enemies.back().Speed;
    };
    const float speed = lastSpeed(4);
    EXPECT_NEAR(speed, 1.0f, 0.1f);
    EXPECT_NE(lastSpeed(5), speed);
    EXPECT_EQ(lastSpeed(4), speed);
    // Three rivals are numbered from 0, and after the third call the last is still 2, so the list
    // is replaced, not extended.
    EXPECT_EQ(group.Enemies.back().CarId, 2);
}

}  // namespace
}  // namespace velmora
