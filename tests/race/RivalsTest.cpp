/*
 * Runs races step by step and checks the computer-driven field through the positions, speeds,
 * bounds and views that the cars report. The fixture's helpers load or start a race, after which
 * slots 0 to 18 name the rivals of a full grid and the player is the twentieth car. Content and
 * tuning are read when the race loads, so a case that changes them does so before LoadRace,
 * StartRace or the race command. Long cases keep the worst value seen over all steps and judge it
 * after the loop.
 */
#include <set>
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/render/Renderable.h"
#include "progression/items/CarModel.h"
#include "race/rivals/EnemyCar.h"
#include "race/rivals/RubberBandingManager.h"
#include "race/views/EnemyCarTrackView.h"
#include "road/curve/CurvePosition.h"
#include "road/view/TrackManager.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

using RivalsTest = RaceTest;
using testing::HasSubstr;

TEST_F(RivalsTest, TheGridIsStaggeredWithTheQuickestInFrontAndNobodyOverlaps) {
    LoadRace();
    ASSERT_EQ(Game().AllCars().size(), 20u);
    EXPECT_EQ(Game().PlayerPosition(), 20);
    // Top speed divided by the time needed to reach it, which is the mean acceleration: 300 km/h
    // in 10 seconds gives 30.
    const auto pace = [](const BaseCar& p_car) { return p_car.MaxSpeedKPH() / p_car.ZeroToMaxInSeconds(); };
    // Compares neighbours, so it starts at slot 1. Equal pace may share an order, but the distance
    // travelled must differ strictly.
    for (int slot = 1; slot < 19; ++slot) {
        EXPECT_GE(pace(Rival(slot - 1)), pace(Rival(slot)));
        EXPECT_GT(Rival(slot - 1).CurrentTravelled(), Rival(slot).CurrentTravelled());
    }
    for (const auto& first : Game().AllCars()) {
        for (const auto& second : Game().AllCars()) {
            // A car's box intersects itself, so the pair of a car with itself is let through
            // first.
            EXPECT_TRUE(first == second || !first->View()->Bounds().Intersects(second->View()->Bounds()));
        }
    }
}

TEST_F(RivalsTest, TheFieldLapsAStoppedPlayerWithoutDrivingThroughItOrReversing) {
    StartRace();
    // Gets the player rolling for three seconds, then holds Down without releasing it, so the key
    // stays pressed through the whole loop below.
    Drive("autopilot ace\nwait 3\nautopilot off\nkey Down down");
    int stepsInContact = 0;
    float deepest = 0.0f;
    float slowest = 0.0f;
    for (int step = 0; step < 70 * 60; ++step) {
        Step();
        const engine::Bounds player = Player().View()->Bounds();
        for (int slot = 0; slot < 19; ++slot) {
            const engine::Bounds rival = Rival(slot).View()->Bounds();
            // Per axis, the sum of the half sizes minus the distance of the centres. Half widths
            // of 0.9 and 0.9 with centres 1.5 apart overlap by 0.3; a negative value means a gap.
            const engine::Vec3 overlap = player.extents + rival.extents - glm::abs(player.center - rival.center);
            stepsInContact += player.Intersects(rival) ? 1 : 0;
            // Boxes only penetrate when both ground axes overlap, so the smaller of the two is the
            // depth. Being apart on either axis gives a negative number, which leaves the starting
            // 0 in place.
            deepest = std::max(deepest, std::min(overlap.x, overlap.z));
            // Starts at 0 and can only fall, so the later comparison with exactly 0 fails as soon
            // as one rival has had a negative speed.
            slowest = std::min(slowest, Rival(slot).CurrentSpeed());
        }
    }
    // Without real contact the depth limit below would pass without proving anything.
    EXPECT_GT(stepsInContact, 10);
    EXPECT_LT(deepest, 0.7f);
    EXPECT_EQ(slowest, 0.0f);
    for (int slot = 0; slot < 19; ++slot) {
        EXPECT_GT(Rival(slot).CurrentTravelled(), Player().CurrentTravelled() + 1.0f)
            << "rival " << slot << " is stuck";
    }
}

class RivalsOnTrackTest : public RaceTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(NarrowingsAndCrowdedBends, RivalsOnTrackTest, testing::Values("salvador_02", "vilarrica_01"));

TEST_P(RivalsOnTrackTest, NoRivalDrivesAlongTheDirt) {
    StartRace(GetParam());
    Drive("autopilot casual");
    std::array<int, 19> stepsOffRoad{};
    int longest = 0;
    for (int step = 0; step < 70 * 60; ++step) {
        Step();
        for (int slot = 0; slot < 19; ++slot) {
            const EnemyCar& rival = Rival(slot);
            // The road's width changes along the track, so the kerb is looked up at the rival's
            // own place in every step.
            const float kerb =
                GxApplication::Instance()->Track()->GetCurbBoundsAtPercentage(rival.Evaluator()->CurrentPercent()).y;
            const bool isSeen = rival.IsInSight() && rival.EnemyView()->DistanceToPlayer() < 0.6f;
            int& steps = stepsOffRoad.at(static_cast<std::size_t>(slot));
            // Counts consecutive steps and falls back to 0 once the rival is on the road, out of
            // sight or out of control. With a kerb at 3.0, an offset of 2.6 counts (3.1) and one
            // of 2.4 does not (2.9).
            steps = isSeen && !rival.LostControl() && std::abs(rival.LateralOffset()) + 0.5f > kerb ? steps + 1 : 0;
            longest = std::max(longest, steps);
        }
    }
    // A short cut over the edge is allowed: 29 steps in a row pass, 30 fail.
    EXPECT_LT(longest, 30);
}

TEST_F(RivalsTest, ARivalIsSeeThroughOnlyWhileItHidesThePlayer) {
    UseRivals(1);
    LoadRace();
    const auto body = Rival(0).View()->ModelTransform()->Find("root/sub_root")->GetInChildren<engine::MeshRenderer>();
    // Puts the rival at a given place relative to the player, steps once and reads how its body is
    // drawn. The gap is measured along z alone, so it relies on the road running that way where
    // the cars stand.
    const auto isSolidAt = [&](float p_beside, float p_ahead) {
        const float lead = Rival(0).View()->LastFramePosition().z - Player().View()->LastFramePosition().z;
        // The evaluator takes a change, not a place, so the present lead is subtracted: with a
        // lead of 10, a target of -4.2 needs a move of -14.2 metres.
        Rival(0).Evaluator()->HandleOffsetChange((p_ahead - lead) * TrackManager::METERS_TO_CURVE_UNITS);
        Rival(0).ForceLateralOffset(Player().LateralOffset() + p_beside);
        Rival(0).EnemyView()->Appeared();
        Step();
        return body->Tint().a > 0.5f && body->SharedMaterial()->Blending == engine::Blend::Opaque;
    };
    // Just behind the player and nearly in line, the rival is see-through. The same distance
    // further to the side, or a place in front, leaves it solid.
    EXPECT_FALSE(isSolidAt(0.5f, -4.2f));
    EXPECT_TRUE(isSolidAt(3.5f, -4.2f));
    EXPECT_TRUE(isSolidAt(0.0f, 5.0f));
}

TEST_F(RivalsTest, RivalsSpreadOutChangeLanesAndKeepToTheRoad) {
    StartRace();
    Drive("autopilot ace\nwait 6");
    const float startOffset = Rival(3).LateralOffset();
    float widestMove = 0.0f;
    for (int second = 0; second < 30; ++second) {
        Drive("wait 1");
        // Measured from the offset after the first six seconds, so the spreading out at the start
        // does not count as a lane change.
        widestMove = std::max(widestMove, std::abs(Rival(3).LateralOffset() - startOffset));
        for (const auto& car : Game().AllCars()) {
            EXPECT_LT(std::abs(car->LateralOffset()), 6.0f * TrackManager::OFFSET_PER_LANE);
        }
    }
    EXPECT_GT(widestMove, 2.0f * TrackManager::OFFSET_PER_LANE);
    EXPECT_GT(Game().AllCars().front()->CurrentTravelled() - Game().AllCars().back()->CurrentTravelled(), 0.05f);
}

// Both points of the banding curve hold 2, so second place is expected throughout. The player,
// left without input, is twentieth: 18 places late at 0.01 each makes 0.18.
TEST_F(RivalsTest, TheBandWaitsForAPlayerWhoIsBehindTheExpectedPlace) {
    WriteContent("data/rivals/novice.yaml", R"(
type: RivalPreset
reference_player_speed: 380
banding: {rubber_band_positions: [[0, 2], [1, 2]], buff_factor_by_position: 0.01, min_speed_factor: 0.79}
groups: [{amount: 19, speed_factor: [0.9, 0.9], acceleration: [6, 6]}]
)");
    StartRace();
    // Positions count from 0 here, so 18 is the car directly in front of the player. Dividing by
    // top speed turns the bonus into a share.
    const auto bonusShare = [](int p_position) {
        const BaseCar& car = *Game().GetCarAtPosition(p_position);
        return GxApplication::Instance()->RubberBanding()->GetRubberBandBonus(car) / car.MaxSpeed();
    };
    StepSeconds(1.0f);
    EXPECT_EQ(bonusShare(0), 0.0f) << "not in the first seconds";
    StepSeconds(4.0f);
    EXPECT_NEAR(bonusShare(18), -0.18f * 1.015f, 0.0001f) << "18 places late, and one behind this rival";
    // The floor of 0.79 on the speed factor allows a loss of at most 1 - 0.79 = 0.21.
    EXPECT_NEAR(bonusShare(0), -0.21f, 0.0001f) << "the leader would wait more, but for the limit";
}

TEST_F(RivalsTest, RivalsNeverGetThePlayersModelAndNoneComesTwiceBeforeAllHave) {
    LoadRace();
    std::set<std::string> models;
    for (int slot = 0; slot < 7; ++slot) {
        models.insert(Rival(slot).View()->ModelTransform()->Name());
    }
    // A set drops duplicates, so seven names from seven slots mean that no model came twice.
    EXPECT_EQ(models.size(), 7u);
    // By whole names: "golden_cruiser" is a rival's model, and no relative of the player's "cruiser".
    EXPECT_THAT(models, testing::Not(testing::Contains(testing::AnyOf("cruiser(Clone)", "explorer(Clone)"))));
}

TEST_F(RivalsTest, WithNoModelLeftToDealRivalsGetAListedOne) {
    Launch();
    const auto list = engine::Assets::Load<CarModelDataList>("CarModelDataList");
    for (const auto& model : list->CarModels) {
        // The list is edited in place after the launch and before the race command, so the deal
        // finds every model reserved for the player. The race must still fill its grid, and leave
        // a warning.
        list->PlayerOnlyCars.push_back(model->Name);
    }
    Drive("race san_francisco_01\nuntil race racing");
    EXPECT_EQ(Game().AllCars().size(), 20u);
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("No car model is left")));
}

/// Changes the race's shared tuning, which must be done before the race loads.
class TunedRivalsTest : public RaceTest {
protected:
    // Doubled braces come out of the formatting as single ones, so the three pairs around the
    // fields give one literal pair with p_fields inside. The template also sets up three
    // followers.
    void Tune(std::string_view p_fields) {
        WriteContent("templates/race/managers.yaml", fmt::format(R"(
use: race/resources
GlobalConfiguration: {{{}}}
EnemyCarManager:
  enemy_data: tuning/rival_car
  driver_data: tuning/rival_driver
  default_enemy_spline_car: template:race/rival_follower
  force_preexisting_enemy_cars: true
children: [{{repeat: 3, name: follower, use: race/rival_follower}}]
)",
                                                                 p_fields));
    }
};

TEST_F(TunedRivalsTest, WithoutRivalsTheHudShowsFirstPlace) {
    Tune("no_enemy_cars: true, time_before_race_countdown: 2");
    StartRace();
    EXPECT_EQ(Game().AllCars().size(), 1u);
    EXPECT_THAT(engine::CanvasProbe::VisibleTexts(), testing::Not(testing::Contains(HasSubstr("20"))));
}

// Three followers meet two rivals: the third finds no entry, and the race has the player plus two
// cars.
TEST_F(TunedRivalsTest, FollowersBeyondTheListOfRivalsAreSkipped) {
    UseRivals(2);
    Tune("show_enemy_debug: true, time_before_race_countdown: 2");
    StartRace();
    StepSeconds(2.0f);
    EXPECT_EQ(Game().AllCars().size(), 3u);
    EXPECT_TRUE(engine::CanvasProbe::ShowsText("DriverState: Hovering"));
}

}  // namespace
}  // namespace velmora
