/*
 * Checks what mesh recipes written in YAML turn into once loaded: shape, colours, detail levels,
 * far form, release and rebuilding, and the errors of faulty ones. Most tests go through Make,
 * which writes a kit file and loads its one mesh, with a suffix picking a paint (`@dark`) or a
 * level (`:low`). Shapes are judged by volumes, bounds and triangle counts that can be worked out
 * by hand, rather than by listing vertices.
 */
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class MeshKitTest : public EngineTest {
protected:
    /// Writes a kit of its own, whose recipe "it" starts on line 2.
    std::shared_ptr<Mesh> Make(const std::string& p_recipe, const std::string& p_suffix = "") {
        const std::string kit = "test" + std::to_string(++m_kits);
        // The kit's own `paint` is red, which is what FirstColor gives when no paint or
        // recolouring steps in.
        WriteContent("meshes/" + kit + ".yaml", "meshes:\n  it: " + p_recipe + "\ncolors: {paint: '#ff0000'}");
        return Mesh::Load(kit + "/it" + p_suffix);
    }

    static Color FirstColor(const std::shared_ptr<Mesh>& p_mesh) { return p_mesh->GetGeometry().Vertices.at(0).Tint; }

private:
    int m_kits = 0;
};

/// Right only for a closed surface whose triangles all face outward.
float Volume(const Geometry& p_geometry) {
    float volume = 0.0f;
    for (std::size_t first = 0; first < p_geometry.Indices.size(); first += 3) {
        const auto corner = [&](int p_corner) {
            return p_geometry.Vertices.at(p_geometry.Indices.at(first + p_corner)).Position;
        };
        // A sixth of the triple product is the signed volume between the origin and the triangle.
        // Faces turned away from the origin add and those turned towards it subtract, so a solid
        // standing off the origin still comes out right, and one wound inside out comes out
        // negative.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6.0f;
    }
    return volume;
}

TEST_F(MeshKitTest, SolidsAreClosedAndFaceOutward) {
    // The mirrored box counts four times, 4 * 6 = 24; the repeated one gives 1 + 8 = 9; the
    // extruded U has an area of 3 * 2 - 1 = 5 over a depth of 2. Mirrored copies need their
    // winding turned, or they would subtract. The two prisms differ only in the direction of their
    // outline, which must not matter.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6.0f},
        {"box: [1, 2, 3], mirror: xz", 24.0f},
        {"box: 1, repeat: {count: 2, step: [3, 0, 0], scale: 2}", 9.0f},
        {"roof: [2, 1, 3]", 3.0f},
        {"cone: [1, 3], sides: 4", 2.0f},
        {"sphere: 1, sides: 96", 4.18f},
        {"tube: [[0, 0, 0, 1], [0, 3, 4, 1]]", 10.0f},
        {"extrude: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2", 10.0f},
        {"prism: [[0, 0], [0, 2], [2, 0]], height: 1", 2.0f},
        {"prism: [[0, 0], [2, 0], [0, 2]], height: 1", 2.0f},
        {"hull: [[0, 1, 0, 1, 1], [2, 1, 0, 1, 1]]", 3.96f},
    };
    for (const auto& [part, volume] : cases) {
        // A face whose plane passes through the origin adds nothing to the sum, so the offset
        // helps a missing one to show.
        const auto mesh = Make(std::string("{at: [3, 2, 1], color: paint, ") + part + "}");
        EXPECT_NEAR(Volume(mesh->GetGeometry()), volume, 0.02f) << part;
    }
}

TEST_F(MeshKitTest, TheOutermostColourWinsUnlessAPartInsists) {
    WriteContent("meshes/shared.yaml", "colors: {paint: '#00ff00'}\nmeshes: {cube: {box: 1, color: paint}}");
    const std::string painted = "{paints: {dark: {paint: '#ffffff*0.5'}}, parts: [{use: shared/cube}]}";

    EXPECT_EQ(FirstColor(Mesh::Load("shared/cube")), (Color{0, 1, 0}));
    // A palette given on loading beats the kit's own green. Below, the kit that uses a shared mesh
    // beats it in the same way, and the paint `dark` beats both.
    EXPECT_EQ(FirstColor(Mesh::Load("shared/cube", Palette{{"paint", kBlack}})), kBlack);
    EXPECT_EQ(FirstColor(Make(painted)), (Color{1, 0, 0}));
    EXPECT_EQ(FirstColor(Make(painted, "@dark")), (Color{0.5f, 0.5f, 0.5f}));
    // The recolouring looks `paint` up in the using kit, so red comes through at half its opacity.
    EXPECT_EQ(FirstColor(Make("{use: shared/cube, colors: {paint: paint/0.5}}")), (Color{1, 0, 0, 0.5f}));
}

TEST_F(MeshKitTest, DetailLevelsDropPartsAndNameTheMesh) {
    const std::string recipe =
        "{paints: {c2: {}}, parts: [{box: 1, color: paint}, {box: [1, 5, 1], color: paint, detail: high}]}";

    EXPECT_EQ(Make(recipe)->Bounds().Max.y, 5.0f);
    EXPECT_EQ(Make(recipe, ":low")->Bounds().Max.y, 1.0f);
    EXPECT_EQ(Make(recipe, "@c2")->Name(), "it_c2_high");
}

TEST_F(MeshKitTest, ACoarserLevelIsOfferedOnlyWhereItSavesTriangles) {
    // High holds three boxes, medium drops the one 5 high, and low keeps only the first. Coarser
    // counts steps down from the mesh's own level, so step 1 still reaches y = 9 and step 2 ends
    // at x = 0.5.
    const auto towers = Make(
        "[{box: 1, color: paint}, {box: [1, 5, 1], at: [3, 0, 0], color: paint, detail: high}, "
        "{box: [1, 9, 1], at: [6, 0, 0], color: paint, detail: [high, med]}]");
    ASSERT_NE(towers->Coarser(1), nullptr);
    ASSERT_NE(towers->Coarser(2), nullptr);
    EXPECT_EQ(towers->Coarser(1)->Bounds().Max.y, 9.0f);
    EXPECT_EQ(towers->Coarser(2)->Bounds().Max.x, 0.5f);

    const auto boxes = Make("[{box: 1, color: paint}, {box: 2, color: paint}]");
    EXPECT_EQ(boxes->Coarser(1), nullptr) << "the same at every level";
    EXPECT_EQ(boxes->Coarser(2), nullptr);

    const auto onlyLow = Make("[{box: 1, color: paint}, {box: [1, 5, 1], color: paint, detail: [high, med]}]");
    // Medium has the same parts as high, so step 1 offers nothing, yet step 2 must still find the
    // low level behind it.
    EXPECT_EQ(onlyLow->Coarser(1), nullptr);
    EXPECT_EQ(onlyLow->Coarser(2)->Bounds().Max.y, 1.0f);

    WriteContent("meshes/shared.yaml",
                 "colors: {paint: '#00ff00'}\nmeshes: {pair: [{box: 1, color: paint}, "
                 "{box: 1, at: [2, 0, 0], color: paint, detail: high}]}");
    EXPECT_EQ(FirstColor(Mesh::Load("shared/pair", Palette{{"paint", kBlack}})->Coarser(1)), kBlack)
        << "a city's palette reaches the coarser levels too";
}

TEST_F(MeshKitTest, TheFarFormKeepsTheLowPartsButNotTheSmallOnes) {
    const auto low = Make(
        "[{box: [2, 1, 4], color: paint}, {box: [1, 1, 1], at: [0, 1, 0], color: paint, detail: [med, low]}, "
        "{box: [1, 3, 1], at: [0, 1, 0], color: paint, detail: high}, {box: 0.1, at: [0, 5, 0], color: paint}]",
        ":low");
    const std::shared_ptr<Mesh> far = low->Coarser(1);
    ASSERT_NE(far, nullptr) << "a low mesh offers its far form";
    EXPECT_EQ(far->Name(), "it_far");
    EXPECT_EQ(low->Bounds().Max.y, 5.1f);
    EXPECT_EQ(far->Bounds().Max.y, 2.0f) << "the low level's parts stay, a 10 cm box goes";
    EXPECT_EQ(far->Coarser(1), nullptr) << "nothing is coarser";

    // A pipe of 24 sides keeps a third of them, a body its outline's corners where it bends.
    const auto sidesOf = [&](const std::string& p_recipe, const std::string& p_level) {
        return Make(p_recipe, p_level)->GetGeometry().Indices.size() / 3;
    };
    // The 8 side faces take 2 triangles each and the two eight-cornered caps 6 each, 28 in all.
    EXPECT_EQ(sidesOf("{cylinder: [1, 1], sides: 24, at: [0, 1, 0], color: paint}", ":far"), 8 * 2 + 6 * 2);
    const std::string body =
        "{hull: [[0, 1, 0, 1, 0.8], [1, 1, 0, 1, 0.8], [2, 1, 0, 1, 0.8], [3, 0.5, 0, 0.5, 0.4]], "
        "at: [0, 1, 0], color: paint}";
    // Four sections leave three spans of ten faces, 60 triangles, and two ten-cornered caps of 8.
    // The far form drops the section at z = 1, which lies straight between its neighbours, and the
    // bevels, leaving 24 + 8.
    EXPECT_EQ(sidesOf(body, ":low"), 3 * 10 * 2 + 2 * 8);
    EXPECT_EQ(sidesOf(body, ":far"), 2 * 6 * 2 + 2 * 4) << "without the middle section and the bevels";
    const auto farBody = Make(body, ":far");
    EXPECT_EQ(farBody->Bounds().Min, Make(body, ":low")->Bounds().Min);
    EXPECT_EQ(farBody->Bounds().Max, Make(body, ":low")->Bounds().Max);
    EXPECT_NEAR(Volume(farBody->GetGeometry()), Volume(Make(body, ":low")->GetGeometry()), 0.15f);
}

TEST_F(MeshKitTest, AReleasedRecipeIsBuiltAgainAsItWasAndKeepsItsBounds) {
    const auto mesh = Make("[{box: [1, 2, 3], color: paint, vary: 0.1}, {cone: [1, 2], rough: 0.3, color: paint}]");
    // A copy, so that it can still be compared once the mesh has let its own geometry go.
    const Geometry built = mesh->GetGeometry();
    const MeshBounds bounds = mesh->Bounds();

    ASSERT_TRUE(mesh->ReleaseGeometry());
    EXPECT_FALSE(mesh->IsBuilt());
    EXPECT_FALSE(mesh->ReleaseGeometry()) << "nothing is left to free";
    EXPECT_EQ(mesh->Bounds().Min, bounds.Min);
    EXPECT_EQ(mesh->Bounds().Max, bounds.Max);
    EXPECT_FALSE(mesh->IsBuilt()) << "the bounds are known without building it";
    const Geometry again = mesh->GetGeometry();
    ASSERT_EQ(again.Indices, built.Indices);
    ASSERT_EQ(again.Vertices.size(), built.Vertices.size());
    for (std::size_t index = 0; index < built.Vertices.size(); ++index) {
        EXPECT_EQ(again.Vertices[index].Position, built.Vertices[index].Position) << index;
        EXPECT_EQ(again.Vertices[index].Tint, built.Vertices[index].Tint) << index;
    }

    Mesh made(built);
    EXPECT_FALSE(made.ReleaseGeometry()) << "geometry given by code can't be made again";
    EXPECT_EQ(made.GetGeometry().Indices, built.Indices);
}

TEST_F(MeshKitTest, ABuiltRecipeKeepsNoRoomToGrow) {
    // It is built once and then kept for as long as it is shown.
    const auto mesh = Make("{box: 1, repeat: {count: 5, step: [2, 0, 0]}, color: paint}");
    const Geometry& built = mesh->GetGeometry();
    // An empty mesh would pass the capacity checks trivially, with 0 equal to 0.
    ASSERT_FALSE(built.Vertices.empty());
    EXPECT_EQ(built.Vertices.capacity(), built.Vertices.size());
    EXPECT_EQ(built.Indices.capacity(), built.Indices.size());
}

TEST_F(MeshKitTest, FaultsAreFoundOnLoadingWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, color: [paint, pint]}", "no colour \"pint\""},
        {"{box: 1}", "needs a `color`"},
        {"{box: 1, cone: 1, color: paint}", "exactly one solid"},
        {"{box: 1, colour: paint}", "colour"},
        {"{use: it}", "circle"},
        {"{use: other}", "no mesh \"other\""},
        {"{lathe: [[1, 0]], color: paint}", "at least 2"},
        {"{hull: [[1, 1, 0, 1, 1], [0, 1, 0, 1, 1]], color: paint}", "z rising"},
    };
    for (const auto& [recipe, message] : cases) {
        // Make only loads and does not ask for geometry, so a fault noticed only on building would
        // not be thrown here.
        EXPECT_THAT([&] { Make(recipe); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                               testing::HasSubstr(".yaml:2:"), testing::HasSubstr(message))));
    }
}

}  // namespace
}  // namespace engine
