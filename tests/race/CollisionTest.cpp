/*
 * Tests contact between the player's car and a rival, the scenery and a pickup in a running race.
 * The fixture sets up one rival, and most tests hold it at a chosen sideways distance on every
 * step until the collision count rises. What a contact did is then read from speed, control,
 * places and animation. With RunOnRails set the car needs no key to drive, so tests press keys
 * just where they switch that off.
 */
#include "core/time/TimeManager.h"
#include "race/effects/CarAnimationController.h"
#include "race/rivals/EnemyCar.h"
#include "race/views/EnemyCarTrackView.h"
#include "road/curve/CurvePosition.h"
#include "road/props/PropAutoMover.h"
#include "road/props/RaceCollectible.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

/// One slow rival, and a road that does not push.
class CollisionTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // The number of rivals is set before StartRace, while the running race's configuration and
        // Rival(0) are used after it. Tests that want no contact with the rival change its offset
        // from 3 to 300.
        UseRivals(1);
        StartRace();
        Configuration().RunOnRails = true;
        Rival(0).Evaluator()->HandleOffsetChange(3.0f);
    }

    // Calls p_eachStep until the first collision and then leaves the cars alone, so that the
    // effect of the hit is not overwritten. The result is false when the time runs out first.
    bool StepUntilHit(float p_seconds, const std::function<void()>& p_eachStep) {
        return StepUntil(
            [&] {
                if (Game().Collisions() == 0) {
                    p_eachStep();
                }
                return Game().Collisions() > 0;
            },
            p_seconds);
    }

    // Measured from where the player is at this moment, so it has to be repeated on each step to
    // keep the distance. A positive value puts the rival on the side of larger offsets.
    static void HoldRivalBeside(float p_metres) { Rival(0).ForceLateralOffset(Player().LateralOffset() + p_metres); }

    static float RivalLead() { return Rival(0).View()->LastFramePosition().z - Player().View()->LastFramePosition().z; }
};

TEST_F(CollisionTest, RunningIntoARivalDropsThePlayerBelowItsSpeed) {
    ASSERT_TRUE(StepUntilHit(15.0f, [] { HoldRivalBeside(0.0f); }));
    // The player has to end up more than 20 km/h slower than the rival, or it would run into it
    // again at once.
    EXPECT_LT(Player().CurrentSpeedKPH(), Rival(0).CurrentSpeedKPH() - 20.0f);
    EXPECT_FALSE(Player().IsAccelerating());
    EXPECT_TRUE(StepUntil([] { return Player().IsAccelerating(); }, 2.0f));
    EXPECT_EQ(Game().PlayerPosition(), 2);
}

TEST_F(CollisionTest, ASideContactKnocksThePlayerAwayForHalfASecond) {
    // The rival stays 3.5 metres aside until the cars are less than a metre apart along the road,
    // then moves in to 1.8. Coming close any earlier would make it a hit from behind.
    ASSERT_TRUE(StepUntilHit(15.0f, [] { HoldRivalBeside(std::abs(RivalLead()) < 1.0f ? 1.8f : 3.5f); }));
    const float offset = Player().LateralOffset();
    EXPECT_TRUE(Player().LostControl());
    StepSeconds(0.6f);
    EXPECT_FALSE(Player().LostControl());
    // The rival was on the side of larger offsets, so being pushed away means the offset falls.
    EXPECT_LT(Player().LateralOffset(), offset - 1.0f);
}

TEST_F(CollisionTest, ALastingContactDoesNothingInAPause) {
    ASSERT_TRUE(StepUntilHit(15.0f, [] { HoldRivalBeside(0.0f); }));
    // The cars still touch when the pause begins. A contact that went on acting on each step would
    // take off far more than the 4 km/h allowed here within a second.
    TimeManager::Pause(true);
    const float speed = Player().CurrentSpeedKPH();
    const float rivalTravelled = Rival(0).CurrentTravelled();
    StepSeconds(1.0f);
    EXPECT_NEAR(Player().CurrentSpeedKPH(), speed, 4.0f);
    EXPECT_NEAR(Rival(0).CurrentTravelled(), rivalTravelled, 0.001f);
}

TEST_F(CollisionTest, PassingARivalSwapsThePlacesAndIsAnnounced) {
    std::vector<int> heard;
    Game().onPlayerChangePosition.Add({[&heard](int p_position) { heard.push_back(p_position); }});
    Game().OnOvertake.Add({[&heard] { heard.push_back(0); }});
    // No hit is the wanted outcome: at 4 metres the player passes without touching. In the list 1
    // is the new place and 0 marks the overtaking event, which has to come second.
    EXPECT_FALSE(StepUntilHit(12.0f, [] { HoldRivalBeside(-4.0f); }));
    EXPECT_THAT(heard, testing::ElementsAre(1, 0));
    // GetCarAtPosition counts from 0, unlike the announced places, so 1 is the rival in second
    // place.
    EXPECT_EQ(Game().GetCarAtPosition(1), &Rival(0));
    EXPECT_FALSE(Rival(0).IsInSight());
}

TEST_F(CollisionTest, SceneryBesideTheRoadSpinsTheCarAndCapsItsSpeed) {
    Rival(0).Evaluator()->HandleOffsetChange(300.0f);
    StepSeconds(5.0f);
    bool hasHit = false;
    Player().onCollision.Add({[&hasHit](float) { hasHit = true; }});
    // After five seconds on rails the keys take over, and holding Right sends the car off the road
    // into whatever stands there.
    Configuration().RunOnRails = false;
    Drive("key Up down\nkey Right down");
    ASSERT_TRUE(StepUntil([&] { return hasHit; }, 40.0f));
    EXPECT_LT(Player().CurrentSpeedKPH(), 110.0f);
    EXPECT_TRUE(Player().View()->AnimController()->IsPlayingOneOf({ECarAnimation::SpinLeft, ECarAnimation::SpinRight}));
    EXPECT_EQ(Game().Collisions(), 0) << "only cars count";
}

TEST_F(CollisionTest, OneContactCollectsAPickupOnce) {
    Rival(0).Evaluator()->HandleOffsetChange(300.0f);
    engine::Handle<RaceNitro> bottle;
    // Looks again on each step, since no bottle need be there at first. If several are available,
    // the last one found is kept.
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& candidate : engine::FindAllInScenes<RaceNitro>()) {
            bottle = candidate->State() == CollectibleState::Available ? candidate : bottle;
        }
        return static_cast<bool>(bottle);
    }));
    const int uses = Player().PropertyManager().RemainingNitroUses();
    // Puts the car in the bottle's path. The two overlap for more than one step as the car drives
    // through, and still exactly one use may be added.
    Player().ForceLateralOffset(bottle->Get<PropAutoMover>()->LateralOffset());
    StepSeconds(4.0f);
    EXPECT_EQ(Player().PropertyManager().RemainingNitroUses(), uses + 1);
}

}  // namespace
}  // namespace velmora
