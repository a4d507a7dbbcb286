#pragma once

#include "road/car/RoadRace.h"

namespace velmora {

class GxApplication;

/// The race manager's race and the player's car, as the road reads them. The race scene's root makes one and
/// registers it for its own life.
class GameRoadRace final : public RoadRace {
public:
    explicit GameRoadRace(const GxApplication& p_root) : m_root(p_root) {}

    RoadCar* PlayerCar() const override;
    float PlayerCurvature() const override;
    engine::Event<>& OnPlayerCockpitToggle() const override;
    void CollectCoin() const override;
    void CollectFuel() const override;
    void CollectNitro() const override;
    engine::Handle<engine::Object> FindPlayerView() const override;
    void SetFormulaRainOnPlayerView() const override;
    engine::Handle<engine::Object> BoostCoinPrefab() const override;

    bool HasCountdownStarted() const override;
    bool HasResultShown() const override;
    engine::Event<>& OnRaceFinished() const override;
    float CurveTolerance() const override;
    WeatherHandling RainHandling() const override;
    WeatherHandling SnowHandling() const override;
    std::optional<SteeringTilt> SteeringByTilt() const override;

private:
    const GxApplication& m_root;
};

}  // namespace velmora
