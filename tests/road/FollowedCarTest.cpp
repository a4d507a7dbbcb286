#include "core/time/TimeManager.h"
#include "road/car/RoadCar.h"
#include "road/car/RoadRace.h"
#include "road/curve/CurvePosition.h"
#include "road/curve/MaxCurveBaker.h"
#include "road/view/TrackManager.h"
#include "road/weather/WeatherEffects.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using engine::Vec3;
using FollowedCarTest = GameTest;

/// A car that only stands for itself: no engine, no race.
struct StandInCar : engine::Tracked, RoadCar {
    float speed = 0.0f;  // metres a second
    // Set independently of speed and not derived from it, so a case has to set whichever of the
    // two its subject reads.
    float normalizedSpeed = 0.0f;
    float lateralMove = 0.0f;

    engine::Handle<CurvePosition> Evaluator() const override { return nullptr; }
    float CurrentSpeed() const override { return speed; }
    // Metres a second to kilometres an hour: 20 becomes 72.
    float CurrentSpeedKPH() const override { return speed * 3.6f; }
    float MaxSpeedKPH() const override { return 300.0f; }
    float NormalizedSpeed() const override { return normalizedSpeed; }
    bool IsAccelerating() const override { return true; }
    bool IsNitroOn() const override { return false; }
    bool IsDrifting() const override { return false; }
    float CurrentTravelled() const override { return 0.0f; }
    float LateralOffset() const override { return 0.0f; }
    float LateralOffsetDelta() const override { return lateralMove; }
    void SetDriftTimeCurveTolerance(float /*p_seconds*/) override {}
    void SetDriftTimeStraightTolerance(float /*p_seconds*/) override {}
};

/// The road's view of a race, with nothing of a race behind it.
struct StandInRace : engine::Tracked, RoadRace {
    // Not owned. Null stands for a race whose car does not exist yet, and pointing it elsewhere
    // changes the car that is followed.
    StandInCar* car = nullptr;
    bool resultShown = false;
    // Mutable because the interface hands out a changeable event from a const method.
    mutable engine::Event<> cockpit;
    mutable engine::Event<> finished;

    RoadCar* PlayerCar() const override { return car; }
    float PlayerCurvature() const override { return 0.0f; }
    engine::Event<>& OnPlayerCockpitToggle() const override { return cockpit; }
    void CollectCoin() const override {}
    void CollectFuel() const override {}
    void CollectNitro() const override {}
    engine::Handle<engine::Object> FindPlayerView() const override { return nullptr; }
    void SetFormulaRainOnPlayerView() const override {}
    engine::Handle<engine::Object> BoostCoinPrefab() const override { return nullptr; }
    bool HasCountdownStarted() const override { return true; }
    bool HasResultShown() const override { return resultShown; }
    engine::Event<>& OnRaceFinished() const override { return finished; }
    float CurveTolerance() const override { return 0.3f; }
    WeatherHandling RainHandling() const override { return {}; }
    WeatherHandling SnowHandling() const override { return {}; }
    // An empty value means that no steering by tilt is in use.
    std::optional<SteeringTilt> SteeringByTilt() const override { return std::nullopt; }
};

/// Clockwise from above, far from the origin.
std::vector<Vec3> Square(int p_side) {
    std::vector<Vec3> nodes;
    Vec3 place{100.0f, 0.0f, 100.0f};
    for (int index = 0; index < 4 * p_side; ++index) {
        nodes.push_back(place);
        // Whole sides completed select the direction, evaluated from left to right: with a side of
        // 25, index 30 gives 1, which is right. The walk starts at a corner.
        place += std::array{engine::kForward, engine::kRight, -engine::kForward, -engine::kRight}[index / p_side % 4];
    }
    return nodes;
}

// Without a race scene, the road's pieces follow whichever race is registered and whichever car it names, and let go
// of both when the race goes.
TEST_F(FollowedCarTest, TheWeatherAndTheRoadFollowTheRegisteredRace) {
    EnvironmentController& snow = engine::Object::Create("snow").Add<EnvironmentController>();
    StandInCar slow;
    slow.normalizedSpeed = 0.25f;
    StandInCar fast;
    fast.normalizedSpeed = 0.75f;

    // Before a race is registered, a step must work and leave the factor at 0.
    Step();
    EXPECT_EQ(snow.SpeedFactor(), 0.0f);
    EXPECT_FALSE(IsRoadFrozen());
    {
        // Lives only inside this block. It is not unregistered by hand: the checks after the block
        // rely on the registration ending with the object. Both cars are declared outside and
        // outlive it.
        StandInRace race;
        RoadRace::Register(&race);
        Step();
        EXPECT_EQ(snow.SpeedFactor(), 0.0f) << "a race without a car yet moves nothing";
        race.car = &slow;
        // The controller picks up the new car during a step, so the factor is only read after one.
        Step();
        EXPECT_EQ(snow.SpeedFactor(), 0.25f);
        race.car = &fast;
        Step();
        EXPECT_EQ(snow.SpeedFactor(), 0.75f);
        race.resultShown = true;
        // Read straight after the flag is set, as this asks the race directly and needs no step.
        EXPECT_TRUE(IsRoadFrozen());
    }
    // The car itself still exists and now reports 1.0, so a factor that stays at 0.75 shows that
    // it is no longer being read.
    fast.normalizedSpeed = 1.0f;
    Step();
    EXPECT_EQ(snow.SpeedFactor(), 0.75f) << "the race has gone, and with it the car";
    // The race that had shown its result is gone, so its flag must not keep the road frozen.
    EXPECT_FALSE(IsRoadFrozen());
}

TEST_F(FollowedCarTest, APlaceOnTheRoadAdvancesByTheSpeedOfTheCarItFollows) {
    CurvePosition& place = engine::Object::Create("car").Add<CurvePosition>();
    place.PlaceOnCurve(MaxCurveBaker::BakePositions(Square(25)), 0.0f, 0.0f);
    StandInCar car;
    car.speed = 20.0f;
    place.SetReferenceCar(&car);

    Step();
    // Distance adds up over the steps, so the first value is kept and the second step is judged by
    // the difference.
    const float first = place.CurrentDistance();
    // If the step took no time, the expected product would be 0 and a place that never moved would
    // pass.
    ASSERT_GT(first, 0.0f);
    EXPECT_NEAR(first, 20.0f * TimeManager::deltaTime() * TrackManager::UNIT_TO_OFFSET, 1e-5f);
    // Changed after the car was attached, so the next step must read the speed afresh and advance
    // twice as far.
    car.speed = 40.0f;
    Step();
    EXPECT_NEAR(place.CurrentDistance() - first, 40.0f * TimeManager::deltaTime() * TrackManager::UNIT_TO_OFFSET,
                1e-5f);
}

}  // namespace
}  // namespace velmora
