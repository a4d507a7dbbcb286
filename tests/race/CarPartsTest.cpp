/*
 * Tests the parts of a car one at a time, without a race: engine, gearbox, sideways impulses,
 * steering filter, fuel tank and model rotation. Each part is built with small round numbers and
 * stepped by hand, so that the expected values can be worked out on paper. Events are recorded by
 * listeners to check how often and in which order they fire. The last test covers loading instead,
 * where zeros in the tuning data must be turned away.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Values.h"
#include "progression/items/CarModel.h"
#include "progression/tuning/CarData.h"
#include "race/GlobalConfiguration.h"
#include "race/cars/CarFuelTank.h"
#include "race/cars/CarLateralController.h"
#include "race/cars/SteeringFilter.h"
#include "race/engines/Engine.h"
#include "race/engines/GearBox.h"
#include "race/views/TurnRotationHelper.h"
#include "road/view/LaneTextures.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using CarPartsTest = GameTest;
using engine::Curve;

TEST_F(CarPartsTest, AnEngineFollowsItsCurveAndPicksUpFromAnOutsideChangeOfSpeed) {
    // A top speed of 360 reached in 4 seconds on a straight curve makes 90 km/h per second, and
    // braking takes off 180 per second. The numbers below follow: two seconds give 180, and a loss
    // of 90 is made good in one second.
    Engine motor(360.0f, 4.0f, Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 180.0f);
    // Turns seconds into whole fixed steps and returns the speed after them. The engine keeps its
    // state between calls, so each run goes on from the last.
    const auto run = [&](float p_seconds) {
        for (int step = 0; step < engine::RoundToInt(p_seconds * engine::kStepsPerSecond); ++step) {
            motor.UpdateEngine();
        }
        return motor.CurrentSpeedKPH();
    };
    motor.SetIsAccelerating(true);
    EXPECT_NEAR(run(2.0f), 180.0f, 0.1f);
    motor.ApplySpeedBostKPH(-90.0f);
    EXPECT_NEAR(run(1.0f), 180.0f, 0.1f);

    // In a quarter of a second 450 loses 180 * 0.25 = 45 and stands at 405, though the throttle is
    // still on. The next second would take it far below 360, but the fall has to end at the
    // maximum.
    motor.OverrideSpeedKPH(450.0f);
    EXPECT_NEAR(run(0.25f), 405.0f, 0.1f) << "above its maximum it falls at the braking rate";
    EXPECT_NEAR(run(1.0f), 360.0f, 0.1f);

    motor.SetIsAccelerating(false);
    EXPECT_NEAR(run(1.0f), 180.0f, 0.1f);
    // From 180, one second at 90 per second gives 270. An engine that went on from its old place
    // on the curve would jump instead.
    motor.SetIsAccelerating(true);
    EXPECT_NEAR(run(1.0f), 270.0f, 0.1f) << "the throttle resumes from the present speed";
}

TEST_F(CarPartsTest, GearsChangeAtTheDropsOfTheRevolutionCurve) {
    // The curve drops twice, from 0.3 to 0.32 and from 0.7 to 0.72, which divides it into three
    // gears.
    GearBox box(Curve({{0.0f, 0.0f}, {0.3f, 1.0f}, {0.32f, 0.5f}, {0.7f, 1.0f}, {0.72f, 0.6f}, {1.0f, 1.0f}}));
    std::vector<int> changes;
    box.OnGearChange.Add({[&changes](int p_gear) { changes.push_back(p_gear); }});
    for (const float speed : {0.0f, 0.3f, 0.32f, 0.6f, 0.9f, 1.1f}) {
        box.Update(speed);
    }
    EXPECT_EQ(box.GearCount(), 3);
    // Six updates bring four events, since staying in a gear raises none. 0.9 lies past the second
    // drop and gives gear 3, and 1.1, beyond the end of the curve, is expected to report gear 1.
    EXPECT_THAT(changes, testing::ElementsAre(1, 2, 3, 1));
}

TEST_F(CarPartsTest, EveryImpulseFinishesOnce) {
    // The car ends up a quarter of the force to the side: 8 gives 2, and 30 would give 7.5 but is
    // held at the maximum of 5. A force of zero moves nothing and must still report its end, or a
    // listener would wait forever.
    for (const float force : {0.0f, 8.0f, -8.0f, 7.5f, 30.0f}) {
        CarLateralController controller;
        controller.ForceMaxOffset(5.0f);
        int finishes = 0;
        controller.OnImpulseFinish.Add({[&finishes] { ++finishes; }});
        controller.ApplyForce(force);
        for (int step = 0; step < engine::kStepsPerSecond; ++step) {
            controller.Update();
        }
        EXPECT_EQ(finishes, 1) << force;
        EXPECT_NEAR(controller.CurrentOffset(), std::min(force / 4.0f, 5.0f), 0.1f) << force;
    }
}

TEST_F(CarPartsTest, SteeringIsAveragedAndSurvivesAStepLongerThanItsWindow) {
    SteeringFilter filter;
    // The arguments are the input, the length of the step and the window. After the third call the
    // steps add up to 0.3 seconds, more than 0.25, so the opening zero drops out and the average
    // rises from 0.5 to 1.
    filter.Process(0.0f, 0.1f, 0.25f);
    EXPECT_FLOAT_EQ(filter.Process(1.0f, 0.1f, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(filter.Process(1.0f, 0.1f, 0.25f), 1.0f);
    // This step alone is longer than the window. The newest sample has to stay even so, because an
    // average of no samples would divide by zero.
    EXPECT_FLOAT_EQ(filter.Process(-0.5f, 0.3f, 0.25f), -0.5f);
}

TEST_F(CarPartsTest, TheTankWarnsOnceUntilItIsRefilled) {
    GlobalConfiguration& configuration = engine::Object::Create("configuration").Add<GlobalConfiguration>();
    configuration.PropCollisionFuelLoss = 40.0f;
    CarFuelTank tank(100.0f, configuration);
    std::string heard;
    tank.OnFuelLow.Add({[&heard] { heard += "low "; }});
    tank.OnOutOfFuel.Add({[&heard] { heard += "empty "; }});
    tank.OnFuelRegain.Add({[&heard] { heard += "regain "; }});

    // The level goes 100, 60, 20, 0 and 0. The third hit would reach -20 but stops at zero, and
    // the fourth must not report an empty tank a second time.
    for (int hit = 0; hit < 4; ++hit) {
        tank.LosePropCollisionFuel();
    }
    EXPECT_EQ(tank.FuelLevel(), 0.0f);
    tank.RegainFuel();
    // One refill leaves the tank low again. That counts as regaining fuel and must not repeat the
    // low warning.
    EXPECT_EQ(tank.FuelState(), EFuelState::LowFuel);
    EXPECT_EQ(heard, "low empty regain ");

    for (int can = 0; can < 12; ++can) {
        tank.RegainFuel();
    }
    EXPECT_EQ(tank.FuelState(), EFuelState::Full);
    // An exact 100 shows that refilling stops at the capacity.
    EXPECT_EQ(tank.FuelLevel(), 100.0f);
}

TEST_F(CarPartsTest, TheModelTurnsOnlyWhileMovingAndSnapsInThePixelMode) {
    const TurnRotationData data;
    TurnRotationHelper yaw;
    yaw.SetTurningDirection(1.0f);
    // The turning direction is already set, but at zero speed the model must stay straight.
    EXPECT_NEAR(engine::ToEuler(yaw.GetFrameRotation(data, 0.0f, false, false)).y, 0.0f, 0.001f);

    engine::Quat rotation;
    for (int step = 0; step < 3 * engine::kStepsPerSecond; ++step) {
        rotation = yaw.GetFrameRotation(data, 200.0f, false, false);
    }
    // Three seconds are enough to settle at the full 15 degrees. Snapping in steps of 4.5 takes 15
    // / 4.5 = 3.33 to 3 steps, which is 13.5.
    EXPECT_NEAR(engine::ToEuler(rotation).y, 15.0f, 0.01f);
    EXPECT_NEAR(engine::ToEuler(TurnRotationHelper::Snap(rotation, 4.5f)).y, 13.5f, 0.01f);
}

TEST_F(CarPartsTest, TuningThatWouldDivideByZeroIsRefused) {
    for (const char* field : {"max_fuel", "zero_to_max_speed_in_seconds", "max_speed_in_kph"}) {
        // Each file inherits a complete car and sets one field to zero, so that the zero is the
        // difference under test. Doubled braces come out of fmt as single ones.
        WriteContent(fmt::format("data/{}.yaml", field), fmt::format("{{base: tuning/player_car, {}: 0}}", field));
        EXPECT_THROW(engine::Assets::Load<CarData>(field), engine::ContentError) << field;
    }
    // The text stops just before the capacity, and the two files below add 1 or 0 and the closing
    // brackets. Loading the one with 1 shows that the rest of the text is valid and that the zero
    // causes the refusal.
    const std::string_view car =
        "type: CarModelDataList\ncar_models: [{id: cruiser, nitro_data: tuning/nitro, tank_capacity: ";
    WriteContent("data/full.yaml", fmt::format("{}1}}]", car));
    WriteContent("data/empty.yaml", fmt::format("{}0}}]", car));
    EXPECT_NO_THROW(engine::Assets::Load<CarModelDataList>("full"));
    EXPECT_THROW(engine::Assets::Load<CarModelDataList>("empty"), engine::ContentError);

    EXPECT_NO_THROW(engine::ReadAs<TrackTextureInfo>(engine::Node::Parse("{number_of_lanes: 2}", "lanes")));
    EXPECT_THROW(engine::ReadAs<TrackTextureInfo>(engine::Node::Parse("{number_of_lanes: 0}", "lanes")),
                 engine::ContentError);
}

}  // namespace
}  // namespace velmora
