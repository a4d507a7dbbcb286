/*
 * Answers the road's questions about the race by forwarding each to the objects that the race root
 * holds. It keeps only the root and looks the rest up on every call, so it holds no copy that
 * could go stale. Most calls need the game manager, and those about the car need it to have
 * started, since its player car is null before that.
 */
#include "race/GameRoadRace.h"

#include "core/roots/GxApplication.h"
#include "engine/scene/Scene.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/ResourceMapper.h"
#include "race/cars/PlayerCar.h"
#include "race/input/InputHandler.h"
#include "race/views/PlayerCarTrackView.h"

namespace velmora {

namespace {

engine::Handle<PlayerCarTrackView> FindView() {
    return engine::FindInScenes<PlayerCarTrackView>();
}

}  // namespace

// Unlike the calls below, this one may come early: it answers null without a manager, and also
// while the manager has no car yet.
RoadCar* GameRoadRace::PlayerCar() const {
    const engine::Handle<GameManager> game = m_root.Game();
    return game ? game->GetPlayerCar() : nullptr;
}

float GameRoadRace::PlayerCurvature() const {
    return m_root.Game()->GetPlayerCar()->LastCurvature();
}

engine::Event<>& GameRoadRace::OnPlayerCockpitToggle() const {
    return m_root.Game()->GetPlayerCar()->OnFirstPerson;
}

// The coin is counted before the event is raised, so a listener that reads the total finds this
// coin in it.
void GameRoadRace::CollectCoin() const {
    m_root.Game()->RegisterCollectedCoin();
    m_root.Game()->GetPlayerCar()->OnCoinCollect.Raise();
}

// The car takes the fuel first and the listeners hear of it afterwards; nitro keeps the same
// order.
void GameRoadRace::CollectFuel() const {
    m_root.Game()->GetPlayerCar()->GetFuelPickup();
    m_root.Game()->GetPlayerCar()->OnFuelCollect.Raise();
}

void GameRoadRace::CollectNitro() const {
    m_root.Game()->GetPlayerCar()->GetNitroPickup();
    m_root.Game()->GetPlayerCar()->OnNitroCollect.Raise();
}

engine::Handle<engine::Object> GameRoadRace::FindPlayerView() const {
    const engine::Handle<PlayerCarTrackView> view = FindView();
    return view ? engine::Handle<engine::Object>(view->GetObject()) : nullptr;
}

// Needs a view in the scenes; FindPlayerView, by contrast, answers null without one.
void GameRoadRace::SetFormulaRainOnPlayerView() const {
    const engine::Handle<PlayerCarTrackView> view = FindView();
    view->SetBrakeLightOn(false);
    view->SetMarvekRain();
}

engine::Handle<engine::Object> GameRoadRace::BoostCoinPrefab() const {
    return m_root.Resources()->BoostCoinPrefab();
}

bool GameRoadRace::HasCountdownStarted() const {
    return m_root.Game()->StartCountdown();
}

bool GameRoadRace::HasResultShown() const {
    return m_root.Game()->HasResultShown();
}

engine::Event<>& GameRoadRace::OnRaceFinished() const {
    return m_root.Game()->onRaceFinished;
}

float GameRoadRace::CurveTolerance() const {
    return m_root.Configuration()->CurveTolerance;
}

// The curve factor comes first and the extra filter seconds second, as in SnowHandling; swapping
// them would still compile.
WeatherHandling GameRoadRace::RainHandling() const {
    const GlobalConfiguration& tuning = *m_root.Configuration();
    return {tuning.RainAdditionalCurveFactor, tuning.InputFilterRainAdditionalDuration};
}

WeatherHandling GameRoadRace::SnowHandling() const {
    const GlobalConfiguration& tuning = *m_root.Configuration();
    return {tuning.SnowAdditionalCurveFactor, tuning.InputFilterSnowAdditionalDuration};
}

// Without camera tilt there is no value at all, which a caller can tell from a tilt of zero. Of
// the usable range only the y component is passed on.
std::optional<SteeringTilt> GameRoadRace::SteeringByTilt() const {
    const InputHandler& input = *m_root.Input();
    if (!input.EnableCameraTilt()) {
        return std::nullopt;
    }
    return SteeringTilt{input.TiltUsableRange.y, input.TiltMultiplier};
}

}  // namespace velmora
