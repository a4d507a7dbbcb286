/*
 * Drives whole races and looks at the road, its props and the car from step to step. Many tests
 * give DriveUntilTravelled a function that steers the car and, on the way, checks what PropView
 * shows. Others load a race without driving it, or move bones and change race data by hand. Track
 * and Data go through GxApplication::Instance, so they need a loaded race.
 */
#include "core/flow/LoadingManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "race/views/PlayerCarTrackView.h"
#include "road/curve/CurvePosition.h"
#include "road/props/PropAutoMover.h"
#include "road/props/PropView.h"
#include "road/props/RaceCollectible.h"
#include "road/sky/EnvironmentManager.h"
#include "road/sky/TrackAssetRequests.h"
#include "road/spline/RaceDataManager.h"
#include "road/tracks/TrackFile.h"
#include "road/view/TrackManager.h"
#include "road/view/TrackNode.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

class RoadRaceTest : public RaceTest {
protected:
    static TrackManager& Track() { return *GxApplication::Instance()->Track(); }
    static RaceData& Data() { return *GxApplication::Instance()->GetRaceDataManager()->Data(); }

    /// Steps at full throttle, holding the car at the lateral offset that the function answers.
    void DriveUntilTravelled(float p_laps, const std::function<float()>& p_lateralOffset) {
        // Without fuel use the car cannot run dry on the way.
        Configuration().FuelDepletionRate = 0.0f;
        Drive("key Up down");
        const float deadline = engine::Time::Now() + 200.0f;
        // p_laps counts from the start of the race, not from this call: 1.0 followed by 1.5 drives
        // half a lap more.
        while (Player().CurrentTravelled() < p_laps) {
            // ASSERT leaves only this function, so the calling test goes on after a timeout.
            ASSERT_LT(engine::Time::Now(), deadline);
            Player().ForceLateralOffset(p_lateralOffset());
            Step();
        }
    }

    static std::vector<engine::Handle<RaceCollectible>> PickupsInView() {
        return engine::FindInScenes<PropView>()->GetObject().GetAllInChildren<RaceCollectible>();
    }

    /// Of the nearest coin ahead, or of the centre line.
    static float NextCoinOffset() {
        // Takes the first available coin in child order and compares no distances, so the children
        // must hang in order of approach. Collected coins are passed over, or the car would keep
        // steering for one already taken.
        for (const auto& pickup : PickupsInView()) {
            if (pickup.As<RaceCoin>() && pickup->State() == CollectibleState::Available) {
                return pickup->Get<PropAutoMover>()->LateralOffset();
            }
        }
        return 0.0f;
    }

    /// How far any prop strays from its place beside the road, in metres, over a lap of tight corners.
    float WorstSidewaysDrift() {
        UseRivals(1);
        StartRace("los_angeles_03");
        float worstDrift = 0.0f;
        DriveUntilTravelled(1.0f, [&] {
            for (const auto& prop : engine::FindInScenes<PropView>()->GetObject().GetAllInChildren<PropAutoMover>()) {
                const engine::Vec3 place = prop->GetObject().Position();
                // The road is 250 metres long, so z / 250 is the fraction at which to ask for its
                // own place. What remains of x after the road and the prop's own offset is drift.
                const engine::Vec3 road = Track().GetOffsetCalculator()->GetPositionByPercent(place.z / 250.0f);
                worstDrift = std::max(worstDrift, std::abs(place.x - road.x - prop->LateralOffset()));
                EXPECT_NEAR(place.y, road.y, 0.01f);
            }
            return 0.0f;
        });
        return worstDrift;
    }

    static int EmittersOn() {
        const engine::Object& tyre = *Player().PlayerView()->GetObject().Find("right_tyre");
        return static_cast<int>(std::ranges::count_if(tyre.GetAllInChildren<engine::ParticleEmitter>(),
                                                      [](const auto& p_emitter) { return p_emitter->IsEmitting(); }));
    }
};

/// The hardest track of each cup: the most changes of width, and the tightest corners.
class CoinTest : public RoadRaceTest, public testing::WithParamInterface<std::string> {};

TEST_P(CoinTest, EveryCoinLiesOnTheRoadAndIsCollectedOnce) {
    UseRivals(1);
    StartRace(GetParam());
    DriveUntilTravelled(1.0f, [] {
        const float offset = NextCoinOffset();
        EXPECT_LT(std::abs(offset), 4.1f * TrackManager::OFFSET_PER_LANE);
        return offset;
    });
    EXPECT_EQ(Game().NumberOfCoinsCollected(), DescribeTrack(GetParam()).NumberOfCoins);

    bool fuelIsBack = false;
    // Half a lap more. Coins come in the first lap only, so none may be in view now, while fuel
    // has to return.
    DriveUntilTravelled(1.5f, [&] {
        for (const auto& pickup : PickupsInView()) {
            EXPECT_FALSE(pickup.As<RaceCoin>());
            fuelIsBack = fuelIsBack || pickup.As<RaceFuel>();
        }
        return 0.0f;
    });
    EXPECT_TRUE(fuelIsBack);
}

INSTANTIATE_TEST_SUITE_P(Tracks, CoinTest, testing::Values("los_angeles_03", "vilarrica_03", "diamantina"));

TEST_F(RoadRaceTest, PropsKeepPaceWithTheRoadAndComeFromThePool) {
    UseRivals(1);
    StartRace();
    // Inactive copies count too, as those wait in the pool; an equal count at the end means that
    // the drive needed no new ones.
    const auto copies = [] { return engine::FindAllInScenes<PropAutoMover>(engine::Search::IncludeInactive).size(); };
    const std::size_t copiesAtStart = copies();
    std::map<const PropData*, float> lastDepths;
    float worstSlip = 0.0f;
    DriveUntilTravelled(1.05f, [&] {
        std::map<const PropData*, float> depths;
        for (const auto& prop : engine::FindInScenes<PropView>()->GetObject().GetAllInChildren<PropAutoMover>()) {
            // Depths are kept by PropData and not by object, since a pooled object serves one prop
            // after another.
            const float depth = depths[prop->Data().get()] = prop->GetObject().Position().z;
            if (const auto last = lastDepths.find(prop->Data().get()); last != lastDepths.end()) {
                // The function runs before each step, so the depths and ThisFrameOffset both
                // belong to the step just done. A prop comes nearer by ten metres for each unit of
                // offset.
                worstSlip = std::max(worstSlip, std::abs(last->second - depth - 10.0f * Track().ThisFrameOffset()));
            } else if (!lastDepths.empty()) {
                // A prop not seen one step ago must be within four metres of the far end at 250.
                // The first round has nothing to compare with and is skipped.
                EXPECT_GT(depth, 246.0f) << "a prop appeared in plain view";
            }
        }
        // Replacing the whole map forgets the props that left the view, so their return in the
        // second lap counts as new.
        lastDepths = std::move(depths);
        return 0.0f;
    });
    EXPECT_LT(worstSlip, 0.05f);
    EXPECT_EQ(copies(), copiesAtStart);
}

TEST_F(RoadRaceTest, TheBoneSearchStopsAtBothEndsOfTheRoad) {
    LoadRace();
    // Neither end is where the search expects it, so an unchecked walk would leave the list.
    engine::Object& first = *Track().GetPathNodeTransform(0);
    engine::Object& last = *Track().GetLastPathNodeTransform();
    first.SetPosition({1.0f, 0.0f, 0.05f});
    last.SetPosition({2.0f, 0.0f, 245.0f});
    TrackObjectPositioner& rider = engine::Object::Create("rider").Add<TrackObjectPositioner>();

    // 249 lies beyond the last bone at 245, and 0.01 before the first at 0.05, so each gets the
    // position of the nearest end. Below zero the object is parked.
    EXPECT_EQ(rider.GetObjectPosition(249.0f), last.Position());
    EXPECT_EQ(rider.GetObjectPosition(0.01f), first.Position());
    EXPECT_EQ(rider.GetObjectPosition(-0.01f), TrackObjectPositioner::kParkingPosition);
}

TEST_F(RoadRaceTest, TheRoadSearchFromAHintFindsWhatTheFullSearchFinds) {
    UseRivals(1);
    StartRace("los_angeles_03");
    Drive("key Up down");
    StepSeconds(3.0f);  // into a corner, so that the bones no longer lie in a line
    const TrackNodeOffsetCalculator& road = *Track().GetOffsetCalculator();
    const std::vector<float>& bones = road.NodeDistancePercents();
    // Each end, exactly on bones and between them, and back again from the far end, as a prop comes nearer.
    std::vector<float> percents = {-0.1f, 0.0f, 1e-6f, bones[1], bones[1] + 1e-4f, bones[25], bones.back(), 1.5f};
    for (int sweep = 100; sweep >= 0; --sweep) {
        percents.push_back(static_cast<float>(sweep) / 100.0f);
    }
    // The last start lies beyond the list.
    for (const std::size_t start : {std::size_t{0}, std::size_t{1}, bones.size() / 2, bones.size() - 1, bones.size()}) {
        // One hint goes through the whole list without being reset, and each answer must equal the
        // full search exactly, not just nearly.
        std::size_t hint = start;
        for (const float percent : percents) {
            EXPECT_EQ(road.GetPositionByPercent(percent, hint), road.GetPositionByPercent(percent))
                << "at " << percent << ", hinted from " << start;
        }
    }
}

TEST_F(RoadRaceTest, PropsKeepTheirPlaceBesideTheRoadInTheTightestCorners) {
    EXPECT_LT(WorstSidewaysDrift(), 0.01f);
}

TEST_F(RoadRaceTest, APropThatEasesSidewaysTrailsByAMetreAtMost) {
    // Has to be written before the race loads its templates. The drift must come close to one
    // metre, not merely stay below it: a prop that did not ease would show less than 0.01, as in
    // the test above.
    WriteContent("templates/road/scenery.yaml", "{params: {turn: static}, PropAutoMover: {}, MeshRenderer: {}}");
    EXPECT_NEAR(WorstSidewaysDrift(), 1.0f, 0.05f);
}

TEST_F(RoadRaceTest, ASecondContactDoesNotCollectAPickupAgain) {
    UseRivals(1);
    StartRace();
    Drive("key Up down");
    engine::Handle<RaceCoin> coin;
    ASSERT_TRUE(StepUntil(
        [&] { return bool(coin = engine::FindInScenes<PropView>()->GetObject().GetInChildren<RaceCoin>()); }));
    // No step passes between the two calls, so the second meets a coin that was collected in the
    // same frame.
    coin->Collect();
    coin->Collect();
    EXPECT_EQ(Game().NumberOfCoinsCollected(), 1);
}

TEST_F(RoadRaceTest, DustStopsOnAGroundThatHasNoParticles) {
    UseRivals(1);
    LoadRace();
    for (SplineTextureInfo& segment : Data().TextureInfos) {
        // The segments point to constant data, hence the cast. The change reaches everyone who
        // shares the texture info.
        std::const_pointer_cast<TrackTextureInfo>(segment.TrackInfo)->InsideTrack.Particle = nullptr;
    }
    Drive("until race racing");
    // The ride on the curb shows that the emitters work at all; without it, zero in the middle of
    // the road would prove nothing.
    DriveUntilTravelled(0.01f, [] { return Track().GetCurbBounds().y; });
    EXPECT_GT(EmittersOn(), 0);
    DriveUntilTravelled(0.02f, [] { return 0.0f; });
    EXPECT_EQ(EmittersOn(), 0);
}

TEST_F(RoadRaceTest, TheCameraSlidesAgainstTheCarOnlyAtSpeedAndMirrorsAMirroredRace) {
    UseRivals(1);
    Launch();
    // Has to be set before StartRace, since the camera is already mirrored when that returns.
    GameItemContainer::Instance().GetGameItem<Race>(std::string(kRace))->IsRaceMirrored = true;
    StartRace();
    const engine::Object& camera = *engine::FindObject("camera_prefab/camera");
    EXPECT_TRUE(camera.Get<engine::Camera>()->Mirrored);

    const auto holdFor = [this](float p_seconds) {
        StepUntil(
            [] {
                Player().ForceLateralOffset(3.0f);
                return false;
            },
            p_seconds);
    };
    Drive("key Up down");
    holdFor(0.5f);
    // After half a second the car is still too slow and the camera has not moved at all. At speed
    // it slides to negative x, against a car held at +3.
    EXPECT_EQ(camera.LocalPosition().x, 0.0f);
    holdFor(6.0f);
    EXPECT_LT(camera.LocalPosition().x, -0.2f);
}

TEST_F(RoadRaceTest, RainStrengthensThePushOfTheCurvesOnce) {
    StartRace("niteroi_01");
    // Adding the rain twice would give 1 + 2 * RainAdditionalCurveFactor.
    EXPECT_FLOAT_EQ(GxApplication::Instance()->Environment()->WeatherCurveFactor(),
                    1.0f + Configuration().RainAdditionalCurveFactor);
}

TEST_F(RoadRaceTest, AnEmptyBackdropKeyIsAnsweredAndAnUnknownOneFails) {
    Launch();
    std::shared_ptr<engine::Texture> texture;
    TrackAssetRequests requests;
    const auto answered = [&] {
        const engine::Operation wait = engine::StartRoutine(requests, requests.WaitForAnswers());
        return StepUntil([&] { return wait.IsDone(); }, 1.0f);
    };
    requests.Request("", texture);
    EXPECT_TRUE(answered());
    EXPECT_TRUE(requests.AllSucceeded());

    // A request that fails is still answered, so the wait ends. AllSucceeded speaks for the whole
    // batch, and one failure turns it to false.
    requests.Request("atlantis/day", texture);
    EXPECT_TRUE(answered());
    EXPECT_FALSE(requests.AllSucceeded());
    EXPECT_THAT(TakeErrors(), Contains("Problem loading key atlantis/day"));
}

TEST_F(RoadRaceTest, ARaceThatCannotBeBuiltLeadsBackToTheMenus) {
    // A single node is far below the nine that the build asks for.
    WriteContent(fmt::format("scenes/{}.yaml", kRace), "- {use: road/spline, children: [{name: '00000'}]}");
    Launch();
    StepSeconds(2.0f);  // for the profile
    StaticData::SetRace(GameItemContainer::Instance().GetGameItem<Race>(std::string(kRace)));
    LoadingManager::LoadScene(EProjectScene::Game);
    Step();
    EXPECT_TRUE(StepUntil([] { return !LoadingManager::IsLoading(); }, 5.0f));
    EXPECT_FALSE(GxApplication::Instance());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("at least 9 nodes")));
}

}  // namespace
}  // namespace velmora
