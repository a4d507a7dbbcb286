#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "progression/items/GameItems.h"

/// Turns race results into progress: the token total, what is open, prize cars and unlockables.
/// Nothing is ever taken back, and whatever the content doesn't have is skipped.
namespace velmora::PlayerItemValidator {

/// The worst place that completes a race and opens the next of its city.
inline constexpr int MIN_RACE_POSITION_REQUIREMENT = 5;
/// The worst place that completes a bonus race and earns its upgrade.
inline constexpr int MIN_BONUS_RACE_POSITION_REQUIREMENT = 3;

inline constexpr std::string_view kStarterCarId = "cruiser";
inline constexpr std::string_view kFinalCarId = "explorer";
/// The one cup that has a special city.
inline constexpr std::string_view kSpecialCityCupId = "03_brazil";
inline constexpr std::string_view kSpecialCityId = "05_porto_alegre";
inline constexpr int kSpecialCityRaceCount = 2;

/// Applies every rule (outside the world tour, only the cars'), and commits the profile.
void Validate(bool p_notifyChanges);

/// The sum of every race's best score.
int GetUpdatedNumberOfTokens();
// Each of these three answers whether it opened anything.
bool ValidateCups(int p_tokens);
bool ValidateCities(const Cup& p_cup, int p_tokens);
bool ValidateRaces(const City& p_city);
void ValidateCars();
void ValidateUpgrades();
void ValidateUnlocks();

/// A new car also becomes the chosen one. `p_save` rebuilds the index of player items.
void GiveCar(std::string_view p_carId, bool p_save);
void GiveCarSkin(const std::string& p_skinName, bool p_save);

std::shared_ptr<City> GetBonusCity(const Cup& p_cup);
std::shared_ptr<City> GetSpecialCity(const Cup& p_cup);

/// The prize for a place, counted from 1: a fifth less for each place behind the winner.
int GetTokensCollected(std::string_view p_raceId, int p_position);
/// A win with every coin is a pro score.
void ValidateProScore(const Race& p_race, int p_tokensEarned, int p_coinsCollected);

}  // namespace velmora::PlayerItemValidator
