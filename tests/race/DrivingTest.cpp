/*
 * Drives whole races with scripted keys or the autopilot and checks what the player would notice:
 * places, speed, fuel, nitro, lights, pausing and the saved result. Drive runs script lines, while
 * StepSeconds and StepUntil let the race go on without new input. Tests that measure one effect
 * first remove others that could disturb it, such as rivals, colliders or the pull of the road.
 * They wait for the car to reach a steady speed before they compare.
 */
#include <nlohmann/json.hpp>
#include "core/time/TimeManager.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "progression/items/PlayerItemContainer.h"
#include "race/rivals/EnemyCar.h"
#include "race/views/ICarTrackView.h"
#include "road/view/TrackManager.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

using DrivingTest = RaceTest;

TEST_F(DrivingTest, ThrottleAloneLeavesTheRoadInTheFirstCornerAndLoses) {
    StartRace();
    Drive("key Up down");
    // Nothing steers in this test. It waits for a real bend first, because on a straight the car
    // would stay on the road and the check after it would say nothing.
    ASSERT_TRUE(StepUntil([] { return std::abs(Player().LastCurvature()) > 0.5f; }));
    EXPECT_TRUE(StepUntil(
        [] { return std::abs(Player().LateralOffset()) > GxApplication::Instance()->Track()->GetCurbBounds().y; },
        6.0f));
    Drive("until race finished 400");
    EXPECT_GT(Game().PlayerPosition(), 15);
}

TEST_F(DrivingTest, TheAceWinsAndTheResultIsSaved) {
    StartRace();
    Drive("autopilot ace\nuntil race results 200");
    EXPECT_EQ(Game().EndPlayerPosition, 1);
    const auto record = PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(kRace);
    EXPECT_EQ(record->BestPosition, 1);
    EXPECT_GT(record->CoinsCollected, 0);
    // The saved time has to be the one the lap timer shows, to within a thousandth.
    EXPECT_NEAR(record->BestTime, Player().LapTimes().TotalTime(), 0.001);
    EXPECT_EQ(State()["tokens"], record->Score());
}

TEST_F(DrivingTest, ACasualDriverFinishesInTheFirstFive) {
    StartRace();
    Drive("autopilot casual\nuntil race finished 200");
    // The lower bound matters, since a race that ends without a place reports 0, which would pass
    // a check for five or better.
    EXPECT_THAT(Game().EndPlayerPosition, testing::AllOf(testing::Ge(1), testing::Le(5)));
}

TEST_F(DrivingTest, DirtAndNitroChangeTheSpeed) {
    UseRivals(0);
    StartRace();
    // On rails and without colliders nothing but the nitro and the ground changes the speed, and
    // no throttle key is needed.
    Configuration().RunOnRails = true;
    Player().DisableColliders();
    StepSeconds(9.0f);
    const float top = Player().MaxSpeedKPH();
    ASSERT_NEAR(Player().CurrentSpeedKPH(), top, 26.0f);

    const int uses = Player().PropertyManager().RemainingNitroUses();
    // The second press comes one second into the boost and must cost nothing.
    Drive("key Space\nwait 1\nkey Space");
    EXPECT_GT(Player().CurrentSpeedKPH(), top + 50.0f);
    EXPECT_EQ(Player().PropertyManager().RemainingNitroUses(), uses - 1) << "a press while it burns is ignored";

    // Lets the boost run out, so that the drop measured next comes from the dirt. The car then has
    // two seconds at an offset of 10 to lose 60 km/h, and six back in the middle to recover.
    StepSeconds(5.0f);
    Player().ForceLateralOffset(10.0f);
    StepSeconds(2.0f);
    EXPECT_LT(Player().CurrentSpeedKPH(), top - 60.0f);
    Player().ForceLateralOffset(0.0f);
    StepSeconds(6.0f);
    EXPECT_NEAR(Player().CurrentSpeedKPH(), top, 26.0f);
}

TEST_F(DrivingTest, FlamesAndBrakeLightsFollowTheControls) {
    UseRivals(0);
    StartRace();
    const auto shows = [](std::string_view p_part) {
        // Reads the part's own switch and not those of its parents.
        return Player().View()->ModelTransform()->Find("root/sub_root")->Find(p_part)->IsActiveSelf();
    };
    EXPECT_TRUE(shows("brake_lights"));
    Drive("key Up down\nwait 0.5\nkey Space\nwait 0.5");
    EXPECT_FALSE(shows("brake_lights"));
    EXPECT_TRUE(shows("nitro/flames"));

    // The uses are taken away while the first boost still burns, and the wait lets it end. A press
    // with none left has to give smoke in place of flames.
    Player().PropertyManager().SetRemainingNitroUses(0);
    Drive("wait 3\nkey Space");
    EXPECT_FALSE(shows("nitro/flames"));
    EXPECT_TRUE(shows("nitro/smoke"));
}

TEST_F(DrivingTest, HammeringTheNitroKeyLeavesNoFlamesOrSmokeBehind) {
    UseRivals(0);
    StartRace();
    const engine::Object& exhaust = *Player().View()->ModelTransform()->Find("root/sub_root/nitro");
    Player().PropertyManager().SetRemainingNitroUses(1);
    // Keeps pressing for as long as the single boost lasts, so that presses arrive during it and
    // right at its end.
    do {
        Drive("key Space");
    } while (Player().IsNitroOn());
    Drive("key Space\nwait 0.1");
    ASSERT_TRUE(exhaust.Find("smoke")->IsActiveInHierarchy());

    // Refilling while the smoke is still out must not light the flames by itself; that takes a new
    // press. The new boost then has to clear the smoke the failed press left behind.
    Player().PropertyManager().SetRemainingNitroUses(1);
    EXPECT_FALSE(exhaust.Find("flames")->IsActiveInHierarchy());
    Drive("key Space\nwait 1");
    EXPECT_FALSE(exhaust.Find("smoke")->IsActiveInHierarchy());
}

TEST_F(DrivingTest, AllBoostCoinsGiveOneFreeNitro) {
    UseRivals(0);
    StartRace();
    StaticData::CoinType = CoinTypeEnum::Boost;
    const int uses = Player().PropertyManager().RemainingNitroUses();
    // Counts the coins without raising the event, so the reward is decided once, by the single
    // OnCoinCollect below, with the full number already reached.
    while (Game().NumberOfCoinsCollected() < StaticData::GetRace()->NumberOfCoins) {
        Game().RegisterCollectedCoin();
    }
    Player().OnCoinCollect.Raise();
    EXPECT_TRUE(Player().IsNitroOn());
    // The boost runs but the stock is unchanged, which is what makes it free. Once it has burnt
    // out, a normal press costs one use again.
    EXPECT_EQ(Player().PropertyManager().RemainingNitroUses(), uses);
    Drive("wait 3\nkey Space");
    EXPECT_EQ(Player().PropertyManager().RemainingNitroUses(), uses - 1);
}

TEST_F(DrivingTest, HardSteeringAtSpeedBecomesADriftThatCostsSpeed) {
    UseRivals(0);
    StartRace();
    Configuration().RunOnRails = true;
    Player().SetTutorialMaxOffset();
    StepSeconds(8.0f);
    Drive("key Left down");
    // Steering has just begun, and a drift needs it to be held for a while.
    EXPECT_FALSE(Player().IsDrifting());
    Drive("wait 3");
    EXPECT_TRUE(Player().IsDrifting());
    // The drift has an engine of its own whose speed is negative and so slows the car. It must be
    // back at exactly zero a second after the key is let go, or the car would stay slow.
    EXPECT_LT(Player().GetCarEngine()->DriftTractionEngine().CurrentSpeedKPH(), -20.0f);
    Drive("key Left up\nwait 1");
    EXPECT_EQ(Player().GetCarEngine()->DriftTractionEngine().CurrentSpeed(), 0.0f);
}

TEST_F(DrivingTest, WithoutFuelTheCarCoastsToAStopAndNothingIsScored) {
    UseRivals(0);
    StartRace();
    Player().DisableColliders();
    Configuration().RunOnRails = true;
    // Empties the tank early in the race, well before the finish.
    Configuration().FuelDepletionRate = 20.0f;
    ASSERT_TRUE(StepUntil([] { return Player().FuelTank().FuelState() == EFuelState::Empty; }));
    StepSeconds(3.0f);
    // An empty tank must not stop the car dead: after three seconds it still does more than 100
    // and rolls on until the race ends.
    EXPECT_GT(Player().CurrentSpeedKPH(), 100.0f);
    Drive("until race finished 12");
    EXPECT_EQ(Player().CurrentSpeed(), 0.0f);
    EXPECT_EQ(Game().EndPlayerPosition, 0);
    // The record exists but keeps position 0, so running dry does not count as a result.
    EXPECT_EQ(PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(kRace)->BestPosition, 0);
}

TEST_F(DrivingTest, APauseStopsTheRaceAndARetryStartsItAfresh) {
    StartRace();
    Drive("key Up down\nwait 3\nkey Escape\nwait 0.5");
    ASSERT_TRUE(TimeManager::isPaused());
    // Keeps the race's whole state, so the comparison below catches anything in it that moves
    // during the pause. The rival's distance is compared exactly as well.
    const auto paused = State()["race"];
    const float rivalTravelled = Rival(0).CurrentTravelled();
    // The throttle is let go during the pause, so it is not still held when the race starts again.
    Drive("key Up up\nwait 2");
    EXPECT_EQ(State()["race"], paused);
    EXPECT_EQ(Rival(0).CurrentTravelled(), rivalTravelled);

    GxApplication::Instance()->OnConfirmationClick(ConfirmationType::Retry);
    Drive("until race countdown");
    EXPECT_FALSE(TimeManager::isPaused());
    // A fresh start puts the player back in place 20 with a full tank, and the pause has to be
    // gone as well.
    EXPECT_EQ(State()["race"]["position"], 20);
    EXPECT_EQ(State()["race"]["fuel"], 1.0);
}

TEST_F(DrivingTest, TheTutorialShowsEachLessonAndDrainsTheTankOnce) {
    LoadRace("tutorial");
    Drive("autopilot casual");
    std::vector<std::string> shown;
    float lowestFuel = 1.0f;
    // Looks once per second and gives up after 150, so a tutorial that hangs fails instead of
    // running forever. Each prompt is added the first time it is seen, which makes the list the
    // order of the lessons.
    for (int second = 0; second < 150 && !Game().HasGameFinished(); ++second) {
        Drive("wait 1");
        lowestFuel = std::min(lowestFuel, Player().FuelTank().FuelLevelNormalized());
        for (const char* lesson : {"accelerate", "steer", "coins", "nitro", "position", "fuel"}) {
            if (engine::FindObject(fmt::format("prompt_{}", lesson)) && std::ranges::count(shown, lesson) == 0) {
                shown.push_back(lesson);
            }
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre("accelerate", "steer", "coins", "nitro", "position", "fuel"));
    // The fuel has to fall to a fifth or less for its lesson, yet the race still ends with a
    // place, which a car that ran dry would not get.
    EXPECT_LE(lowestFuel, 0.2f);
    EXPECT_GE(Game().EndPlayerPosition, 1);
}

}  // namespace
}  // namespace velmora
