/*
 * Checks how a track's YAML text becomes a race and a menu summary. The small cases are variants
 * of one seven-line oval, fed in by three routes: building the scene, asking for the summary by
 * name, and summarising parsed text directly. The refusal tests expect a ContentError that names
 * the file and the swapped line, while others go over the stored tracks and the scenery meshes. A
 * test that builds or describes its own track by name writes the file under tracks/ first, because
 * the name is looked up there.
 */
#include "road/tracks/TrackFile.h"

#include <bit>
#include <cstring>

#include "engine/assets/CheckReport.h"
#include "engine/render/Renderable.h"
#include "engine/render/recipes/MeshKit.h"
#include "road/curve/MaxCurveBaker.h"
#include "road/spline/SplineMaster.h"
#include "road/tracks/CityTheme.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using TrackFileTest = GameTest;

// One key stands on each entry, so entry n becomes line n of the file and a case can name the line
// it expects in the error. The corners form a 100 by 100 square, each rounded with radius 30.
constexpr std::array<std::string_view, 7> kOval{
    "theme: tutorial",
    "sky: tutorial",
    "laps: 2",
    "rivals: novice",
    "corners: [[0, 100, 30, 0], [100, 100, 30, 2], [100, 0, 30, 0], [0, 0, 30, 0]]",
    "sections: [[10, open, 3], [90, start, 4]]",
    "coins: [[30, left], [50, centre, 2]]",
};

std::string OvalWith(int p_line, std::string_view p_replacement) {
    std::string text;
    for (int line = 1; line <= std::ssize(kOval); ++line) {
        text += fmt::format("{}\n", line == p_line ? p_replacement : kOval.at(line - 1));
    }
    return text;
}

TEST_F(TrackFileTest, ATrackThatCouldNotBeRacedIsRefusedWithItsFileAndLine) {
    // Several corner cases fail on one point only. The 22 by 42 loop with radius 10 is a proper
    // one of 48 + 20 pi, about 111 units, and merely too short. The 150 wide one runs along both
    // diagonals and meets itself at (75, 50). Radii 80 and 30 need 110 units of a side that has
    // 100.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "theme: atlantis", "no theme"},
        {2, "sky: eclipse", "no sky"},
        {4, "rivals: ghosts", "ghosts"},
        {5, "corners: [[0, 100, 30, 0], [100, 100, 30, 0]]", "open"},
        {5, "corners: [[0, 42, 10, 0], [22, 42, 10, 0], [22, 0, 10, 0], [0, 0, 10, 0]]", "too short"},
        {5, "corners: [[0, 100, 12, 0], [150, 0, 12, 0], [150, 100, 12, 0], [0, 0, 12, 0]]", "overlaps itself"},
        {5, "corners: [[0, 100, 30, 0], [100, 100, 80, 0], [100, 0, 30, 0], [0, 0, 30, 0]]", "arc overlaps"},
        {5, "corners: [[0, 100, 30, 0], [100, 100, 30, 30], [100, 0, 30, 0], [0, 0, 30, 0]]", "steeper"},
        {5, "corners: [[0, 100, 30, 0], [100, 100, 30, 0], [100, 100, 30, 0], [0, 0, 30, 0]]", "overlaps"},
        {6, "sections: [[10, jungle, 3], [90, start, 4]]", "no run called 'jungle'"},
        {6, "sections: [[10, open, 3], [12, town, 3], [90, start, 4]]", "rising order"},
        {6, "sections: [[10, open, 3], [90, start, 2]]", "grid"},
        {7, "coins: [[11, left]]", "change of width"},
        {7, "music: silence", "no content/audio/silence.ogg"},
    };
    int number = 0;
    for (const auto& [line, replacement, complaint] : cases) {
        // A new name for each case ties the expected "broken_N.yaml:line:" to that case alone.
        const std::string name = fmt::format("broken_{}", ++number);
        WriteContent(fmt::format("tracks/{}.yaml", name), OvalWith(line, replacement));
        EXPECT_THAT([&] { engine::Scenes::Build(name); },
                    testing::ThrowsMessage<engine::ContentError>(
                        testing::AllOf(HasSubstr(fmt::format("{}.yaml:{}:", name, line)), HasSubstr(complaint))));
    }
}

TEST_F(TrackFileTest, TheSummaryAgreesWithTheRaceThatIsBuilt) {
    WriteContent("tracks/oval.yaml", OvalWith(0, ""));
    SplineMaster& master = *engine::Scenes::LoadNow("oval").Root().GetInChildren<SplineMaster>();
    master.Get<SplineSigns>()->Settings.SignPrefabs = {engine::Assets::LoadTemplate("road/turn_sign")};
    ASSERT_TRUE(master.Build());

    const TrackSummary summary = DescribeTrack("oval");
    EXPECT_EQ(summary.NumberOfCoins, 7);
    EXPECT_EQ(master.NumberOfCoins(), 7);
    // A corner of radius 30 takes 30 units off both sides it joins, which leaves four straights of
    // 40, and the four quarter circles add 60 pi: about 348.5 in all. The baked curve is held to
    // this less tightly, within 1 unit.
    EXPECT_NEAR(summary.Length, 160.0f + 60.0f * engine::kPi, 0.1f);
    EXPECT_NEAR(master.LastBakedCurve()->CalculateLinearLength(), summary.Length, 1.0f);
    EXPECT_EQ(master.GetRaceData()->EnemyInfos.size(), 19u);
    // The outline repeats its first point at the end, so a line drawn through it closes.
    EXPECT_EQ(summary.Outline.front(), summary.Outline.back());
}

TEST_F(TrackFileTest, EveryTracksQuickSummaryIsTheOneThatItsWholeFileGives) {
    // The menus' numbers and minimaps come from the quick one, the race from the whole file: they must not drift.
    const std::vector<std::string> names = engine::Assets::List(TrackFile::kKind);
    // Keeps the loop below from passing because it had next to nothing to compare.
    ASSERT_GT(names.size(), 100u);
    int hilly = 0;
    for (const std::string& name : names) {
        const std::shared_ptr<TrackFile> track = engine::Assets::Load<TrackFile>(name);
        const TrackSummary& whole = track->Summary();
        const TrackSummary quick = TrackFile::Summarise(track->Source());
        hilly += track->Source()["hills"] ? 1 : 0;
        EXPECT_EQ(quick.NumberOfCoins, whole.NumberOfCoins) << name;
        EXPECT_EQ(quick.NumberOfLaps, whole.NumberOfLaps) << name;
        // Comparing the bits demands exact agreement, where comparing the floats would let 0 and
        // -0 pass as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(quick.Length), std::bit_cast<std::uint32_t>(whole.Length)) << name;
        // Has to stop the test on a mismatch, because memcmp reads the quick outline's number of
        // bytes from both.
        ASSERT_EQ(quick.Outline.size(), whole.Outline.size()) << name;
        EXPECT_EQ(0,
                  std::memcmp(quick.Outline.data(), whole.Outline.data(), quick.Outline.size() * sizeof(engine::Vec2)))
            << name;
        EXPECT_EQ(std::tie(quick.DayTexture, quick.NightTexture, quick.AlphaTexture, quick.Animation),
                  std::tie(whole.DayTexture, whole.NightTexture, whole.AlphaTexture, whole.Animation))
            << name;
    }
    EXPECT_GT(hilly, 10) << "hills raise the road, and must leave the plan as it is";
}

TEST_F(TrackFileTest, AQuickSummaryStillRefusesWhatTheMenusWouldShowWrong) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "theme: atlantis", "no theme"},
        {3, "laps: 0", "at least one lap"},
        {5, "corners: [[0, 42, 10, 0], [22, 42, 10, 0], [22, 0, 10, 0], [0, 0, 10, 0]]", "too short"},
        {7, "coins: [[30, left, many]]", "many"},
        {7, "weather: fog", "weather"},
    };
    for (const auto& [line, replacement, complaint] : cases) {
        // No file is written here: the path handed to Parse is what puts "oval.yaml" into the
        // message.
        const engine::Node source = engine::Node::Parse(OvalWith(line, replacement), "tracks/oval.yaml");
        EXPECT_THAT([&] { TrackFile::Summarise(source); },
                    testing::ThrowsMessage<engine::ContentError>(
                        testing::AllOf(HasSubstr(fmt::format("oval.yaml:{}:", line)), HasSubstr(complaint))))
            << replacement;
    }
}

TEST_F(TrackFileTest, ARoadThatOverlapsItselfIsSummarisedForTheMenusButFoundByTheCheck) {
    WriteContent("tracks/knot.yaml",
                 OvalWith(5, "corners: [[0, 100, 12, 0], [150, 0, 12, 0], [150, 100, 12, 0], [0, 0, 12, 0]]"));
    // The same corners stop a scene from being built, yet the summary comes back with the oval's
    // two laps. The crossing is left for CheckContent to report.
    EXPECT_EQ(DescribeTrack("knot").NumberOfLaps, 2);
    EXPECT_THAT(engine::CheckContent().Faults(),
                testing::Contains(testing::AllOf(HasSubstr("knot.yaml:5:"), HasSubstr("overlaps itself"))));
    // The complaint was wanted, so the errors it logged are taken off before the test ends.
    TakeErrors();
}

TEST_F(TrackFileTest, ACityIsLetGoWithTheLastTrackBuiltFromIt) {
    WriteContent("tracks/oval.yaml", OvalWith(0, ""));
    std::unique_ptr<engine::Scene> scene = engine::Scenes::Build("oval");
    // Weak pointers watch the assets without keeping them loaded, since the shared pointer that
    // Load returns is gone at the end of the statement.
    const std::weak_ptr<CityTheme> theme = engine::Assets::Load<CityTheme>("tutorial");
    const std::weak_ptr<engine::MeshKit> kit = engine::Assets::Load<engine::MeshKit>("street");
    engine::Assets::ReleaseUnused();
    EXPECT_FALSE(kit.expired()) << "the track's scenery is made from it";

    // The scene has to go before the second release: the first one, run while it lived, left the
    // kit loaded.
    scene.reset();
    engine::Assets::ReleaseUnused();
    EXPECT_TRUE(theme.expired());
    EXPECT_TRUE(kit.expired());
    scene = engine::Scenes::Build("oval");
    EXPECT_GT(scene->Root().Find("scenery_templates")->ChildCount(), 0) << "the next race reads them again";
}

TEST_F(TrackFileTest, ARowFacingTheRoadDropsOnlyTheFacesThatLookAwayFromTheDriver) {
    WriteContent("tracks/oval.yaml", OvalWith(0, ""));
    engine::Scene& scene = engine::Scenes::LoadNow("oval");
    const engine::Handle<engine::Object> templates = scene.Root().Find("scenery_templates");
    ASSERT_TRUE(templates);
    const engine::Object* fence = nullptr;
    for (int child = 0; child < templates->ChildCount(); ++child) {
        // Keeps the last match, and stays null if no template is the fence.
        fence = templates->Child(child).Name() == "street/fence" ? &templates->Child(child) : fence;
    }
    ASSERT_NE(fence, nullptr);
    const engine::Mesh& shown = *fence->Get<engine::MeshRenderer>()->GetMesh();
    // Keeps the mesh alive for the reference taken from it below.
    const std::shared_ptr<engine::Mesh> kept = engine::Mesh::Load("street/fence");
    const engine::Mesh& recipe = *kept;
    // The mesh is turned round in depth for the mover, which turns it back.
    const auto facing = [](const engine::Mesh& p_mesh, float p_z) {
        // Counts triangles, stepping three indices at a time and letting the first corner's normal
        // speak for the whole face. The product passes 0.999 only when the normal points almost
        // straight along p_z, so sloping faces are in neither count.
        const engine::Geometry& geometry = p_mesh.GetGeometry();
        int count = 0;
        for (std::size_t corner = 0; corner < geometry.Indices.size(); corner += 3) {
            count += geometry.Vertices[geometry.Indices[corner]].Normal.z * p_z > 0.999f;
        }
        return count;
    };
    // Without a face to drop, the checks below would also hold for a mesh that had not been
    // trimmed.
    ASSERT_GT(facing(recipe, 1.0f), 0);
    EXPECT_EQ(facing(shown, -1.0f), 0);
    EXPECT_EQ(facing(shown, 1.0f), facing(recipe, -1.0f)) << "every face towards the driver stays";
    // Each dropped face takes its three indices along: with 10 such faces the shown mesh would
    // hold 30 fewer.
    EXPECT_EQ(shown.GetGeometry().Indices.size() + 3 * facing(recipe, 1.0f), recipe.GetGeometry().Indices.size());
    EXPECT_EQ(shown.Bounds().Size(), recipe.Bounds().Size()) << "its footprint and shadow are the whole mesh's";
}

TEST_F(TrackFileTest, TheHeaviestSceneryTakesALighterFormInTheDistance) {
    // A far form that saves too little is quietly not taken, so these would lose theirs to a careless edit.
    const std::pair<const char*, float> cases[] = {
        {"cities/madagascar/baobab", 0.8f},
        {"cities/valley_of_flowers/flower_meadow", 0.3f},
        {"circuit/tyre_stack_wall", 0.7f},
    };
    for (const auto& [name, mostKept] : cases) {
        const std::shared_ptr<engine::Mesh> near = engine::Mesh::Load(name);
        const std::shared_ptr<engine::Mesh> far = near->Coarser(1);
        ASSERT_NE(far, nullptr) << name;
        // Index counts stand in for triangle counts, so 0.3 lets at most 30 of 100 triangles
        // remain.
        EXPECT_LE(far->GetGeometry().Indices.size(), mostKept * near->GetGeometry().Indices.size()) << name;
    }
}

TEST_F(TrackFileTest, EveryTrackStartsOnAStraightAndCanBeSteered) {
    for (const std::string& id : engine::Assets::List(TrackFile::kKind)) {
        const auto curve = MaxCurveBaker::BakePositions(engine::Assets::Load<TrackFile>(id)->Layout().Nodes());
        // Curvature is one over the radius, so a value below 0.01 means a radius of more than 100
        // units at the start.
        EXPECT_LT(std::abs(curve->GetCurvatureAt(0.0f)), 0.01f) << id;
        const auto sharpness = [](const BakedCurvePoint& p_point) { return std::abs(p_point.CurveValue); };
        // ranges::max uses the projection only to compare and returns the point itself, so
        // sharpness is applied once more to get the number. The curve must have at least one
        // point.
        EXPECT_LT(sharpness(std::ranges::max(curve->Points(), {}, sharpness)), 1.85f) << id;
    }
}

}  // namespace
}  // namespace velmora
