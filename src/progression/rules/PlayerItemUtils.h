#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/items/GameItems.h"
#include "progression/items/PlayerItems.h"

namespace velmora {

struct TourCompletionWeights;

/// What the player has achieved in a cup, beside what there is to achieve.
struct CupProgress {
    int RaceCount = 0;
    int FirstPlaces = 0;
    int SecondPlaces = 0;
    int ThirdPlaces = 0;
    int FourthPlaces = 0;
    int FifthPlaces = 0;
    int ProScores = 0;
    int ProScoreTotal = 0;
    int CarsUnlocked = 0;
    int CarsTotal = 0;
    int UpgradesUnlocked = 0;
    int UpgradesTotal = 0;
    int FuelRemaining = 0;
    int FuelTotal = 0;

    int QualifiedRaceCount() const { return FirstPlaces + SecondPlaces + ThirdPlaces + FourthPlaces + FifthPlaces; }
    /// 1 when every race is won; each place further back is worth a fifth less.
    float CalculateTrophyRatio() const;
};

struct TotalProgress : CupProgress {
    void AddProgress(const CupProgress& p_progress);
    bool HasAllGoldenAndProScores() const { return RaceCount == FirstPlaces && ProScores == ProScoreTotal; }
};

/// Questions about the player's progress. They change nothing.
namespace PlayerItemUtils {

inline constexpr int TOTAL_FUEL_PER_RACE = 10;
inline constexpr float FUEL_ADDITIONAL_PERCENTAGE = 0.3f;

/// The records that the player has, in the city's race order; none while the city is closed.
std::vector<std::shared_ptr<PlayerRace>> GetRacesFromCity(const City& p_city);
std::vector<std::shared_ptr<PlayerRace>> GetRacesFromCity(std::string_view p_cityId);
/// Races completed in x, races that count in y.
engine::Vec2 GetCityCompletionRatio(const City& p_city);
engine::Vec2 GetCityCompletionRatio(std::string_view p_cityId);
// One entry for each record of `GetRacesFromCity`.
std::vector<bool> GetCityCompletionList(const City& p_city);
std::vector<int> GetCityPositionList(const City& p_city);
std::vector<bool> GetCityProScoreList(const City& p_city);

bool IsTutorialRace(const PlayerRace& p_race);
bool HasCompletedRace(const City& p_city, const PlayerRace& p_race);
/// The next race of the city, if it is open.
std::shared_ptr<Race> GetNextRace(const std::shared_ptr<Race>& p_race);

// Golden means that every race is won; for a cup, those of its normal cities.
bool IsCityGolden(const City& p_city);
bool IsCupGolden(const Cup& p_cup);
bool IsBonusCityGolden(const Cup& p_cup);
bool IsSpecialCityGolden(const Cup& p_cup);
bool HasAtLeastOneGoldenCity();
bool HasAtLeastOneBonusCity();
int GetNumberOfDeservedUpgrades();

CupProgress GetPlayerProgress(const Cup& p_cup);
TotalProgress GetPlayerTotalProgress();
/// A fraction, weighted by the map's configuration.
float GetCupCompletionPercentage(const Cup& p_cup);
float GetCupCompletionPercentage(std::string_view p_cupId);
/// A fraction. Once every race is won with a pro score, the fuel saved takes it beyond 1.
float GetPlayerTotalCompletionPercentage(const TourCompletionWeights& p_config);
float GetPlayerTotalCompletionPercentage();

/// Every race of the normal cities was completed.
bool HasFinishedCup(const Cup& p_cup);
/// Every race was won, with every car and upgrade.
bool HasCompletedCup(const Cup& p_cup);
/// Completed, with every pro score.
bool HasCompletedCupPro(const Cup& p_cup);
bool HasCompletedCupPro(int p_raceCount, int p_goldTrophies, int p_proScores, int p_proScoresTotal, int p_carsUnlocked,
                        int p_carsTotal, int p_upgradesUnlocked, int p_upgradesTotal);
// False for an id that is no cup's.
bool HasFinishedCup(std::string_view p_cupId);
bool HasCompletedCup(std::string_view p_cupId);
bool HasCompletedCupPro(std::string_view p_cupId);

bool HasFinishedGame();
bool HasCompletedGameWithProStamp();

}  // namespace PlayerItemUtils

}  // namespace velmora
