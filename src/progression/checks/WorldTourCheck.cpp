/*
 * Checks the loaded cups, cities, races, cars and upgrades against the shape that the rules count
 * on, then plays the tour on paper to see that its costs can be paid. CheckWorldTour loads the
 * item container and hands it to one WorldTourCheck, whose Run first looks at items one by one and
 * then at the costs across the whole tour. Require and RequireText put each fault in the report
 * under the item's own source, so one run can list many faults. The last step keeps a count of
 * races per cup, which makes the order of its calls matter.
 */
#include <array>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "progression/Lists.h"
#include "progression/checks/ContentChecks.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/TrackSummary.h"
#include "progression/localization/TextLocalization.h"
#include "progression/paint/CarColorDataList.h"
#include "progression/profile/UserProfile.h"
#include "progression/rules/PlayerItemUtils.h"
#include "progression/rules/PlayerItemValidator.h"

namespace velmora {

namespace {

using namespace PlayerItemValidator;

constexpr int kNormalCitiesPerCup = 3;
constexpr int kMostRacesPerCity = 3;
/// Below this, second place earns as much as first, and so earns a pro score.
constexpr int kSmallestTokenPrize = 5;

constexpr std::array kSpeechLines{"random1",   "random2",   "random3",   "random4",       "random5",
                                  "nitro1",    "nitro2",    "crash1",    "crash2",        "crash3",
                                  "overtake1", "overtake2", "overtake3", "out_of_nitros", "first_place"};

/// "_chile" of "02_chile".
std::string WithoutNumber(const std::string& p_id) {
    // Without an underscore find() gives npos, on which substr() would throw; the min turns it
    // into the size, and the result is empty.
    return p_id.substr(std::min(p_id.find('_'), p_id.size()));
}

// Made for a single Run: m_racesPlayed is not reset, so a second one would go on from the first
// one's counts. It holds references only, so the container and the report must outlive it.
class WorldTourCheck {
public:
    WorldTourCheck(const GameItemContainer& p_items, engine::CheckReport& p_report)
        : m_items(p_items), m_report(p_report) {}

    void Run() {
        CheckFixedIds();
        CheckEach(&WorldTourCheck::CheckCup);
        CheckEach(&WorldTourCheck::CheckCity);
        CheckEach(&WorldTourCheck::CheckRace);
        CheckEach(&WorldTourCheck::CheckCar);
        CheckEach(&WorldTourCheck::CheckUpgrade);
        CheckUpgradeCount();
        CheckCostsRiseWithTheTour();
        CheckCostsAreReachable();
    }

private:
    // The type of items to visit is deduced from the method's parameter: passing CheckCup visits
    // the cups.
    template <class Item>
    void CheckEach(void (WorldTourCheck::*p_check)(const Item&)) {
        for (const std::shared_ptr<Item>& item : m_items.GetItemsOfType<Item>()) {
            (this->*p_check)(*item);
        }
    }

    // p_fault goes on from the quoted id, so it starts with a verb. It is built even when the
    // check holds, so what it formats must be valid in both cases.
    void Require(bool p_holds, const GameItem& p_item, std::string_view p_fault) {
        if (!p_holds) {
            m_report.Add(p_item.Source, fmt::format("\"{}\" {}", p_item.ItemId, p_fault));
        }
    }

    void RequireText(const GameItem& p_item, std::string_view p_key) {
        TextLocalization::CheckKey(p_key, p_item.Source, m_report);
    }

    void RequirePrizeCar(const GameItem& p_item, const std::string& p_carId) {
        Require(m_items.GetGameItem<CarModel>(p_carId) != nullptr, p_item,
                "needs a prize_car that is one of the tour's cars");
    }

    void CheckFixedIds() {
        for (const std::string_view id : {UserProfile::kFirstCupId, kStarterCarId, kFinalCarId}) {
            if (!m_items.GetGameItem(id)) {
                m_report.Add(m_items.Where(), fmt::format("the rules need an item with the id \"{}\"", id));
            }
        }
    }

    // A cup is an event, part of the tour, or neither; one that is neither has only its two texts
    // checked.
    void CheckCup(const Cup& p_cup) {
        RequireText(p_cup, p_cup.ItemName);
        RequireText(p_cup, "cup_title_" + p_cup.ItemId);
        const std::vector<std::shared_ptr<Cup>> tour = m_items.GetValidCups();
        const bool isInTour = Lists::FindBy(tour, &Cup::ItemId, p_cup.ItemId) != nullptr;
        if (IsEventCupId(p_cup.ItemId)) {
            Require(!isInTour, p_cup, "is an event, so it must be in cups_ignored_in_world_tour_progress");
            // The ids are compared as strings, not as numbers: "10_a" sorts before "9_a". The test
            // for an empty tour has to come before back().
            Require(tour.empty() || p_cup.ItemId > tour.back()->ItemId, p_cup,
                    "is an event, so it must sort after the tour's cups");
        } else if (isInTour) {
            RequireText(p_cup, "cup_unlocked" + WithoutNumber(p_cup.ItemId));
            // The tour ends with the last cup, so nothing is left to win a car for.
            if (!p_cup.PrizeCar.empty() || p_cup.ItemId != tour.back()->ItemId) {
                // The last cup may go without a car, but if it names one, that car must exist.
                RequirePrizeCar(p_cup, p_cup.PrizeCar);
            }
            CheckCitiesOf(p_cup, p_cup.ItemId == tour.front()->ItemId);
        }
    }

    void CheckCitiesOf(const Cup& p_cup, bool p_isFirst) {
        const std::vector<std::shared_ptr<City>> cities = m_items.GetCitiesOf(p_cup);
        const auto bonus = std::ranges::count(cities, true, &City::IsBonus);
        const auto special = std::ranges::count(cities, true, &City::IsSpecial);
        const auto tutorial = std::ranges::count_if(cities, IsTutorialId, &City::ItemId);
        // What is neither bonus, special nor tutorial is normal. A first cup of five cities, one
        // of them bonus and one the tutorial's, gives 5 - 1 - 0 - 1 = 3. The signed size lets the
        // difference fall below zero without wrapping.
        Require(std::ssize(cities) - bonus - special - tutorial == kNormalCitiesPerCup, p_cup,
                "must have three normal cities");
        Require(bonus == 1, p_cup, "must have one bonus city");
        Require(tutorial == (p_isFirst ? 1 : 0), p_cup,
                p_isFirst ? "must have the tutorial's city" : "can't have a tutorial");
        Require(std::ranges::is_sorted(p_cup.CityIds), p_cup, "must list its cities in the order of their ids");
        if (p_isFirst && !cities.empty()) {
            // CheckCostsAreReachable starts both of its players at 0 tokens, so the tour needs a
            // city that is open from the start.
            Require(p_cup.TokenCost == 0 && cities.front()->TokenCost == 0, p_cup, "and its first city must cost 0");
        }
        if (p_cup.ItemId == kSpecialCityCupId) {
            // A special city among the counted ones proves that the list isn't empty, so back() is
            // valid only behind that test.
            Require(special > 0 && cities.back()->ItemId == kSpecialCityId, p_cup,
                    fmt::format("must end with the special city \"{}\"", kSpecialCityId));
        }
    }

    void CheckCity(const City& p_city) {
        RequireText(p_city, p_city.ItemName);
        const int races = p_city.NumberOfRaces();
        Require(races >= 1 && races <= kMostRacesPerCity, p_city, "must have one to three races");
        Require(std::ranges::is_sorted(p_city.RacesIds), p_city, "must list its races in the order of their ids");
        Require(!p_city.IsBonus || races == 1, p_city, "is a bonus city, so it must have exactly one race");
        // The flag, the id and the number of races must agree. The check works one way: a city
        // without the flag passes, whatever its id.
        Require(!p_city.IsSpecial || (p_city.ItemId == kSpecialCityId && races == kSpecialCityRaceCount), p_city,
                fmt::format("can't be special: only \"{}\" is, with two races", kSpecialCityId));
        if (p_city.IsBonus || p_city.IsSpecial) {
            RequirePrizeCar(p_city, p_city.PrizeCar);
            // Special cities use the same family of keys as bonus ones: "02_chile" needs
            // "bonus_unlocked_chile".
            RequireText(p_city, "bonus_unlocked" + WithoutNumber(p_city.ItemId));
        }
    }

    void CheckRace(const Race& p_race) {
        RequireText(p_race, p_race.ItemName);
        Require(p_race.TokenPrize >= kSmallestTokenPrize, p_race, "needs a token_prize of at least 5");
        // Reading a cup passes over a race without a track in silence and leaves its laps and
        // coins at their defaults, so the fault is reported here.
        Require(HasTrack(p_race.ItemId), p_race, "has no file in content/tracks");
    }

    void CheckCar(const CarModel& p_car) {
        CheckNameAndDescription(p_car);
        for (const char* line : kSpeechLines) {
            RequireText(p_car, fmt::format("speech_{}_{}", p_car.ItemId, line));
        }
        const std::vector<CarColors>& paints = engine::Assets::Load<CarColorDataList>("CarColorDataList")->CarMeshes;
        // Exactly one, so that both a missing entry and a double one are reported.
        Require(std::ranges::count(paints, p_car.ItemId, &CarColors::CarId) == 1, p_car,
                "needs one entry in CarColorDataList");
        for (const std::string& cupId : p_car.ShowAsEnemyOnlyInCups) {
            Require(m_items.GetGameItem<Cup>(cupId) != nullptr, p_car,
                    fmt::format("names the unknown cup \"{}\"", cupId));
        }
    }

    void CheckUpgrade(const Upgrade& p_upgrade) {
        CheckNameAndDescription(p_upgrade);
        Require(engine::Assets::Exists<engine::Texture>(fmt::format("upgrades/{}.svg", p_upgrade.ItemId)), p_upgrade,
                "has no picture in content/images/upgrades");
    }

    void CheckNameAndDescription(const GameItem& p_item) {
        RequireText(p_item, p_item.ItemName + "_name");
        RequireText(p_item, p_item.ItemName + "_description");
    }

    void CheckUpgradeCount() {
        if (m_items.GetItemsOfType<Upgrade>().size() < m_items.GetItemsOfType<City>(&City::IsBonus).size()) {
            m_report.Add(m_items.Where(), "there are fewer upgrades than bonus cities, which each give one");
        }
    }

    static int FuelFor(const City& p_city) {
        return p_city.IsBonus || p_city.IsSpecial ? 0 : PlayerItemUtils::TOTAL_FUEL_PER_RACE;
    }

    // The most that a city can give: first place, all the coins and the full fuel score in each
    // race. In a bonus city a prize of 10 and 20 coins make 30, as no fuel counts there.
    int BestScoreIn(const City& p_city) const {
        int score = 0;
        for (const std::string& raceId : p_city.RacesIds) {
            const std::shared_ptr<Race> race = m_items.GetRaceById(raceId);
            score += race->TokenPrize + race->NumberOfCoins + FuelFor(p_city);
        }
        return score;
    }

    /// The player that the costs are set for: in each cup it wins every race but the second, the fourth and so on,
    /// as long as it still wins most of the cup's races. In those it is fifth, the last place that opens the next
    /// race. It takes half of the coins and half of the tank home.
    int WinningMostScoreIn(const City& p_city) {
        // Call this once per city and in the order of play, because each call moves the cup's race
        // count on and that count decides which races are lost.
        const auto cup = m_items.GetGameItem<Cup>(p_city.CupId);
        int cupRaces = 0;
        for (const std::shared_ptr<City>& city : m_items.GetCitiesOf(*cup)) {
            // The tutorial is left out here and is never passed in by CheckCostsAreReachable, so
            // the total and the running count cover the same races.
            cupRaces += IsTutorialId(city->ItemId) ? 0 : city->NumberOfRaces();
        }
        int score = 0;
        for (const std::string& raceId : p_city.RacesIds) {
            const int played = m_racesPlayed[p_city.CupId]++;
            // played counts from 0, so odd values are the second, fourth and later even races.
            // With 10 races at most (10 - 1) / 2 = 4 are lost, those at 1, 3, 5 and 7; the one at
            // 9 is won, as 9 / 2 = 4 is not below 4. That leaves 6 wins of 10.
            const bool losesIt = played % 2 == 1 && played / 2 < (cupRaces - 1) / 2;
            const std::shared_ptr<Race> race = m_items.GetRaceById(raceId);
            const int prize = race->TokenPrize;
            // Each place behind the winner takes a fifth of the prize off.
            const int fifthPlacePrize =
                prize - prize * (MIN_RACE_POSITION_REQUIREMENT - 1) / MIN_RACE_POSITION_REQUIREMENT;
            // Divisions round down: a lost race with a prize of 7 gives 7 - 28 / 5 = 2, and 5
            // coins count as 2.
            score += (losesIt ? fifthPlacePrize : prize) + race->NumberOfCoins / 2 + FuelFor(p_city) / 2;
        }
        return score;
    }

    // A city can't open before its cup: one at 10 tokens in a cup at 30 costs 30. The city's CupId
    // must name a cup in the container, as the result is used without a test.
    int CostOf(const City& p_city) const {
        return std::max(p_city.TokenCost, m_items.GetGameItem<Cup>(p_city.CupId)->TokenCost);
    }

    /// A city costs no less than the one before it, and a cup opens only once the normal cities of the cup before it
    /// have, so that the map is played in order.
    void CheckCostsRiseWithTheTour() {
        const Cup* previous = nullptr;
        for (const std::shared_ptr<Cup>& cup : m_items.GetValidCups()) {
            const std::vector<std::shared_ptr<City>> cities = m_items.GetCitiesOf(*cup);
            for (std::size_t i = 1; i < cities.size(); ++i) {
                // Equal costs are fine within a cup; only a drop is a fault.
                Require(CostOf(*cities[i]) >= CostOf(*cities[i - 1]), *cities[i],
                        fmt::format("costs less than \"{}\" before it", cities[i - 1]->ItemId));
            }
            if (previous) {
                for (const std::shared_ptr<City>& city : m_items.GetCitiesOf(*previous)) {
                    // Strictly more, unlike within a cup: if the dearest normal city costs 80, the
                    // next cup needs at least 81. Bonus and special cities may open later than the
                    // next cup.
                    Require(city->IsBonus || city->IsSpecial || cup->TokenCost > CostOf(*city), *cup,
                            fmt::format("must cost more than {}, so that it opens after \"{}\"", CostOf(*city),
                                        city->ItemId));
                }
            }
            previous = cup.get();
        }
    }

    /// Plays the tour, cheapest city first, with a perfect player and with one who wins most races. Events come and
    /// go, and the tutorial may be skipped: neither counts.
    void CheckCostsAreReachable() {
        std::vector<std::shared_ptr<City>> cities = m_items.GetItemsOfType<City>();
        // The sort is stable, so cities of equal cost stay in the container's order, and with them
        // the order in which a cup's races are counted.
        std::ranges::stable_sort(cities, {}, [this](const auto& p_city) { return CostOf(*p_city); });
        int best = 0;
        int winningMost = 0;
        for (const std::shared_ptr<City>& city : cities) {
            const int cost = CostOf(*city);
            // Both totals hold only what earlier cities gave, since a city's own races are added
            // after its checks. At a cost of 50, totals of 60 and 45 pass this check and fail the
            // next.
            Require(cost <= best, *city,
                    fmt::format("opens at {} tokens, but the races before it give at most {}", cost, best));
            // A cost beyond even the perfect player is reported above already, so this check lets
            // it pass.
            Require(cost > best || cost <= winningMost, *city,
                    fmt::format("opens at {} tokens, but a player who wins most races before it has {}", cost,
                                winningMost));
            // Events and the tutorial still have their own cost checked; they just add nothing to
            // the totals.
            if (!IsEventCupId(city->CupId) && !IsTutorialId(city->ItemId)) {
                best += BestScoreIn(*city);
                winningMost += WinningMostScoreIn(*city);
            }
        }
    }

    // Races played so far by cup id, for WinningMostScoreIn; a cup starts at 0 when it is first
    // looked up.
    std::map<std::string, int, std::less<>> m_racesPlayed;
    const GameItemContainer& m_items;
    engine::CheckReport& m_report;
};

}  // namespace

void CheckWorldTour(engine::CheckReport& p_report) {
    // The loaded pointer is a temporary that lives until Run returns, which keeps the container
    // alive for the reference inside the check.
    p_report.Try(
        [&] { WorldTourCheck(*engine::Assets::Load<GameItemContainer>("GameItemContainer"), p_report).Run(); });
}

}  // namespace velmora
