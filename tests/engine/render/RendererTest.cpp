/*
 * Draws small scenes into a 64 by 64 picture and reads single pixels back, so that a test states
 * what is seen at a point. AddQuad and TestSheet put models and painted sheets before the
 * fixture's camera, and SeenAt renders a fresh frame and looks one pixel up. Where the picture
 * alone can't tell, the draw calls and triangles of the last frame are checked as well. The
 * texture and portrait tests at the end read their pixels without that camera.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderable.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int kSide = 64;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr std::string_view kRedOverBlue = R"(<svg width="8" height="8"><rect width="8" height="4" fill="#f00"/>
    <rect y="4" width="8" height="4" fill="#00f"/></svg>)";

// Compares red, green and blue but not alpha. The tolerance of 0.04 is about ten steps of an 8-bit
// channel, which leaves room for rounding and blending.
MATCHER_P(LooksLike, p_expected, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(p_expected.r, p_expected.g, p_expected.b)) < 0.04f;
}

// A sheet painted by whatever function a test hands it. It starts drawing in its constructor and
// the function may run again on later frames, so what the function captures by reference must
// outlive the sheet.
class TestSheet : public Tracked, public Drawable2D {
public:
    TestSheet(Placement p_placement, std::function<void(Painter&)> p_paint)
        : m_placement(p_placement), m_paint(std::move(p_paint)) {
        StartDrawing();
    }

    Placement GetPlacement() const override { return m_placement; }
    void Paint(Painter& p_painter) override { m_paint(p_painter); }

private:
    Placement m_placement;
    std::function<void(Painter&)> m_paint;
};

/// Its camera shows x and y from -1 to 1.
class RendererTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_display.emplace("test");
        m_camera = LoadScene("- {name: camera, Camera: {orthographic: true, orthographic_size: 1}}")
                       .Root()
                       .GetInChildren<Camera>();
    }

    void TearDown() override {
        m_display.reset();
        EngineTest::TearDown();
    }

    MeshRenderer& AddQuad(Vec3 p_position, Color p_tint, Vec3 p_scale = Vec3(1.0f)) {
        Object& object = Object::Create("quad");
        object.SetLocalPosition(p_position);
        object.SetLocalScale(p_scale);
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.SetMesh(Mesh::Load("quad"));
        renderer.SetSharedMaterial(Assets::Load<Material>("unlit"));
        renderer.SetTint(p_tint);
        return renderer;
    }

    // Turns a point with y upwards into a pixel with row 0 at the top: (-0.3, 0) becomes column
    // 22, row 32. An x of 1 or a y of -1 would land on 64, one past the last pixel.
    Color SeenAt(float p_x, float p_y) {
        return GetRenderer()
            .Capture(kSide, kSide)
            .At(FloorToInt((1 + p_x) * kSide / 2), FloorToInt((1 - p_y) * kSide / 2));
    }

    Renderer& GetRenderer() { return m_display->GetRenderer(); }

    std::optional<Display> m_display;
    Handle<Camera> m_camera;
};

TEST_F(RendererTest, EqualMeshesShareACallAndNearOnesCoverFarOnes) {
    AddQuad({0.4f, 0, 2}, kGreen);
    AddQuad({0, 0, 5}, kRed);
    AddQuad({9, 0, 5}, kBlue);

    EXPECT_THAT(SeenAt(-0.3f, 0), LooksLike(kRed));
    EXPECT_THAT(SeenAt(0.2f, 0), LooksLike(kGreen));
    EXPECT_EQ(GetRenderer().DrawCalls(), 1);
    EXPECT_EQ(GetRenderer().Triangles(), 4) << "the quad that is out of view should be left out";
}

TEST_F(RendererTest, AMeshGivesWayToItsCoarserLevelsWithTheDistance) {
    WriteContent("meshes/levels.yaml",
                 "meshes: {it: [{panel: [1, 1], color: '#ffffff'}, "
                 "{panel: [0.2, 0.2], at: [0, 0.6, 0], color: '#ffffff', detail: high}, "
                 "{panel: [0.2, 0.2], at: [0, -0.6, 0], color: '#ffffff', detail: [high, med]}]}");
    MeshRenderer& renderer = AddQuad({0, 0, 2}, kRed);
    renderer.SetMesh(Mesh::Load("levels/it"));
    renderer.SetDetailDistances({5, 10});
    // Three panels of 2 triangles each when near, two of them beyond 5 and one beyond 10.
    const std::pair<float, int> cases[] = {{2, 6}, {3, 6}, {7, 4}, {9, 4}, {12, 2}};
    for (const auto& [distance, triangles] : cases) {
        renderer.GetObject().SetLocalPosition({0, 0, distance});
        GetRenderer().Capture(kSide, kSide);
        EXPECT_EQ(GetRenderer().Triangles(), triangles) << distance;
    }
    renderer.GetObject().SetLocalScale(Vec3(2.0f));  // at 12 m, as if at 6
    GetRenderer().Capture(kSide, kSide);
    EXPECT_EQ(GetRenderer().Triangles(), 4) << "the distances grow with the scale";
}

TEST_F(RendererTest, AThinnedMeshDrawsOnlyTheTrianglesBelowItsParameter) {
    Geometry geometry;
    for (const float number : {0.2f, 0.5f, 0.5f, 0.8f}) {
        const auto corner = [&](float p_x, float p_y) {
            return Vertex{.Position = {p_x - 0.5f, p_y - 0.5f, 0.0f}, .Extra = {0.0f, number, 0.0f, 0.0f}};
        };
        geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
    MeshRenderer& renderer = AddQuad({0, 0, 2}, kRed);
    renderer.SetMesh(std::make_shared<Mesh>(std::move(geometry)));
    // The loop below sets a parameter on the material, so the renderer gets a copy of its own
    // instead of changing the loaded one for others.
    renderer.SetSharedMaterial(renderer.SharedMaterial()->Copy());
    // Index 1 is the second value of Extra, where the corners above carry their quad's number.
    renderer.ThinBy("_Share", 1);
    // A quad is drawn only if its number is strictly below the share: 0.6 leaves three quads,
    // while 0.5 drops both quads at 0.5 and keeps one. With none left there must be no draw call
    // at all.
    const std::pair<float, int> cases[] = {{0.6f, 6}, {0.5f, 2}, {0.21f, 2}, {1.0f, 8}, {0.0f, 0}, {-1.0f, 0}};
    for (const auto& [share, triangles] : cases) {
        renderer.SharedMaterial()->SetFloat("_Share", share);
        GetRenderer().Capture(kSide, kSide);
        EXPECT_EQ(GetRenderer().Triangles(), triangles) << share;
        EXPECT_EQ(GetRenderer().DrawCalls(), triangles > 0 ? 1 : 0) << share;
    }
}

TEST_F(RendererTest, MirroringKeepsFrontsVisibleAndBacksHidden) {
    AddQuad({0.5f, 0.5f, 2}, kRed);
    AddQuad({0.5f, -0.5f, 2}, kGreen, {-1, 1, 1});
    AddQuad({-0.5f, 0.5f, 2}, kBlue).GetObject().SetLocalEuler({0, 180, 0});

    for (const float side : {1.0f, -1.0f}) {
        m_camera->Mirrored = side < 0;
        EXPECT_THAT(SeenAt(side * 0.5f, 0.5f), LooksLike(kRed));
        EXPECT_THAT(SeenAt(side * 0.5f, -0.5f), LooksLike(kGreen));
        EXPECT_THAT(SeenAt(side * -0.5f, 0.5f), LooksLike(kBlack));
    }
}

TEST_F(RendererTest, CamerasDrawTheirOwnLayersInOrder) {
    AddQuad({0, 0, 1}, kRed, Vec3(2.0f));
    AddQuad({0, 0, 9}, kGreen).GetObject().SetLayer(LayerNamed("ui"));
    // Only the lowest layer is left to this camera, so the green quad has to come from the second
    // one. That camera draws later and clears only depth: green shows although it lies at 9 behind
    // red at 1, and red stays where green does not reach.
    m_camera->Layers.bits = 1;
    LoadScene("- {name: top, Camera: {order: 1, layers: ui, clear: depth, orthographic: true, orthographic_size: 1}}");

    EXPECT_THAT(SeenAt(0, 0), LooksLike(kGreen));
    EXPECT_THAT(SeenAt(0.8f, 0), LooksLike(kRed));
}

TEST_F(RendererTest, FogAndNightGlowFollowTheRenderSettings) {
    WriteContent("meshes/test.yaml", "meshes: {lamp: {panel: [0.5, 0.5], color: '#000000', glow: '#00ff00'}}");
    LoadScene("- {name: lamp, position: [0, 0, 50], MeshRenderer: {mesh: test/lamp}}");
    EXPECT_THAT(SeenAt(0, 0), LooksLike(kBlack));

    // At 50 of 100 the fog is half: full green glow and full blue fog give (0, 0.5, 0.5).
    // Assigning the whole struct also sets the fields not named here back to their defaults.
    RenderSettings::Current() = {.FogColor = kBlue, .FogStartDistance = 0, .FogEndDistance = 100, .NightGlow = 1};
    EXPECT_THAT(SeenAt(0, 0), LooksLike(Color{0, 0.5f, 0.5f}));
}

TEST_F(RendererTest, TheRenderSettingsLastUntilASceneIsLoadedAlone) {
    RenderSettings::Current().NightGlow = 1;
    WriteContent("scenes/empty.yaml", "[]");
    // Neither adding a scene nor unloading the one that was there may touch the settings; LoadNow
    // below, which loads the scene alone, resets them. The three steps give both requests time to
    // finish.
    Scenes::Load("empty", LoadMode::Additive);
    Scenes::Unload(m_camera->GetObject().GetScene().Name());
    Step(3);
    EXPECT_EQ(RenderSettings::Current().NightGlow, 1);

    Scenes::LoadNow("empty");
    EXPECT_EQ(RenderSettings::Current().NightGlow, 0);
}

TEST_F(RendererTest, ModelsStandInFrontOfACamerasSheetButUnderAnOverlay) {
    AddQuad({-0.5f, 0, 5}, kRed);
    AddQuad({0.5f, 0, 20}, kRed);
    // The backdrop stands 10 from the camera, between the quads at 5 and 20, so it hides only the
    // second.
    const TestSheet backdrop({m_camera, 10.0f}, [](Painter& p_painter) {
        p_painter.AddRect({0, 0, kSide, kSide}, kBlue);
    });
    const TestSheet overlay({}, [](Painter& p_painter) {
        // Sheets count y from the bottom, so this cuts to the lower half: half-opaque green over
        // red shows at y = -0.2 and nothing changes at y = 0.2.
        p_painter.SetScissor(Rect{0, 0, kSide, kSide / 2});
        p_painter.AddRect({0, 0, kSide, kSide}, kGreen.WithAlpha(0.5f));
    });

    EXPECT_THAT(SeenAt(-0.5f, 0.2f), LooksLike(kRed));
    EXPECT_THAT(SeenAt(0.5f, 0.2f), LooksLike(kBlue));
    EXPECT_THAT(SeenAt(-0.5f, -0.2f), LooksLike(Color{0.5f, 0.5f, 0}));
}

TEST_F(RendererTest, ScissorsCutAsTheyWouldWithoutBreakingTheCall) {
    constexpr float kThird = kSide / 3.0f;
    const TestSheet overlay({}, [&](Painter& p_painter) {
        // The colour runs from red at the left edge to green at the right, over the whole width.
        const std::array<Vertex2D, 3> band{{{{0, 0}, {}, kRed}, {{0, 2 * kSide}, {}, kRed}, {{kSide, 0}, {}, kGreen}}};
        const std::array<std::uint32_t, 3> triangle{0, 1, 2};
        p_painter.SetScissor(Rect{0, 0, kThird, kSide});
        // The cut falls at x = 21.3. Column 19 must keep the blend of the uncut triangle, 19.5 /
        // 64 = 0.3 of green; squeezing the whole run into the third would give 0.9.
        p_painter.AddTriangles(band, triangle);
        p_painter.SetScissor(Rect{2 * kThird, 0, kThird, kSide});
        p_painter.AddRect({0, 0, kSide, kSide}, kBlue);
        p_painter.SetScissor(std::nullopt);
        p_painter.AddRect({kThird, 0, 2, 2}, kWhite);
    });

    EXPECT_THAT(SeenAt(-0.9f, 0.9f), LooksLike(Color{0.95f, 0.05f, 0}));
    EXPECT_THAT(SeenAt(-0.4f, 0.9f), LooksLike(Color{0.7f, 0.3f, 0})) << "the scissor's edge keeps the blend";
    EXPECT_THAT(SeenAt(-0.2f, 0.9f), LooksLike(kBlack));
    EXPECT_THAT(SeenAt(0.2f, 0.0f), LooksLike(kBlack));
    EXPECT_THAT(SeenAt(0.5f, 0.0f), LooksLike(kBlue));
    EXPECT_THAT(SeenAt(-0.3f, -0.97f), LooksLike(kWhite));
    EXPECT_EQ(GetRenderer().DrawCalls(), 1);
}

TEST_F(RendererTest, PicturesAndRenderTargetsShowUpright) {
    MeshRenderer& poster = AddQuad({0, 0, 2}, kWhite, Vec3(2.0f));
    poster.SetSharedMaterial(Material::WithShader("textured"));
    poster.SharedMaterial()->SetMainTexture(Texture::FromSvg(std::string(kRedOverBlue)));
    EXPECT_THAT(SeenAt(0, 0.6f), LooksLike(kRed));

    m_camera->Target = std::make_shared<RenderTarget>(16, 16);
    const auto copy = std::make_shared<RenderTarget>(8, 8);
    // Nothing has been drawn into the target yet, so the screen shows the poster only if the
    // copying is done along with the frame.
    copy->CopyFrom(m_camera->Target);
    const TestSheet screen({}, [&](Painter& p_painter) {
        p_painter.SetTexture(copy.get());
        p_painter.AddRect({0, 0, kSide, kSide}, kWhite);
    });
    EXPECT_THAT(SeenAt(0, 0.6f), LooksLike(kRed));
    EXPECT_THAT(SeenAt(0, -0.6f), LooksLike(kBlue));
}

TEST_F(RendererTest, AGlyphTextureIsTintedAndFollowsItsChanges) {
    const auto atlas = Texture::FromPixels(Pixels::Blank(1, 4, PixelFormat::Alpha));
    atlas->SetFilter(Filter::Point);
    const TestSheet text({}, [&](Painter& p_painter) {
        p_painter.SetTexture(atlas.get());
        p_painter.AddRect({0, 0, kSide, kSide}, kGreen);
    });
    EXPECT_THAT(SeenAt(0, 0), LooksLike(kBlack));

    // Row 0 is the top, so rows 3 and 1 show at y = -0.75 and 0.25. The look above has already
    // used the blank texture, so pixels pasted later must still reach the screen.
    atlas->Paste({1, 1, PixelFormat::Alpha, {255}}, 0, 3);
    atlas->Paste({1, 1, PixelFormat::Alpha, {255}}, 0, 1);
    EXPECT_THAT(SeenAt(0, 0.75f), LooksLike(kBlack));
    EXPECT_THAT(SeenAt(0, 0.25f), LooksLike(kGreen));
    EXPECT_THAT(SeenAt(0, -0.25f), LooksLike(kBlack));
    EXPECT_THAT(SeenAt(0, -0.75f), LooksLike(kGreen));
}

TEST_F(RendererTest, AForgottenRenditionIsRasterisedAgainWhenNextShown) {
    WriteContent("images/banner.svg", kRedOverBlue);
    const auto banner = Assets::Load<Texture>("banner.svg");
    const TestSheet sheet({}, [&](Painter& p_painter) {
        // Asked for on painting rather than kept, since a rendition fetched earlier is gone once
        // ForgetRenditions has run.
        p_painter.SetTexture(&banner->AtSize(Vec2(kSide)));
        p_painter.AddRect({0, 0, kSide, kSide}, kWhite);
    });
    EXPECT_THAT(SeenAt(0, 0.6f), LooksLike(kRed));
    const Lifetime shown = banner->AtSize(Vec2(kSide)).GetLifetime();

    Texture::ForgetRenditions();
    EXPECT_FALSE(shown.IsAlive());
    EXPECT_THAT(SeenAt(0, 0.6f), LooksLike(kRed));
    EXPECT_THAT(SeenAt(0, -0.6f), LooksLike(kBlue));
}

TEST_F(RendererTest, ALineIsDrawnWhereWorldToScreenSaysItIs) {
    LoadScene("- {name: line, LineRenderer: {material: unlit, width: 0.4, points: [[1, -3, 4], [1, 3, 4]]}}");
    m_camera->Orthographic = false;

    // The result is in pixels, and x * 2 / kSide - 1 brings it back to SeenAt's range. Its z is
    // passed on as well, for ScreenToWorld needs a depth to find the point again.
    const Vec3 onScreen = m_camera->WorldToScreen({1, 0, 4}, Vec2(kSide));
    EXPECT_THAT(SeenAt(onScreen.x * 2 / kSide - 1, 0), LooksLike(kWhite));
    EXPECT_THAT(SeenAt(0, 0), LooksLike(kBlack));
    EXPECT_LT(glm::distance(m_camera->ScreenToWorld(onScreen, Vec2(kSide)), Vec3(1, 0, 4)), 0.001f);
}

TEST_F(RendererTest, EveryShaderCompilesAndABrokenOneIsReportedOnce) {
    for (const std::string& name : Assets::List(Shader::kKind)) {
        if (!name.starts_with("include/")) {
            AddQuad({0, 0, 2}, kWhite).SetSharedMaterial(Material::WithShader(name));
        }
    }
    WriteContent("shaders/broken.glsl", "void main() { nonsense }");
    AddQuad({0, 0, 2}, kWhite).SetSharedMaterial(Material::WithShader("broken"));

    GetRenderer().Draw(kSide, kSide);
    // The second frame meets the broken shader again and must add no second error.
    GetRenderer().Draw(kSide, kSide);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"broken\" does not compile")));
}

TEST_F(RendererTest, ARehearsalCompilesTheShadersOfWhatIsSwitchedOffAndShowsNothing) {
    WriteContent("shaders/broken.glsl", "void main() { nonsense }");
    MeshRenderer& broken = AddQuad({0, 0, 2}, kWhite);
    broken.SetSharedMaterial(Material::WithShader("broken"));
    broken.GetObject().SetActive(false);
    AddQuad({0, 0, 2}, kRed).GetObject().SetActive(false);
    GetRenderer().Draw(kSide, kSide);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // Asked for before the frame it applies to, which SeenAt draws: the shaders of switched-off
    // quads get compiled, yet the quads stay out of the picture.
    Renderer::RehearseNextFrame();
    EXPECT_THAT(SeenAt(0, 0), LooksLike(kBlack));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("does not compile")));
}

TEST_F(RendererTest, ARehearsalFreesTheMeshesThatNoSceneHoldsAndTheyComeBackWhenShown) {
    WriteContent("meshes/cars.yaml",
                 "meshes: {asleep: {panel: [1, 1], color: '#ff0000'}, "
                 "gone: {panel: [1, 1], color: '#00ff00'}}");
    MeshRenderer& asleep = AddQuad({-0.5f, 0, 2}, kWhite);
    asleep.SetMesh(Mesh::Load("cars/asleep"));
    MeshRenderer& gone = AddQuad({0.5f, 0, 2}, kWhite);
    gone.SetMesh(Mesh::Load("cars/gone"));
    GetRenderer().Draw(kSide, kSide);
    // As a template that is not in any scene holds its meshes.
    const std::shared_ptr<Mesh> held = gone.GetMesh();
    DestroyNow(gone.GetObject());
    asleep.GetObject().SetActive(false);

    // The quad of `gone` is destroyed but `held` keeps its mesh alive, so only the built geometry
    // can be freed; it is built again when the mesh is next drawn.
    Renderer::RehearseNextFrame();
    GetRenderer().Draw(kSide, kSide);
    EXPECT_TRUE(asleep.GetMesh()->IsBuilt()) << "a scene may still switch it on";
    EXPECT_FALSE(held->IsBuilt());

    AddQuad({0.5f, 0, 2}, kWhite).SetMesh(held);
    EXPECT_THAT(SeenAt(0.5f, 0), LooksLike(kGreen));
}

TEST(TextureTest, AnSvgIsRasterisedAtTheSizeItIsShown) {
    const auto texture = Texture::FromSvg(std::string(kRedOverBlue));
    // Requests for 250 and 240 both end at 256 pixels and share one rendition. The red half then
    // ends at row 127 and the blue begins at row 128.
    const Texture& large = texture->AtSize({250, 250});

    EXPECT_EQ(large.ReadPixels().Width, 256);
    EXPECT_THAT(large.ReadPixels().At(100, 127), LooksLike(kRed));
    EXPECT_THAT(large.ReadPixels().At(100, 128), LooksLike(kBlue));
    EXPECT_EQ(&texture->AtSize({240, 240}), &large);
    EXPECT_EQ(Texture::FromBytes("no picture"), nullptr);
}

using PortraitTest = EngineTest;

TEST_F(PortraitTest, ShowsTheNearestFacesOnATransparentGround) {
    WriteContent("meshes/test.yaml", R"(meshes:
  sign: [{panel: [1, 1], color: '#ff0000', unlit: true}, {panel: [2, 2], at: [0, 0, 1], color: '#0000ff', unlit: true}])");
    const Scene& scene = LoadScene("- {name: sign, MeshRenderer: {mesh: test/sign}}");

    // The blue panel is a larger square behind the red one. In a picture twice as wide as high it
    // shows above the red, at row 2, but does not reach column 2, where alpha stays 0.
    const Pixels portrait = MakePortrait(scene.Root(), Vec2(0.0f), 40, 20)->ReadPixels();
    EXPECT_THAT(portrait.At(20, 10), LooksLike(kRed));
    EXPECT_THAT(portrait.At(20, 2), LooksLike(kBlue));
    EXPECT_EQ(portrait.At(2, 10).a, 0.0f);
}

}  // namespace
}  // namespace engine
