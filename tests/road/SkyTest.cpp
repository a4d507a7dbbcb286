/*
 * Checks the sky, the weather, the cameras and a few helpers of the road, mostly with small scenes
 * written into the tests. RaceConditionsMapping answers a clip's conditions, while
 * EnvironmentManager plays the clip, which changes materials and render settings.
 * RenderSettings::Current is shared state, so the order of clips and resets matters. The picture
 * tests read pixels and mesh corners, and the helpers are checked against small cases worked out
 * by hand.
 */
#include <numeric>
#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "road/camera/CameraMovementController.h"
#include "road/camera/PixelCamera.h"
#include "road/decor/PropCutsceneController.h"
#include "road/sky/AnimatedProperties.h"
#include "road/sky/EnvironmentManager.h"
#include "road/sky/SkyMovementController.h"
#include "road/tracks/TrackAssets.h"
#include "road/view/AnimationIK.h"
#include "road/view/GeneratedMesh.h"
#include "road/weather/RaceConditions.h"
#include "road/weather/WeatherEffects.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using engine::Vec3;
using Fenwold::Velmora::Prop::PropCutsceneController;
using testing::ElementsAre;
using testing::HasSubstr;
using SkyTest = GameTest;
using RoadHelpersTest = GameTest;

TEST_F(SkyTest, TheTableDecidesAClipsConditions) {
    using Mapping = RaceConditionsMapping;
    EXPECT_EQ(Mapping::GetWeather(LoadTrackClip("tutorial/05_02_01_acropolis_nightstorm.anim")),
              (RaceConditions{ETimeOfDay::Night, EWeather::Rain}));
    // The name speaks of snow, yet the answer is the default and no error is logged, so the name
    // does not decide. "eclipse" gets the same answer, but as an entry the table does not have,
    // and with an error.
    EXPECT_EQ(Mapping::iGetWeather("03_02_02_santiago_day_snowing"), RaceConditions{});
    // No clip at all counts as a rainy day, without an error.
    EXPECT_EQ(Mapping::GetWeather(nullptr), (RaceConditions{ETimeOfDay::Day, EWeather::Rain}));
    EXPECT_EQ(Mapping::iGetWeather("eclipse"), RaceConditions{});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("eclipse")));
}

TEST_F(SkyTest, ThePairListIsTidiedInACopyOfItsAsset) {
    WriteContent("clips/dawn.yaml", "length: 1");
    WriteContent("clips/dusk.yaml", "length: 1");
    WriteContent("data/RaceConditionsMapping_asset.yaml", R"(
type: RaceConditionsMapping
pair_list: [{}, {animation: dusk, conditions: {weather: snow}}, {animation: dawn}, {animation: dusk}])");
    RaceConditionsMapping& mapping = RaceConditionsMapping::instance();
    mapping.RemoveDuplicates();
    mapping.SortList();

    // Of the two dusk entries the first stays, the one with snow. Sorting puts dawn before dusk
    // and the entry without a clip last.
    ASSERT_EQ(mapping.PairList().size(), 3u);
    EXPECT_EQ(mapping.PairList()[0].animation->Name(), "dawn");
    EXPECT_EQ(mapping.PairList()[1].conditions.Weather, EWeather::Snow);
    EXPECT_EQ(mapping.PairList()[2].animation, nullptr);
    // After CleanUp the mapping is asked for anew, and the four entries of the file are back:
    // tidying changed only the copy.
    RaceConditionsMapping::CleanUp();
    EXPECT_EQ(RaceConditionsMapping::instance().PairList().size(), 4u);
}

TEST_F(SkyTest, AnAnimatedFloatStartsFromItsOwnValueOrElseTheMaterials) {
    const engine::Object& root = LoadScene(R"(
- name: band
  MeshRenderer: {material: {shader: sky_line, parameters: {_Haze: 1, _Cover: 2}}}
  AnimatedMaterialProperty: {float_parameter_name1: _Haze, float_value1: 0.25, float_parameter_name2: _Cover})")
                                     .Root();
    Step();
    const engine::Material& material = *root.GetInChildren<engine::MeshRenderer>()->SharedMaterial();
    // _Haze has its own value of 0.25, which replaces the material's 1; _Cover has none and keeps
    // the material's 2.
    EXPECT_EQ(material.GetFloat("_Haze"), 0.25f);
    EXPECT_EQ(material.GetFloat("_Cover"), 2.0f);
}

TEST_F(SkyTest, ADayAfterARainyNightLeavesNothingOfTheNight) {
    const auto show = [this](const char* p_clip) -> const engine::Object& {
        const engine::Object& root = LoadScene("- use: road/environment").Root();
        root.GetInChildren<EnvironmentManager>()->SetAnimation(LoadTrackClip(fmt::format("tutorial/{}.anim", p_clip)));
        Step(3);
        return root.Child(0);
    };
    const auto stars = [](const engine::Object& p_environment) {
        return p_environment.Find("sky/stars")->Get<engine::MeshRenderer>()->SharedMaterial()->GetFloat("_Stars");
    };
    EXPECT_TRUE(show("05_02_01_acropolis_nightstorm").Find("rain")->IsActiveSelf());
    EXPECT_EQ(engine::RenderSettings::Current().NightGlow, 1.0f);
    // A day clip can have a night sky. It ends with _Stars at 1, so a value left over would show
    // in the reading of the next clip.
    EXPECT_EQ(stars(show("01_03_02_los_angeles_day_sky_night")), 1.0f);

    engine::RenderSettings::Current() = {};  // as loading a scene alone does
    const engine::Object& day = show("tutorial");
    EXPECT_EQ(stars(day), 0.0f);
    EXPECT_FALSE(day.Find("rain")->IsActiveSelf());
    EXPECT_LT(engine::RenderSettings::Current().FogEndDistance, 300.0f);
}

TEST_F(SkyTest, CloudsAreDrawnInColumnsThatHoldAllOfTheirPictureAndLittleElse) {
    const engine::MeshRenderer& clouds =
        *LoadScene("- use: road/environment").Root().Find("environment/sky/clouds")->Get<engine::MeshRenderer>();
    const engine::Pixels picture = clouds.SharedMaterial()->GetTexture("_CloudTex")->ReadPixels();
    std::set<std::array<float, 4>> columns;  // each column's picture, as the corners of its rectangle
    const engine::Geometry& geometry = clouds.GetMesh()->GetGeometry();
    // Every four corners form one rectangle, with corners 0 and 2 opposite each other. Minimum and
    // maximum make a mirrored rectangle count as the same column.
    for (std::size_t corner = 0; corner + 3 < geometry.Vertices.size(); corner += 4) {
        const engine::Vec2 from = glm::min(geometry.Vertices[corner].Uv, geometry.Vertices[corner + 2].Uv);
        const engine::Vec2 to = glm::max(geometry.Vertices[corner].Uv, geometry.Vertices[corner + 2].Uv);
        // The set keeps a column once however often it is drawn; otherwise the share below would
        // count its area several times.
        columns.insert({from.x, from.y, to.x, to.y});
    }
    const auto isDrawn = [&](engine::Vec2 p_uv) {
        return std::ranges::any_of(columns, [&](const std::array<float, 4>& p_column) {
            return p_uv.x >= p_column[0] && p_uv.y >= p_column[1] && p_uv.x <= p_column[2] && p_uv.y <= p_column[3];
        });
    };
    int missed = 0;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            // Half a pixel is added to test the middle of each pixel, not its corner.
            const engine::Vec2 uv = (engine::Vec2(x, y) + 0.5f) / engine::Vec2(picture.Width, picture.Height);
            missed += picture.At(x, y).a > 0.0f && !isDrawn(uv) ? 1 : 0;
        }
    }
    EXPECT_EQ(missed, 0);
    // The sum has to start from 0.0f: with a plain 0 it would be kept as an int and lose its
    // fraction at each column.
    const float drawnShare =
        std::accumulate(columns.begin(), columns.end(), 0.0f, [](float p_sum, const auto& p_column) {
            return p_sum + (p_column[2] - p_column[0]) * (p_column[3] - p_column[1]);
        });
    EXPECT_LT(drawnShare, 0.7f);

    // A picture with nothing in it is drawn whole, as it would be without columns.
    const GeneratedMesh::CloudOutlines blank = GeneratedMesh::OutlineClouds(engine::Pixels::Blank(40, 30));
    EXPECT_EQ(blank[1][3], engine::Vec2(0.0f, 1.0f));
}

TEST_F(SkyTest, WhatTheSkyAndTheWeatherThinOutIsLaidLastInTheirMeshes) {
    engine::Object& root = LoadScene("- use: road/environment").Root();
    root.Find("environment/rain")->SetActive(true);
    const std::pair<const char*, int> meshes[] = {
        {"environment/sky/clouds", 0}, {"environment/sky/stars", 0}, {"environment/rain/rain_sheet", 3}};
    for (const auto& [path, channel] : meshes) {
        const engine::Geometry& geometry = root.Find(path)->Get<engine::MeshRenderer>()->GetMesh()->GetGeometry();
        std::vector<float> numbers;
        for (const std::uint32_t index : geometry.Indices) {
            // Read along the index list, since that is the order of drawing. With ascending
            // numbers, drawing only the first part of the indices leaves out the highest ones. The
            // limits of 0.1 and 0.9 below make sure that the numbers spread over the range.
            numbers.push_back(geometry.Vertices[index].Extra[channel]);
        }
        EXPECT_TRUE(std::ranges::is_sorted(numbers)) << path;
        EXPECT_LT(numbers.front(), 0.1f) << path;
        EXPECT_GT(numbers.back(), 0.9f) << path;
    }
}

TEST_F(SkyTest, TheRaceCamerasSkyFillsEveryPixelThatTheWorldLeavesOpen) {
    // The race camera asks for no wipe under its picture, so with no world at all the sky alone must paint it, level
    // and looking steeply down alike.
    engine::Display display("test");
    engine::Object& camera = *LoadScene("- use: road/camera_rig").Root().Find("camera_prefab/camera");
    ASSERT_TRUE(camera.Get<engine::Camera>()->CoversView);
    for (const float pitch : {5.5f, 45.0f}) {
        camera.SetLocalEuler({pitch, 0.0f, 0.0f});
        const engine::Pixels picture = display.GetRenderer().Capture(48, 27);
        int unpainted = 0;
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                const engine::Color seen = picture.At(x, y);
                // A pixel counts as open when its three colours add up to less than 0.3, so the
                // sky has to be brighter than that everywhere.
                unpainted += seen.r + seen.g + seen.b < 0.3f ? 1 : 0;
            }
        }
        EXPECT_EQ(unpainted, 0) << "looking " << pitch << " degrees down";
    }
}

TEST_F(SkyTest, ABandBegunAheadOfItsFirstFrameIsTheOneDrawnWhenShown) {
    // Without a renderer the band is drawn when it is first shown; with one, as soon as it is made.
    const auto drawn = [] {
        const std::shared_ptr<engine::Texture> day = LoadTrackTexture("honolulu/day");
        const std::shared_ptr<engine::Texture> night = LoadTrackTexture("honolulu/night");
        const std::shared_ptr<engine::Texture> crest = LoadTrackTexture("honolulu/alpha");
        // C++ leaves the order of these three reads open, so no band may depend on another having
        // been read first.
        return std::tuple(night->ReadPixels().Bytes, day->ReadPixels().Bytes, crest->ReadPixels().Bytes);
    };
    const auto onDemand = drawn();
    ASSERT_FALSE(std::get<0>(onDemand).empty());
    engine::Display display("test");
    // Compared inside EXPECT_TRUE, so a difference does not print all the bytes. The check above
    // keeps two empty answers from passing as equal.
    EXPECT_TRUE(drawn() == onDemand);
    // One that is dropped before it is shown waits for its drawing threads.
    EXPECT_NE(LoadTrackTexture("honolulu/day"), nullptr);
}

TEST_F(SkyTest, TheSkyTurnsTheShortWayRoundAndSinksOnAClimb) {
    SkyMovementController& sky = engine::Object::Create("sky").Add<SkyMovementController>();
    sky.Follow({0.0f, 5.0f, 0.0f}, 15.0f, 1.0f);
    sky.Follow({354.0f, 355.0f, 0.0f}, 15.0f, 1.0f);
    // A heading of 355 counts as -5, which gives 5 / 360 * 279 = 3.875. Turning the long way from
    // 5 up to 355 would end near -275.
    EXPECT_NEAR(sky.GetObject().LocalPosition().x, 5.0f / 360.0f * 279.0f, 1e-3f);
    EXPECT_NEAR(sky.GetObject().LocalPosition().y, -5.0f, 1e-3f);
}

TEST_F(SkyTest, WeatherSlantsOnlyOutsideItsDeadZone) {
    const auto turnAfter = [](float p_curvature, float p_lateralMove) {
        // A new controller for each call, so no slant is carried over from the case before.
        EnvironmentController weather;
        weather.Follow({p_curvature, 0.3f, p_lateralMove, 1.0f}, 0.1f);
        return weather.TurnFactor();
    };
    // Curvature and sideways movement act against each other: 1.0 of the first alone gives 0.3 and
    // 0.2 of the second alone gives -0.3, while 0.8 and 0.2 together stay in the dead zone.
    EXPECT_EQ(turnAfter(0.8f, 0.2f), 0.0f);
    EXPECT_FLOAT_EQ(turnAfter(1.0f, 0.0f), 0.3f);
    EXPECT_FLOAT_EQ(turnAfter(0.0f, 0.2f), -0.3f);
}

TEST_F(RoadHelpersTest, APulseEndsWhenItsTimerLandsExactlyOnItsDuration) {
    const ZOffsetSettings settings{.EnableForward = true, .EnableBackward = true, .Duration = 0.5f};
    CameraPulse pulse;
    std::vector<float> offsets;
    for (const bool pushing : {false, true, true, true, true, false}) {
        offsets.push_back(pulse.Step(settings, pushing, 100.0f, 0.25f));
    }
    // The push begins in the second step and shows for two steps of 0.25. In the fourth the timer
    // stands at exactly 0.5 and the offset is back at 0, although the push is still held. Letting
    // go starts the pulse the other way.
    EXPECT_THAT(offsets, ElementsAre(0.0f, -0.4f, -0.4f, 0.0f, 0.0f, 0.4f));
}

TEST_F(RoadHelpersTest, ThePixelCameraFitsTheViewAndKeepsItsTargetWhenTheViewIsEmpty) {
    const engine::Object& root =
        LoadScene("[{name: race, Camera: {}}, {name: pixels, PixelCamera: {target_camera: race}}]").Root();
    const engine::Camera& camera = *root.Child(0).Get<engine::Camera>();
    PixelCamera& pixels = *root.Child(1).Get<PixelCamera>();

    pixels.FitTo({1920.0f, 1080.0f});
    const auto target = camera.Target;
    // 240 * 1920 / 1080 is 426.67, rounded to 427.
    EXPECT_EQ(target->Size(), engine::Vec2(427.0f, 240.0f));
    // A view without height has no aspect ratio, so the old target must stay: the same object, not
    // just one of the same size.
    pixels.FitTo({1920.0f, 0.0f});
    EXPECT_EQ(camera.Target, target);
    pixels.SetEnabled(false);
    EXPECT_EQ(camera.Target, nullptr);
}

TEST_F(RoadHelpersTest, AnArmReachesItsTargetAndBendsTowardsThePole) {
    const engine::Object& root = LoadScene(R"(
- {name: target, position: [0, 0, 1.4]}
- {name: pole, position: [5, 0, 0.7]}
- name: shoulder
  children:
    - name: elbow
      position: [0, 0.7, 0.7]
      children: [{name: hand, position: [0, -0.7, 0.7], AnimationIK: {target: target, pole: pole}}])")
                                     .Root();
    const engine::Object& hand = *root.Find("shoulder/elbow/hand");
    hand.Get<AnimationIK>()->Initialize();
    // Both halves of the arm are sqrt(0.98), about 0.99, long. The hand starts at the target, so
    // only the pole at +x moves the elbow: halfway along, at 0.7, it stands out by sqrt(0.98 -
    // 0.49) = 0.7.
    Step(20);
    EXPECT_LT(glm::distance(hand.Position(), Vec3(0.0f, 0.0f, 1.4f)), 0.02f);
    EXPECT_NEAR(hand.Parent()->Position().x, 0.7f, 0.02f);

    // Ten units away is out of reach, so the arm straightens to its full length, 2 * 0.99 = 1.98.
    root.Find("target")->SetPosition({0.0f, 10.0f, 0.0f});
    Step();
    EXPECT_LT(glm::distance(hand.Position(), Vec3(0.0f, 1.98f, 0.0f)), 0.01f);
}

TEST_F(RoadHelpersTest, AChainThatFailedToInitialiseSolvesNothing) {
    const engine::Object& root =
        LoadScene("[{name: hand, AnimationIK: {target: target}}, {name: target, position: [1, 2, 3]}]").Root();
    // Initialize finds too few parents above the hand and logs it. The steps after it must neither
    // move the hand towards (1, 2, 3) nor log again.
    root.Child(0).Get<AnimationIK>()->Initialize();
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("The chain value is longer than the ancestor chain!"));
    EXPECT_EQ(root.Child(0).Position(), Vec3(0.0f));
}

TEST_F(RoadHelpersTest, CutscenePropsOutsideTheChainTakeItsNearestEnd) {
    const PropCutsceneController& props = *LoadScene(R"(
- {name: chain, children: [{name: near, position: [1, 0, 10]}, {name: far, position: [3, 4, 110]}]}
- {name: props, PropCutsceneController: {track_root: chain}})")
                                               .Root()
                                               .GetInChildren<PropCutsceneController>();
    EXPECT_EQ(props.GetNodeOffset(5.0f), engine::Vec2(1.0f, 0.0f));
    // 60 is halfway between 10 and 110, so the offset is the mean of (1, 0) and (3, 4).
    EXPECT_EQ(props.GetNodeOffset(60.0f), engine::Vec2(2.0f, 2.0f));
    EXPECT_EQ(props.GetNodeOffset(200.0f), engine::Vec2(3.0f, 4.0f));
    // Past 250 no offset applies at all, not even that of the far node.
    EXPECT_EQ(props.GetNodeOffset(251.0f), engine::Vec2(0.0f));
}

}  // namespace
}  // namespace velmora
