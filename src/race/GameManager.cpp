/*
 * Runs a race from the grid to the finish. OnStart builds the player's car, InitializePlayerCar
 * fits it with its model and sounds, and StartGame orders the cars, places the player and lets
 * Update run the countdown that ends in Activate. From then on the manager keeps the running
 * order, in which a car's index in m_allCars matches its zero-based RacePosition, and reacts to
 * the player's laps and coins. Passing the last lap goes through FinishGame, after which the order
 * is frozen.
 */
#include "race/GameManager.h"

#include "core/flow/LoadingManager.h"
#include "core/roots/ComponentFactory.h"
#include "core/roots/GxApplication.h"
#include "core/sound/Sonvale.h"
#include "core/time/TimeManager.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/tuning/CarMotorSoundsDataList.h"
#include "race/GlobalConfiguration.h"
#include "race/GridPositioningCalulator.h"
#include "race/IRaceHud.h"
#include "race/ResourceMapper.h"
#include "race/cars/PlayerCar.h"
#include "race/rivals/CarModelManager.h"
#include "race/rivals/EnemyCar.h"
#include "race/rivals/EnemyCarManager.h"
#include "race/views/PlayerCarTrackView.h"
#include "road/camera/CameraMovementController.h"
#include "road/curve/CurveSampler.h"
#include "road/spline/RaceDataManager.h"
#include "road/view/TrackManager.h"

namespace velmora {

namespace {

/// On the two-wide grid the player stands this many slots ahead of the one that the rival count gives.
constexpr float kFormulaGridPlayerLead = 0.3f;

IRaceHud& Hud() {
    return *GxApplication::Instance()->Hud();
}

/// For a race scene that was opened without going through the menus.
void SelectLoadedRace() {
    // The race is looked up by the name of the loaded level. A level that has no race leaves
    // StaticData without one.
    const std::shared_ptr<Race> race =
        GameItemContainer::Instance().GetRaceById(RaceDataManager::GetRaceNameByLevelName());
    if (!race) {
        return;
    }
    StaticData::SetRace(race);
    UserProfilePersistence& profile = UserProfilePersistence::Instance();
    profile.SetLastPlayedCup(race->CupId);
    // Adds the race to the profile only when the player does not have it, so opening the scene
    // again makes no second entry.
    if (!PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(race->ItemId)) {
        profile.AddPlayerRaceToUserProfile(std::make_shared<PlayerRace>(*race), true);
    }
}

}  // namespace

GameManager::GameManager() = default;

// Defined here, where PlayerCar is a complete type, as the unique_ptr that owns it needs for the
// deletion.
GameManager::~GameManager() = default;

void GameManager::OnCreate() {
    // A race that is already selected is kept.
    if (!StaticData::GetRace()) {
        SelectLoadedRace();
    }
}

void GameManager::OnStart() {
    // The sampler comes first: the car is built on its CurvePosition, and the track follows the
    // same sampler.
    m_sampler = ComponentFactory<CurveSampler>::Get(GetObject());
    m_playerCar = std::make_unique<PlayerCar>(m_sampler->Get<CurvePosition>());
    m_playerCar->SetView(engine::FindInScenes<PlayerCarTrackView>());
    m_playerCar->OnLapChange.Add(this, &GameManager::HandlePlayerLapChange);
    GxApplication::Instance()->Track()->SetReferenceSampler(m_sampler);
    Start(TakeLapCount());
}

engine::Routine GameManager::TakeLapCount() {
    // A challenge overrides the race data when its own component starts, which may be after this one.
    co_await engine::EndOfFrame();
    // Until this has run, m_totalLaps does not hold the race's lap count, which
    // HandlePlayerLapChange compares against.
    m_totalLaps = GxApplication::Instance()->GetRaceDataManager()->Data()->NumberOfLaps;
    Hud().SetTotalLaps(m_totalLaps);
}

void GameManager::InitializePlayerCar() {
    const std::shared_ptr<CarModel> model = GxApplication::Instance()->GetCarModelManager()->GetPlayerModel();
    // Throws a ContentError when the motor type has no sounds, before anything on the car has been
    // changed.
    const auto motor = ResourceMapper::Instance()->MotorSoundsData()->GetMotorSoundsForMotorType(model->MotorType);
    // The base data goes in before the car model, whose own values override part of it.
    m_playerCar->SetBaseData(*ResourceMapper::Instance()->BasePlayerData());
    m_playerCar->SetMotorData(motor.MotorSounds, model->MinMotorPitch, model->MaxMotorPitch, motor.EngineMixerGroup);
    m_playerCar->SetCarModel(model);
    m_playerCar->InitializeEngine();
    m_playerCar->InitializeModel(*model->ModelPrefab());
    m_playerCar->SetRacerName(TextLocalization::Localize("default_racer_name"));
    CarBasedCamera::ApplyOffset(*m_playerCar->View()->CarTransform().Find("camera_prefab"), *model);
    // Subscribes only after InitializeEngine has set the engine up.
    m_playerCar->GetCarEngine()->OnOutOfFuel.Add(this, &GameManager::OutOfFuelEndGame);
}

void GameManager::StartGame() {
    // Must come before PlayerPosition() is read below, as it gives the player's car its race
    // position.
    ConfigureCarPositions();
    // Lets Update start counting towards the countdown.
    m_startTimers = true;
    m_sampler->SetIsActive(true);
    PlacePlayerOnGrid();
    Hud().SetPosition(PlayerPosition(), false);
    GxApplication::Instance()->Track()->SetTrackPlayerOffset(m_sampler->ReferenceNodePercentage());

    m_playerCar->OnCoinCollect.Add(this, &GameManager::HandlePlayerCoinCollect);
    m_playerCar->OnCarCollision.Add(this, &GameManager::HandlePlayerCarCollision);
    // The flag is static and outlives the scene, so each race has to clear it.
    StaticData::AlreadyUseBoost = false;
    UserProfilePersistence::Instance().RegisterRaceStarted();
}

void GameManager::ConfigureCarPositions() {
    SetAllCars(GxApplication::Instance()->EnemyCars()->EnemyCars(), *m_playerCar);
}

// Rebuilds the order from scratch with the player last. With five rivals, they get positions 0 to
// 4 and the player gets 5, shown as sixth.
void GameManager::SetAllCars(std::span<const std::unique_ptr<EnemyCar>> p_rivals, BaseCar& p_player) {
    const auto append = [this](BaseCar& p_car) {
        p_car.SetRacePosition(static_cast<int>(m_allCars.size()));
        m_allCars.emplace_back(p_car);
    };
    m_allCars.clear();
    for (const std::unique_ptr<EnemyCar>& rival : p_rivals) {
        append(*rival);
    }
    append(p_player);
}

// With a reset, the keys must run from 0 to the number of cars less one; without it, only the
// given positions are replaced. A key outside the list makes at() throw. The cars' own
// RacePosition is not changed here.
void GameManager::SetOrder(const std::map<int, engine::Handle<BaseCar>>& p_cars, bool p_resetList) {
    if (p_resetList) {
        m_allCars.assign(p_cars.size(), nullptr);
    }
    for (const auto& [position, car] : p_cars) {
        m_allCars.at(static_cast<std::size_t>(position)) = car;
    }
}

void GameManager::PlacePlayerOnGrid() {
    const GxApplication& race = *GxApplication::Instance();
    const GridPositioningCalulator& grid = race.GridPositioner();
    // One slot behind the rivals: five of them put the player in slot 6, or at 5.7 on the two-wide
    // grid after the lead is taken off.
    const auto slot = static_cast<float>(race.GetRaceDataManager()->Data()->EnemyInfos.size() + 1);
    float startOffset = 0.0f;
    if (StaticData::GetRace() && StaticData::GetRace()->UsesFormula1Grid) {
        startOffset = grid.GetSplinePercentageForPosition(slot - kFormulaGridPlayerLead);
        m_playerCar->ForceLateralOffset(GridPositioningCalulator::GetGridLateralOffset(-1));
    } else {
        startOffset = grid.GetSplinePercentageForPosition(
            slot + race.Configuration()->AdditionalPlayerPositionFractionInGrid, -m_sampler->ReferenceNodePercentage());
        m_playerCar->ForceLateralOffset(grid.GetCentralLateralOffset());
    }
    m_playerCar->Evaluator()->Initialize(startOffset, ResourceMapper::Instance()->MinimapPrefabs().PlayerPrefab);
}

void GameManager::Update() {
    // Tested before the finish flag, and finishing does not clear it, so the player's car is still
    // updated after the race has ended.
    if (m_hasGameStarted) {
        m_playerCar->Update();
        GxApplication::Instance()->Track()->SetViewOffset(m_playerCar->CurrentSpeed());
    } else if (m_startTimers && !m_hasGameFinished) {
        UpdateCountdown();
    }
}

void GameManager::UpdateCountdown() {
    m_timeElapsed += TimeManager::deltaTime();
    if (m_startCountdown) {
        if (m_timeElapsed > kCountdownSeconds) {
            Activate();
        }
    } else if (m_timeElapsed > GxApplication::Instance()->Configuration()->TimeBeforeRaceCountdown) {
        BeginCountdown();
    }
}

void GameManager::BeginCountdown() {
    // Restarts the clock for the countdown proper. What the last frame overshot is dropped: a wait
    // of 2 seconds that ended at 2.01 still begins the countdown at 0.
    m_timeElapsed = 0.0f;
    m_startCountdown = true;
    Hud().StartCountdown();
}

void GameManager::LateUpdate() {
    if (m_hasGameStarted) {
        m_playerCar->LateUpdate();
    }
}

void GameManager::Activate() {
    // Set before the event is raised, and it also stops Update from counting on and activating
    // again. There is no guard here, so each call raises onGameStart.
    m_hasGameStarted = true;
    m_playerCar->SetIsActive(true);
    engine::LogInfo("[GameManager] The race has started");
    onGameStart.Raise();
    CurrentGameMode().OnRaceStart();
}

engine::Routine GameManager::ActivateAfterFrames(int p_frames) {
    // With zero frames or fewer, the race is activated without waiting.
    for (int frame = 0; frame < p_frames; ++frame) {
        co_await engine::NextFrame();
    }
    Activate();
}

engine::Routine GameManager::StartGameCR() {
    // Turns off the timer in Update; otherwise both countdowns would run and the race would be
    // activated twice.
    m_startTimers = false;
    co_await engine::Seconds(GxApplication::Instance()->Configuration()->TimeBeforeRaceCountdown);
    BeginCountdown();
    co_await engine::Seconds(kCountdownSeconds);
    Activate();
}

engine::Routine GameManager::RestartAfterSeconds(float p_seconds) {
    co_await engine::Seconds(p_seconds);
    LoadingManager::LoadScene(EProjectScene::Game);
}

void GameManager::HandlePlayerLapChange(int p_newLap) {
    // The mode hears of every lap change, the final one included. If it finishes the game itself,
    // the check below skips the ending sequence.
    CurrentGameMode().OnPlayerLapChange(*this, p_newLap);
    // With three laps, changing to lap 3 races on and changing to lap 4 ends the race.
    if (p_newLap <= m_totalLaps || m_hasGameFinished) {
        return;
    }
    Sonvale::StopAllSounds();
    // Stored before FinishGame raises onRaceFinished, so that its listeners can already read the
    // final place.
    EndPlayerPosition = PlayerPosition();
    if (const engine::Handle<engine::Object> flash = ResourceMapper::Instance()->ImageFlasherPrefab()) {
        engine::Instantiate(*flash);
    }
    FinishGame();
    onGameEnd.Raise();
    OnGameEnd();
}

void GameManager::FinishGame() {
    // The exchange sets the flag and tells whether it was set before, so a second call neither
    // stops the timer again nor raises the event again.
    if (std::exchange(m_hasGameFinished, true)) {
        return;
    }
    m_playerCar->LapTimes().StopTimer();
    m_playerCar->SetIsActive(false);
    onRaceFinished.Raise();
}

void GameManager::HandlePlayerCoinCollect() {
    if (m_numberOfCoinsCollected < StaticData::GetRace()->NumberOfCoins) {
        Sonvale::Play("sfx_ui_getcoin");
        return;
    }
    Sonvale::Play("sfx_ui_getallcoins");
    Hud().ShowAllCoinsCollected(StaticData::CoinType);
    // The HUD message appears for any coin type, but only boost coins are reported to the mode.
    if (StaticData::CoinType == CoinTypeEnum::Boost) {
        CurrentGameMode().OnAllBoostCoins();
    }
}

// Takes a zero-based index. The result can be null for an index out of range, which is logged, or
// for a place that holds no car.
BaseCar* GameManager::GetCarAtPosition(int p_index) const {
    if (p_index < 0 || p_index >= std::ssize(m_allCars)) {
        engine::LogInfo("[GameManager] Cannot find find car at position {}", p_index);
        return nullptr;
    }
    return m_allCars[static_cast<std::size_t>(p_index)].Get();
}

// Gives the car one place ahead: position 3 asks for index 2. The leader has none, and gets null
// without a log entry.
BaseCar* GameManager::GetNextCar(int p_racePosition) const {
    return p_racePosition > 0 ? GetCarAtPosition(p_racePosition - 1) : nullptr;
}

// Expects the passing car directly behind the other. If the car at 4 passes the one at 3, they
// swap to 3 and 4; from further back, its old place would keep a stale entry.
void GameManager::SwitchCarPosition(BaseCar& p_carThatPassed, BaseCar& p_carThatWasPassed) {
    if (m_hasGameFinished) {
        return;
    }
    const int position = p_carThatWasPassed.RacePosition();
    m_allCars.at(static_cast<std::size_t>(position)) = p_carThatPassed;
    m_allCars.at(static_cast<std::size_t>(position) + 1) = p_carThatWasPassed;
    p_carThatPassed.SetRacePosition(position);
    p_carThatWasPassed.SetRacePosition(position + 1);

    // Raised after the list and both cars are updated, so listeners see the new order.
    if (p_carThatPassed.IsPlayer() || p_carThatWasPassed.IsPlayer()) {
        onPlayerChangePosition.Raise(PlayerPosition());
    }
    // Being passed changes the player's position but is no overtake.
    if (p_carThatPassed.IsPlayer()) {
        OnOvertake.Raise();
    }
}

int GameManager::PlayerPosition() const {
    // Race positions count from 0, while the place shown to the player counts from 1.
    return m_playerCar->RacePosition() + 1;
}

float GameManager::GetCarSpeed() const {
    return m_playerCar->CurrentSpeed();
}

float GameManager::GetCarMaxSpeed() const {
    return m_playerCar->MaxSpeed();
}

}  // namespace velmora
