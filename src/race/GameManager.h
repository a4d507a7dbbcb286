#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class BaseCar;
class CurveSampler;
class EnemyCar;
class PlayerCar;
struct PlayerRace;

/// Runs one race from the grid to the results: it steps the player's car, keeps the order of all cars and scores the
/// finish. A retry reloads the scene, so nothing here is ever reset.
class GameManager : public engine::Component {
public:
    static constexpr float kCountdownSeconds = 3.1f;

    GameManager();
    ~GameManager() override;

    engine::Event<> onGameStart;
    /// The player has crossed the line after the last lap.
    engine::Event<> onGameEnd;
    /// The race has ended in any way: finish, out of fuel, retry or quit.
    engine::Event<> onRaceFinished;
    engine::Event<> onResultsShown;
    /// With the new position, from 1.
    engine::Event<int> onPlayerChangePosition;
    engine::Event<> OnOvertake;

    // The result, filled when the race is completed.
    bool HasNewScoreRecord = false;
    bool HasNewTimeRecord = false;
    int PrizeEarnedByPosition = 0;
    int RemainingFuel = 0;      // tenths of the tank
    int EndPlayerPosition = 0;  // from 1; it stays 0 when the fuel ran out
    int PointsDiff = 0;         // against the stored score
    std::string LastCarUnlockedId;

    /// The scene's root calls these two once the road is baked, and builds the rivals between them.
    void InitializePlayerCar();
    void StartGame();
    /// Ends the countdown.
    void Activate();
    /// Other ways into and out of a race, for a scene that does without the grid's timers.
    engine::Routine ActivateAfterFrames(int p_frames);
    engine::Routine StartGameCR();
    engine::Routine RestartAfterSeconds(float p_seconds);
    void FinishGame();
    void RetryOrQuitGame() { FinishGame(); }
    /// A results screen has opened: reports the achievements and stops the cars.
    void NotifyResultsShown();

    /// True from the start of the countdown on.
    bool StartCountdown() const { return m_startCountdown; }
    bool HasGameStarted() const { return m_hasGameStarted; }
    bool HasGameFinished() const { return m_hasGameFinished; }
    bool HasResultShown() const { return m_hasResultShown; }

    /// Null until this component has started.
    PlayerCar* GetPlayerCar() const { return m_playerCar.get(); }
    /// The leader first.
    std::span<const engine::Handle<BaseCar>> AllCars() const { return m_allCars; }
    /// From 0. Logs, and answers null, when there is no such position.
    BaseCar* GetCarAtPosition(int p_index) const;
    /// The car ahead of that position; null for the leader's.
    BaseCar* GetNextCar(int p_racePosition) const;
    /// Starts a new order: the rivals as listed, then the player.
    void SetAllCars(std::span<const std::unique_ptr<EnemyCar>> p_rivals, BaseCar& p_player);
    /// Writes these cars into the order, each at its key.
    void SetOrder(const std::map<int, engine::Handle<BaseCar>>& p_cars, bool p_resetList);
    void SwitchCarPosition(BaseCar& p_carThatPassed, BaseCar& p_carThatWasPassed);
    /// From 1.
    int PlayerPosition() const;
    /// The player's, in metres a second.
    float GetCarSpeed() const;
    float GetCarMaxSpeed() const;

    int TotalLaps() const { return m_totalLaps; }
    void SetTotalLaps(int p_laps) { m_totalLaps = p_laps; }
    int NumberOfCoinsCollected() const { return m_numberOfCoinsCollected; }
    void RegisterCollectedCoin() { ++m_numberOfCoinsCollected; }
    /// The player's contacts with other cars.
    int Collisions() const { return m_collisions; }
    /// Makes the player's time, to the millisecond, the record's best when it is better, and notes a new record.
    void UpdateBestTime(PlayerRace& p_record);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Update() override;
    void LateUpdate() override;

    engine::Routine TakeLapCount();
    void UpdateCountdown();
    void BeginCountdown();
    void ConfigureCarPositions();
    void PlacePlayerOnGrid();
    void HandlePlayerLapChange(int p_newLap);
    void HandlePlayerCoinCollect();
    void HandlePlayerCarCollision() { ++m_collisions; }

    // The end of a race; these are in GameManagerResults.cpp.
    void OnGameEnd();
    void OutOfFuelEndGame();
    void Score(PlayerRace& p_record);
    void ReportAchievements() const;

    std::unique_ptr<PlayerCar> m_playerCar;
    engine::Handle<CurveSampler> m_sampler;
    std::vector<engine::Handle<BaseCar>> m_allCars;
    int m_totalLaps = 0;
    int m_numberOfCoinsCollected = 0;
    int m_collisions = 0;
    float m_timeElapsed = 0.0f;
    bool m_startTimers = false;
    bool m_startCountdown = false;
    bool m_hasGameStarted = false;
    bool m_hasGameFinished = false;
    bool m_hasResultShown = false;
    bool m_reallyImprovedRaceTime = false;
};

}  // namespace velmora
