/*
 * Answers questions about the player's progress by joining the game's items, which say what cups,
 * cities and races exist, with the player's records, which say what is open and how it was raced.
 * GetPlayerProgress turns one cup into counts; the completion percentages and the completed tests
 * read those counts, while the golden and finished tests look at the race records directly.
 * Nothing is cached here, so an answer reflects the containers at the moment of the call. The
 * overloads that take an id give an empty, zero or false answer when the id is unknown.
 */
#include "progression/rules/PlayerItemUtils.h"

#include <algorithm>
#include <array>

#include "core/roots/GxMap.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/rules/CompletionWeights.h"
#include "progression/rules/PlayerItemValidator.h"

namespace velmora {

using PlayerItemValidator::MIN_BONUS_RACE_POSITION_REQUIREMENT;
using PlayerItemValidator::MIN_RACE_POSITION_REQUIREMENT;

namespace {

/// A share of nothing counts 0.
float Share(float p_part, int p_total) {
    // The test avoids a division by zero, for instance in a cup without upgrades. The weight of
    // such a share is lost rather than spread: with the default weights, that cup's percentage
    // ends at 0.9.
    return p_total == 0 ? 0.0f : p_part / static_cast<float>(p_total);
}

float Share(int p_part, int p_total) {
    return Share(static_cast<float>(p_part), p_total);
}

// With the default weights, a trophy ratio of 0.8, half the pro scores, all cars and no upgrades
// give 0.48 + 0.1 + 0.1 + 0 = 0.68. The result is a fraction of 1 as long as the weights add up to
// 1.
float WeightedCompletion(const CupProgress& p_progress, const TourCompletionWeights& p_config) {
    return p_config.CCGoldThrophiesWeight * p_progress.CalculateTrophyRatio() +
           p_config.CCProScoreWeight * Share(p_progress.ProScores, p_progress.ProScoreTotal) +
           p_config.CCCarsUnlockedWeight * Share(p_progress.CarsUnlocked, p_progress.CarsTotal) +
           p_config.CCUpgradesWeight * Share(p_progress.UpgradesUnlocked, p_progress.UpgradesTotal);
}

// Null means that the player has no record of the race, which the code here reads as a race that
// isn't open yet. Callers must test for it.
std::shared_ptr<PlayerRace> RecordOf(std::string_view p_raceId) {
    return PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(p_raceId);
}

bool HasFinishedWithin(std::string_view p_raceId, int p_place) {
    const std::shared_ptr<PlayerRace> record = RecordOf(p_raceId);
    return record && record->FinishedWithin(p_place);
}

bool IsOpen(const City& p_city) {
    return PlayerItemContainer::Instance().HasPlayerItem(p_city.ItemId);
}

std::shared_ptr<Cup> CupById(std::string_view p_cupId) {
    return GameItemContainer::Instance().GetGameItem<Cup>(p_cupId);
}

/// False for a tour without cups, so that content that failed to load finishes no game.
bool HoldsForEveryValidCup(bool (*p_test)(const Cup&)) {
    const std::vector<std::shared_ptr<Cup>> cups = GameItemContainer::Instance().GetValidCups();
    // The test for emptiness is needed because all_of is true for an empty list.
    return !cups.empty() && std::ranges::all_of(cups, [p_test](const auto& p_cup) { return p_test(*p_cup); });
}

// std::invoke lets p_read be a lambda or a pointer to a member of PlayerRace. Races without a
// record leave no gap, so an index here is not an index into RacesIds: with records for the first
// and third race, the second entry is the third race's.
template <class Value, class Read>
std::vector<Value> ListForCity(const City& p_city, Read p_read) {
    std::vector<Value> values;
    for (const std::shared_ptr<PlayerRace>& record : PlayerItemUtils::GetRacesFromCity(p_city)) {
        values.push_back(std::invoke(p_read, *record));
    }
    return values;
}

// BestPosition counts from 1 and the array from 0, so a third place lands on ThirdPlaces at index
// 2. The guard takes its limit from the array's size and keeps later places out, for which at()
// would throw.
void CountPlace(CupProgress& p_progress, const PlayerRace& p_record) {
    constexpr std::array kPlaces{&CupProgress::FirstPlaces, &CupProgress::SecondPlaces, &CupProgress::ThirdPlaces,
                                 &CupProgress::FourthPlaces, &CupProgress::FifthPlaces};
    if (p_record.FinishedWithin(static_cast<int>(kPlaces.size()))) {
        ++(p_progress.*kPlaces.at(static_cast<std::size_t>(p_record.BestPosition - 1)));
    }
}

// A bonus race offers two prizes with separate bars: its car asks for a win, its upgrade for a
// place within the bonus requirement. It adds nothing to the pro score or fuel totals.
void CountBonusRace(CupProgress& p_progress, const PlayerRace& p_record) {
    ++p_progress.CarsTotal;
    ++p_progress.UpgradesTotal;
    p_progress.CarsUnlocked += p_record.FinishedWithin(1) ? 1 : 0;
    p_progress.UpgradesUnlocked += p_record.FinishedWithin(MIN_BONUS_RACE_POSITION_REQUIREMENT) ? 1 : 0;
}

// The totals grow even for a race that was never driven, so that the shares are taken over all
// there is to achieve. Three normal races give a ProScoreTotal of 3 and a FuelTotal of 30.
void CountNormalRace(CupProgress& p_progress, const PlayerRace& p_record) {
    ++p_progress.ProScoreTotal;
    p_progress.FuelTotal += PlayerItemUtils::TOTAL_FUEL_PER_RACE;
    p_progress.ProScores += p_record.HasProScore ? 1 : 0;
    p_progress.FuelRemaining = AddCounters(p_progress.FuelRemaining, p_record.FuelRemaining);
}

}  // namespace

// Dividing by RaceCount makes races without a place count 0. Two wins, one third place and one
// race not driven give (2 + 0.6) / 4 = 0.65.
float CupProgress::CalculateTrophyRatio() const {
    const auto worth = [](int p_count, float p_weight) { return static_cast<float>(p_count) * p_weight; };
    return Share(worth(FirstPlaces, 1.0f) + worth(SecondPlaces, 0.8f) + worth(ThirdPlaces, 0.6f) +
                     worth(FourthPlaces, 0.4f) + worth(FifthPlaces, 0.2f),
                 RaceCount);
}

// A counter added to CupProgress must join this list too, or it stays 0 in the total. Since counts
// are summed rather than ratios, a cup with more races weighs more in the tour's figures.
void TotalProgress::AddProgress(const CupProgress& p_progress) {
    for (const auto counter :
         {&CupProgress::RaceCount, &CupProgress::FirstPlaces, &CupProgress::SecondPlaces, &CupProgress::ThirdPlaces,
          &CupProgress::FourthPlaces, &CupProgress::FifthPlaces, &CupProgress::ProScores, &CupProgress::ProScoreTotal,
          &CupProgress::CarsUnlocked, &CupProgress::CarsTotal, &CupProgress::UpgradesUnlocked,
          &CupProgress::UpgradesTotal, &CupProgress::FuelRemaining, &CupProgress::FuelTotal}) {
        this->*counter = AddCounters(this->*counter, p_progress.*counter);
    }
}

namespace PlayerItemUtils {

std::vector<std::shared_ptr<PlayerRace>> GetRacesFromCity(const City& p_city) {
    std::vector<std::shared_ptr<PlayerRace>> records;
    if (!IsOpen(p_city)) {
        return records;
    }
    for (const std::string& raceId : p_city.RacesIds) {
        if (std::shared_ptr<PlayerRace> record = RecordOf(raceId)) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

std::vector<std::shared_ptr<PlayerRace>> GetRacesFromCity(std::string_view p_cityId) {
    const std::shared_ptr<City> city = GameItemContainer::Instance().GetCityById(p_cityId);
    return city ? GetRacesFromCity(*city) : std::vector<std::shared_ptr<PlayerRace>>();
}

// The total starts from all the city's races and loses a tutorial when its record is met. With
// five races, one a recorded tutorial and two completed, the result is (2, 4). A closed city
// yields no records, so its tutorial stays in the total.
engine::Vec2 GetCityCompletionRatio(const City& p_city) {
    int completed = 0;
    int total = p_city.NumberOfRaces();
    for (const std::shared_ptr<PlayerRace>& record : GetRacesFromCity(p_city)) {
        if (IsTutorialRace(*record)) {
            --total;
        } else if (HasCompletedRace(p_city, *record)) {
            ++completed;
        }
    }
    return {static_cast<float>(completed), static_cast<float>(total)};
}

engine::Vec2 GetCityCompletionRatio(std::string_view p_cityId) {
    const std::shared_ptr<City> city = GameItemContainer::Instance().GetCityById(p_cityId);
    return city ? GetCityCompletionRatio(*city) : engine::Vec2(0.0f);
}

// Tutorial records keep their entry here, although GetCityCompletionRatio leaves them out, so
// counting the true entries may give a different number.
std::vector<bool> GetCityCompletionList(const City& p_city) {
    return ListForCity<bool>(p_city, [&](const PlayerRace& p_record) { return HasCompletedRace(p_city, p_record); });
}

std::vector<int> GetCityPositionList(const City& p_city) {
    return ListForCity<int>(p_city, &PlayerRace::BestPosition);
}

std::vector<bool> GetCityProScoreList(const City& p_city) {
    return ListForCity<bool>(p_city, &PlayerRace::HasProScore);
}

bool IsTutorialRace(const PlayerRace& p_race) {
    return IsTutorialId(p_race.BaseGameItemId);
}

bool HasCompletedRace(const City& p_city, const PlayerRace& p_race) {
    return p_race.FinishedWithin(p_city.IsBonus ? MIN_BONUS_RACE_POSITION_REQUIREMENT : MIN_RACE_POSITION_REQUIREMENT);
}

// A race counts as open once the player has a record of it, even one without a result.
std::shared_ptr<Race> GetNextRace(const std::shared_ptr<Race>& p_race) {
    const std::shared_ptr<Race> next = GameItemContainer::Instance().GetNextRace(p_race);
    return next && RecordOf(next->ItemId) ? next : nullptr;
}

// A race without a record fails the test, while a city without races passes it. Whether the city
// is open is not asked here; callers that care test it themselves.
bool IsCityGolden(const City& p_city) {
    return std::ranges::all_of(p_city.RacesIds,
                               [](const std::string& p_raceId) { return HasFinishedWithin(p_raceId, 1); });
}

// Bonus, special and tutorial cities needn't be won, but they must be open, as IsOpen is tested
// before the exemptions.
bool IsCupGolden(const Cup& p_cup) {
    return std::ranges::all_of(GameItemContainer::Instance().GetCitiesOf(p_cup), [](const auto& p_city) {
        return IsOpen(*p_city) &&
               (p_city->IsBonus || p_city->IsSpecial || IsTutorialId(p_city->ItemId) || IsCityGolden(*p_city));
    });
}

// A cup without a bonus city answers false, not true. GivePrizeCarsOf relies on that before it
// dereferences the city.
bool IsBonusCityGolden(const Cup& p_cup) {
    const std::shared_ptr<City> city = PlayerItemValidator::GetBonusCity(p_cup);
    return city && IsCityGolden(*city);
}

bool IsSpecialCityGolden(const Cup& p_cup) {
    const std::shared_ptr<City> city = PlayerItemValidator::GetSpecialCity(p_cup);
    return city && IsCityGolden(*city);
}

bool HasAtLeastOneGoldenCity() {
    const auto isGolden = [](const City& p_city) {
        return IsOpen(p_city) && !IsTutorialId(p_city.ItemId) && !IsEventCupId(p_city.CupId) && !p_city.IsBonus &&
               IsCityGolden(p_city);
    };
    return !GameItemContainer::Instance().GetItemsOfType<City>(isGolden).empty();
}

bool HasAtLeastOneBonusCity() {
    const auto isOpenBonus = [](const City& p_city) { return p_city.IsBonus && IsOpen(p_city); };
    return !GameItemContainer::Instance().GetItemsOfType<City>(isOpenBonus).empty();
}

// Looks at the first race of each bonus city. ValidateUpgrades compares the number with the
// upgrades installed to tell whether one is still due.
int GetNumberOfDeservedUpgrades() {
    const auto earnedUpgrade = [](const City& p_city) {
        return p_city.IsBonus && !p_city.RacesIds.empty() &&
               HasFinishedWithin(p_city.RacesIds.front(), MIN_BONUS_RACE_POSITION_REQUIREMENT);
    };
    return static_cast<int>(GameItemContainer::Instance().GetItemsOfType<City>(earnedUpgrade).size());
}

CupProgress GetPlayerProgress(const Cup& p_cup) {
    const std::vector<std::shared_ptr<Race>> races = GameItemUtils::GetAllRacesInCup(p_cup);
    // Stands in for races without a record, so that they still raise the totals.
    const PlayerRace notRaced;
    CupProgress progress;
    int normalWins = 0;
    for (const std::shared_ptr<Race>& race : races) {
        const std::shared_ptr<City> city = GameItemContainer::Instance().GetCityById(race->CityId);
        // Races of the special city are left out of the counts here and out of RaceCount below. A
        // race whose city is unknown is skipped too but stays in RaceCount, where it weighs as a
        // race not won.
        if (!city || city->IsSpecial) {
            continue;
        }
        const std::shared_ptr<PlayerRace> stored = RecordOf(race->ItemId);
        const PlayerRace& record = stored ? *stored : notRaced;
        CountPlace(progress, record);
        if (city->IsBonus) {
            CountBonusRace(progress, record);
        } else {
            CountNormalRace(progress, record);
            normalWins += record.FinishedWithin(1) ? 1 : 0;
        }
    }

    progress.RaceCount = static_cast<int>(races.size());
    // The constant must equal the number of special races that the loop skipped. Otherwise
    // RaceCount and FirstPlaces can't meet when everything is won, and the completed tests fail.
    if (p_cup.ItemId == PlayerItemValidator::kSpecialCityCupId) {
        progress.RaceCount -= PlayerItemValidator::kSpecialCityRaceCount;
    }
    // The cup's own prize car asks for every race but the bonus one. The tour's last cup has none: the tour ends there.
    if (!p_cup.PrizeCar.empty()) {
        ++progress.CarsTotal;
        // With nine races, one of them the bonus race, eight normal wins are enough. The car is
        // inferred from the results, not looked up among the player's cars.
        progress.CarsUnlocked += normalWins >= progress.RaceCount - 1 ? 1 : 0;
    }
    return progress;
}

TotalProgress GetPlayerTotalProgress() {
    TotalProgress total;
    for (const std::shared_ptr<Cup>& cup : GameItemContainer::Instance().GetValidCups()) {
        total.AddProgress(GetPlayerProgress(*cup));
    }
    return total;
}

float GetCupCompletionPercentage(const Cup& p_cup) {
    return WeightedCompletion(GetPlayerProgress(p_cup), GxMap::Instance()->CompletionWeights());
}

float GetCupCompletionPercentage(std::string_view p_cupId) {
    const std::shared_ptr<Cup> cup = CupById(p_cupId);
    return cup ? GetCupCompletionPercentage(*cup) : 0.0f;
}

// The fuel bonus waits for every win and pro score. With the default weights and everything
// achieved, saving half the fuel gives 1 + 0.5 * 0.3 = 1.15.
float GetPlayerTotalCompletionPercentage(const TourCompletionWeights& p_config) {
    const TotalProgress total = GetPlayerTotalProgress();
    const float fuelShare = total.HasAllGoldenAndProScores() ? Share(total.FuelRemaining, total.FuelTotal) : 0.0f;
    return WeightedCompletion(total, p_config) + fuelShare * FUEL_ADDITIONAL_PERCENTAGE;
}

// Reads the weights from the map, which must therefore exist; the overload above works without it.
float GetPlayerTotalCompletionPercentage() {
    return GetPlayerTotalCompletionPercentage(GxMap::Instance()->CompletionWeights());
}

// Bonus and special races are not asked for, and neither is a race whose city is unknown. A
// tutorial race in a normal city is.
bool HasFinishedCup(const Cup& p_cup) {
    return std::ranges::all_of(GameItemUtils::GetAllRacesInCup(p_cup), [](const std::shared_ptr<Race>& p_race) {
        const std::shared_ptr<City> city = GameItemContainer::Instance().GetCityById(p_race->CityId);
        return !city || city->IsBonus || city->IsSpecial ||
               HasFinishedWithin(p_race->ItemId, MIN_RACE_POSITION_REQUIREMENT);
    });
}

// RaceCount includes the bonus races, so they must be won as well; the special city's are not
// needed. A prize that the cup doesn't offer is no obstacle, since 0 equals 0.
bool HasCompletedCup(const Cup& p_cup) {
    const CupProgress progress = GetPlayerProgress(p_cup);
    return progress.RaceCount == progress.FirstPlaces && progress.CarsUnlocked == progress.CarsTotal &&
           progress.UpgradesUnlocked == progress.UpgradesTotal;
}

bool HasCompletedCupPro(const Cup& p_cup) {
    const CupProgress progress = GetPlayerProgress(p_cup);
    return HasCompletedCupPro(progress.RaceCount, progress.FirstPlaces, progress.ProScores, progress.ProScoreTotal,
                              progress.CarsUnlocked, progress.CarsTotal, progress.UpgradesUnlocked,
                              progress.UpgradesTotal);
}

// Takes bare counts. All eight are ints, so the compiler won't notice arguments that slip from one
// pair into another.
bool HasCompletedCupPro(int p_raceCount, int p_goldTrophies, int p_proScores, int p_proScoresTotal, int p_carsUnlocked,
                        int p_carsTotal, int p_upgradesUnlocked, int p_upgradesTotal) {
    return p_raceCount == p_goldTrophies && p_proScores == p_proScoresTotal && p_carsUnlocked == p_carsTotal &&
           p_upgradesUnlocked == p_upgradesTotal;
}

bool HasFinishedCup(std::string_view p_cupId) {
    const std::shared_ptr<Cup> cup = CupById(p_cupId);
    return cup && HasFinishedCup(*cup);
}

bool HasCompletedCup(std::string_view p_cupId) {
    const std::shared_ptr<Cup> cup = CupById(p_cupId);
    return cup && HasCompletedCup(*cup);
}

bool HasCompletedCupPro(std::string_view p_cupId) {
    const std::shared_ptr<Cup> cup = CupById(p_cupId);
    return cup && HasCompletedCupPro(*cup);
}

bool HasFinishedGame() {
    // The function pointer type of the parameter picks the overload that takes a Cup.
    return HoldsForEveryValidCup(&HasFinishedCup);
}

bool HasCompletedGameWithProStamp() {
    return HoldsForEveryValidCup(&HasCompletedCupPro);
}

}  // namespace PlayerItemUtils

}  // namespace velmora
