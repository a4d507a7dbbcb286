#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/base/Handle.h"

namespace engine {
class Object;
}

namespace velmora {

class RoadCar;

/// How the player steers by tilting the device, which the chase camera levels out.
struct SteeringTilt {
    /// In g: the tilt beyond this counts as this.
    float Range = 0.0f;
    float Multiplier = 1.0f;
};

/// What a kind of weather adds to the player's handling while it lasts.
struct WeatherHandling {
    /// To the factor of the push in a curve.
    float CurveFactor = 0.0f;
    /// Seconds, to the steering filter.
    float InputFilter = 0.0f;
};

/// The race that is driven on the road, as the road sees it: the player's car that the camera, the sky, the props,
/// the weather and the pickups follow, and the few moments of the race that they wait for. The race's scene root
/// registers the race's own for as long as the race lasts; the road knows nothing else of the race.
class RoadRace {
public:
    virtual ~RoadRace() = default;

    /// Empty outside a race.
    static engine::Handle<RoadRace> Current() { return s_current; }
    static void Register(engine::Handle<RoadRace> p_race) { s_current = p_race; }

    /// Null until the race has made it, and without a race manager.
    virtual RoadCar* PlayerCar() const = 0;
    /// In degrees: the bend under the player's car in its last step.
    virtual float PlayerCurvature() const = 0;
    /// Raised when the player asks for the cockpit view or to leave it. Only once there is a player's car.
    virtual engine::Event<>& OnPlayerCockpitToggle() const = 0;
    /// The player's car has run into a pickup of this kind.
    virtual void CollectCoin() const = 0;
    virtual void CollectFuel() const = 0;
    virtual void CollectNitro() const = 0;
    /// The object of the player's view of the car, which carries what rides in front of the camera, such as the rain;
    /// empty when there is none.
    virtual engine::Handle<engine::Object> FindPlayerView() const = 0;
    /// Readies the player's view for the formula cars' rain: its brake light off, and its rain on.
    virtual void SetFormulaRainOnPlayerView() const = 0;
    /// The template of the coins that the road lays in place of the plain ones, in a race of boost coins.
    virtual engine::Handle<engine::Object> BoostCoinPrefab() const = 0;

    virtual bool HasCountdownStarted() const = 0;
    virtual bool HasResultShown() const = 0;
    /// Raised when the race ends, by the finish, the fuel, a retry or a quit.
    virtual engine::Event<>& OnRaceFinished() const = 0;
    /// In degrees: a bend below this is a straight.
    virtual float CurveTolerance() const = 0;
    /// The race's tuning for the handling in the rain and in the snow.
    virtual WeatherHandling RainHandling() const = 0;
    virtual WeatherHandling SnowHandling() const = 0;
    /// None unless the player steers by tilting the device.
    virtual std::optional<SteeringTilt> SteeringByTilt() const = 0;

private:
    static inline engine::Handle<RoadRace> s_current;
};

}  // namespace velmora
