/*
 * Checks how race results turn into progress: tokens, opened races and cups, prize cars, upgrades,
 * congratulations and completion percentages. A test loads a profile, writes results straight into
 * the player's race records and runs PlayerItemValidator, which brings the rest of the profile
 * into line with them. The assertions then read the profile, the persistence layer and the
 * PlayerItemUtils queries. Items, player records and the game mode are reached through shared
 * instances, so a change made through one accessor is seen by the others. Tests with content of
 * their own write it before they load or index anything.
 */
#include "menus/challenges/ChallengeGameMode.h"
#include "progression/StaticData.h"
#include "progression/modes/GameMode.h"
#include "progression/rules/CompletionWeights.h"
#include "progression/rules/PlayerItemUtils.h"
#include "progression/rules/PlayerItemValidator.h"
#include "services/social/AchievementDataHolder.h"
#include "support/ProfileTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class TourRulesTest : public ProfileTest {
protected:
    static GameItemContainer& Items() { return GameItemContainer::Instance(); }
    static bool IsOwned(std::string_view p_itemId) { return PlayerItemContainer::Instance().HasPlayerItem(p_itemId); }
    static const Cup& CupOf(std::string_view p_cupId) { return *Items().GetGameItem<Cup>(p_cupId); }

    // Loading alone does not apply the rules; the validation after it is what the tests take as
    // the state of a new player. DuplicateRecordIsReportedAndTheFirstWins calls LoadProfile by
    // itself to do without that step.
    void StartTour() {
        LoadProfile();
        PlayerItemValidator::Validate(false);
    }

    // Adds a record with position 0 where the player has none, then hands out the stored record
    // itself, so that callers can write to it in place. A race that was still locked becomes owned
    // by this.
    static PlayerRace& RecordFor(std::string_view p_raceId) {
        if (!IsOwned(p_raceId)) {
            Persistence().AddPlayerRaceToUserProfile(Result(p_raceId, 0), true);
        }
        return *PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(p_raceId);
    }

    // Overwrites the stored result, even with a worse one, and validates once both fields are set.
    // Nothing is raced, so the token count is whatever the caller says and need not fit the
    // position.
    static void Finish(std::string_view p_raceId, int p_position, int p_tokens = 0) {
        RecordFor(p_raceId).BestPosition = p_position;
        RecordFor(p_raceId).TokensCollected = p_tokens;
        PlayerItemValidator::Validate(false);
    }

    /// Wins every race with everything on the road.
    static void Sweep(const Cup& p_cup) {
        // The totals come from each race's own data, so the sweep stays perfect when the content
        // changes. HasProScore is set by hand because ValidateProScore is not called here.
        for (const std::shared_ptr<Race>& race : GameItemUtils::GetAllRacesInCup(p_cup)) {
            PlayerRace& record = RecordFor(race->ItemId);
            record.CoinsCollected = race->NumberOfCoins;
            record.FuelRemaining = 5;
            record.HasProScore = true;
            record.BestPosition = 1;
            record.TokensCollected = race->TokenPrize;
        }
        // One validation after the whole cup is enough, since the rules look at the stored records
        // and not at single finishes.
        PlayerItemValidator::Validate(false);
    }
};

TEST_F(TourRulesTest, NewPlayerHasTheStarterCarAndTheFirstRaces) {
    StartTour();
    EXPECT_THAT(IdsOf(Profile().Cars), ElementsAre("cruiser"));
    EXPECT_EQ(Profile().LastChosenCar, "cruiser");
    EXPECT_THAT(IdsOf(Profile().Races), testing::IsSupersetOf({"tutorial", "san_francisco_01"}));
    EXPECT_FALSE(IsOwned("san_francisco_02"));
    EXPECT_FALSE(IsOwned("02_chile"));
    EXPECT_EQ(Profile().LastUnlockedCup, "01_california");
    EXPECT_FALSE(Persistence().ShouldLoadGameOverScene());
}

TEST_F(TourRulesTest, FifthPlaceOpensTheNextRaceAndSixthDoesNot) {
    StartTour();
    const std::shared_ptr<Race> first = Items().GetRaceById("san_francisco_01");
    Finish("san_francisco_01", 6);
    EXPECT_FALSE(PlayerItemUtils::GetNextRace(first));

    // The same record is raised from 6 to 5, the last place that counts, and the next race opens.
    Finish("san_francisco_01", 5);
    EXPECT_EQ(PlayerItemUtils::GetNextRace(first), Items().GetRaceById("san_francisco_02"));
    EXPECT_FALSE(IsOwned("san_francisco_03"));
    // The pair reads as one race done out of three in the city.
    EXPECT_EQ(PlayerItemUtils::GetCityCompletionRatio("01_san_francisco"), engine::Vec2(1, 3));
    // This asks the item container, which knows the order of races but not the player's results.
    // These four have no successor there, so the answer must be empty and must not run on into
    // another city.
    for (const char* last : {"tutorial", "san_francisco_03", "death_valley", "ev_chinese_new_year"}) {
        EXPECT_FALSE(Items().GetNextRace(Items().GetRaceById(last))) << last;
    }
}

TEST_F(TourRulesTest, CupOpensAtExactlyItsCost) {
    StartTour();
    // Marks the animation as seen first; otherwise the last check of this test would hold even if
    // opening the cup did not reset the flag.
    Persistence().SetSeenUnlockAnimation();
    const int cost = CupOf("02_chile").TokenCost;
    // One token short must leave both the cup and what lies inside it closed.
    Finish("san_francisco_01", 1, cost - 1);
    EXPECT_FALSE(IsOwned("02_chile") || IsOwned("01_atacama"));

    Finish("san_francisco_01", 1, cost);
    EXPECT_TRUE(IsOwned("02_chile") && IsOwned("atacama_01"));
    // The total still equals the cost after the cup has opened: tokens are a threshold and are not
    // spent.
    EXPECT_EQ(Profile().NumberOfTokens, cost);
    EXPECT_EQ(Profile().LastUnlockedCup, "02_chile");
    EXPECT_FALSE(Profile().HasSeenUnlockAnimation);
}

// Two records of 2147483647 add up to 4294967294, which a 32-bit int cannot hold. The total has to
// stop at the largest int; a wrapped, negative sum would close cups again.
TEST_F(TourRulesTest, HugeStoredScoresDoNotWrapTheTotal) {
    constexpr int kMost = std::numeric_limits<int>::max();
    StartTour();
    Finish("san_francisco_01", 1, kMost);
    Finish("san_francisco_02", 1, kMost);
    EXPECT_EQ(Profile().NumberOfTokens, kMost);
}

TEST_F(TourRulesTest, PrizeFallsByAFifthForEachPlaceAndAProScoreNeedsAllOfIt) {
    StartTour();
    Race& race = *Items().GetRaceById("san_francisco_01");
    // Seven is no multiple of five, so the rounding shows. Second place gets 7 * 0.8 = 5.6,
    // rounded up to 6, third 4.2, which becomes 5, and fifth 1.4, which becomes 2. Position 0 is
    // paid like a win, and from sixth on there is nothing.
    race.TokenPrize = 7;
    std::vector<int> prizes;
    for (int position = 0; position <= 8; ++position) {
        prizes.push_back(PlayerItemValidator::GetTokensCollected(race.ItemId, position));
    }
    EXPECT_THAT(prizes, ElementsAre(7, 7, 6, 5, 3, 2, 0, 0, 0));

    // One token short with all the coins, then all the tokens with one coin short: neither may set
    // the flag, which needs both at once.
    PlayerItemValidator::ValidateProScore(race, 6, race.NumberOfCoins);
    PlayerItemValidator::ValidateProScore(race, 7, race.NumberOfCoins - 1);
    EXPECT_FALSE(RecordFor(race.ItemId).HasProScore);
    PlayerItemValidator::ValidateProScore(race, 7, race.NumberOfCoins);
    EXPECT_TRUE(RecordFor(race.ItemId).HasProScore);
}

TEST_F(TourRulesTest, BonusPodiumEarnsAnUpgradeAndAWinItsCarOnce) {
    StartTour();
    Finish("death_valley", 4);
    EXPECT_FALSE(Profile().HasPendingUpgrade);
    Finish("death_valley", 3);
    EXPECT_TRUE(Profile().HasPendingUpgrade);
    EXPECT_FALSE(IsOwned("dustdriver"));

    // Adding an upgrade to the profile settles the pending one, so the win that follows must not
    // raise the flag again.
    Persistence().AddPlayerUpgradeToUserProfile(RecordOf<PlayerUpgrade>("upgrade_turbo"), true);
    Finish("death_valley", 1, 1000);
    EXPECT_FALSE(Profile().HasPendingUpgrade);
    // The same call twice in a row must give different answers, because the car's id is handed out
    // once and then forgotten. Swapping or repeating these lines changes the result.
    EXPECT_EQ(Persistence().LastCarUnlockedId(), "dustdriver");
    EXPECT_EQ(Persistence().LastCarUnlockedId(), "");
    EXPECT_FALSE(PlayerItemUtils::HasAtLeastOneGoldenCity());

    // The win is still on record when the rules run again, and that must not override the car the
    // player has picked since.
    Persistence().SetLastChosenCar("cruiser");
    PlayerItemValidator::Validate(false);
    EXPECT_EQ(Profile().LastChosenCar, "cruiser");
}

TEST_F(TourRulesTest, PerfectTourWinsEveryCarAchievementAndUnlockableAndPassesAHundredPercent) {
    StartTour();
    std::vector<std::string> cupAchievements;
    for (const std::shared_ptr<Cup>& cup : Items().GetValidCups()) {
        // Checked before each sweep, so it also holds on entering the last cup: neither the final
        // car nor the ending may arrive while a cup is still open.
        EXPECT_FALSE(IsOwned("explorer") || Persistence().ShouldLoadGameOverScene());
        Sweep(*cup);
        Persistence().UpdateCongratulations(cup->ItemId);
        // The tour's last cup gives no car of its own: the tour ends with it.
        EXPECT_TRUE((cup->PrizeCar.empty() || IsOwned(cup->PrizeCar)) && PlayerItemUtils::HasCompletedCupPro(*cup))
            << cup->ItemId;
        for (const AchievementType type : {AchievementDataHolder::GetCupCompletedAchievement(cup->ItemId),
                                           AchievementDataHolder::GetCup100Achievement(cup->ItemId)}) {
            cupAchievements.push_back(AchievementDataHolder::GetAchievementId(type));
        }
    }
    // Gives the game two seconds of steps to pass the achievements on before the record is loaded
    // and compared.
    StepSeconds(2.0f);
    EXPECT_THAT(DesktopPlayerRecord::Load().Achievements, testing::IsSupersetOf(cupAchievements));
    EXPECT_THAT(cupAchievements, testing::Not(testing::Contains("")));

    EXPECT_TRUE(IsOwned("explorer") && IsOwned("loveride"));
    EXPECT_NE(Persistence().LastCarUnlockedId(), "explorer");
    EXPECT_TRUE(Profile().ClassicTuneUnlockable.Unlocked && Profile().FinalCarUnlockable.Unlocked &&
                Profile().PixelCameraUnlockable.Unlocked);
    EXPECT_EQ(PlayerItemUtils::GetPlayerProgress(CupOf("03_brazil")).RaceCount, 10);
    // The weights add up to more than one, so a perfect tour comes to 115 percent and the result
    // must not be capped at 1.
    EXPECT_FLOAT_EQ(PlayerItemUtils::GetPlayerTotalCompletionPercentage(TourCompletionWeights()), 1.15f);
}

TEST_F(TourRulesTest, LastCupWithoutAPrizeCarAsksOnlyForItsBonusCarAndEndsTheTour) {
    StartTour();
    Cup& last = *Items().GetValidCups().back();
    // Changes the shared cup itself, so the sweeps and the validator below see a cup without a
    // prize car, whatever the content says. One car is then left to count, the one from its bonus
    // city.
    last.PrizeCar.clear();
    for (const std::shared_ptr<Cup>& cup : Items().GetValidCups()) {
        Sweep(*cup);
    }
    const CupProgress progress = PlayerItemUtils::GetPlayerProgress(last);
    EXPECT_EQ(progress.CarsTotal, 1);
    EXPECT_EQ(progress.CarsUnlocked, 1);
    EXPECT_TRUE(PlayerItemUtils::HasCompletedCupPro(last));
    EXPECT_TRUE(IsOwned("explorer") && Persistence().ShouldLoadGameOverScene());
}

TEST_F(TourRulesTest, EachCongratulationIsQueuedOnceAndNeverForAnEvent) {
    StartTour();
    // A normal cup, an event cup and an id that belongs to nothing. The lookup keeps the unknown
    // id away from CupOf, which dereferences its result, while UpdateCongratulations still has to
    // cope with it.
    for (const std::string cupId : {"01_california", "ev_chinese_new_year_cup", "no_such_cup"}) {
        if (Items().GetGameItem(cupId)) {
            Sweep(CupOf(cupId));
        }
        Persistence().UpdateCongratulations(cupId);
    }
    // The event cup is noted as finished but not queued, and the unknown id ends up in neither
    // list.
    EXPECT_THAT(Profile().CongratsPending, ElementsAre("01_california"));
    EXPECT_THAT(Profile().CongratsFinished, ElementsAre("01_california", "ev_chinese_new_year_cup"));

    // Once given, a congratulation must not be queued again by a later update of the same finished
    // cup.
    Persistence().SetCongratsGiven("01_california");
    Persistence().UpdateCongratulations("01_california");
    EXPECT_FALSE(Persistence().ShouldLoadCongratsScene());
}

TEST_F(TourRulesTest, OtherModesLeaveTheTourAlone) {
    StartTour();
    // The mode changes after StartTour, so the profile has its normal starting state and what
    // follows is the doing of the other mode. Even 1000 tokens must then leave the total at 0.
    StaticData::SetGameModeData(std::make_shared<ChallengeGameMode>());
    Finish("san_francisco_01", 1, 1000);
    Persistence().SetLastPlayedCup("02_chile");
    EXPECT_EQ(Profile().NumberOfTokens, 0);
    EXPECT_EQ(Profile().LastPlayedCup, "01_california");
}

TEST_F(TourRulesTest, DuplicateRecordIsReportedAndTheFirstWins) {
    LoadProfile();
    // The null entry is passed over without an error, and the report names index 2, the second
    // copy. The first copy stays in use although its position, 2, is worse than the duplicate's 1.
    Profile().Races = {Result("atacama_01", 2), nullptr, Result("atacama_01", 1)};
    PlayerItemContainer::Instance().UpdateContainer();
    EXPECT_THAT(TakeErrors(), ElementsAre("UserProfile Races index: 2Value: atacama_01_player"));
    EXPECT_EQ(RecordFor("atacama_01").BestPosition, 2);
    // Empties the list so that the null and the duplicate do not outlive the test.
    Profile().Races.clear();
}

TEST_F(TourRulesTest, CupWithNothingToCountIsNoPercentAndAnEmptyBonusCityNoUpgrade) {
    // The cup's one city is a bonus city without races, which makes the totals zero. Winning all
    // of no races must not count as a deserved upgrade, and a ratio of zero to zero must not
    // become NaN, which would fail the float comparison below.
    WriteContent("data/GameItemContainer.yaml", R"(
type: GameItemContainer
ignored_cup_ids: [02_hidden]
cups:
  - {id: 01_california, prize_car: cruiser, cities: [{id: 01_empty, is_bonus: true}]}
  - {id: 02_hidden, cities: [{id: 01_nowhere, races: [lost]}]})");
    StartTour();
    EXPECT_FALSE(Items().GetGameItem("lost") || Items().GetGameItem("02_hidden"));
    // The id exists but belongs to a city, so asking for it as a race has to give nothing.
    EXPECT_FALSE(Items().GetGameItem<Race>("01_empty"));
    EXPECT_EQ(PlayerItemUtils::GetNumberOfDeservedUpgrades(), 0);
    // All that is left is the cup's own car, which asks for no wins.
    EXPECT_FLOAT_EQ(PlayerItemUtils::GetPlayerTotalCompletionPercentage(TourCompletionWeights()), 0.1f);
}

TEST_F(TourRulesTest, IndexingAgainKeepsTheItemsAndIgnoredCupsStayListedOnly) {
    WriteContent("data/GameItemContainer.yaml", R"(
type: GameItemContainer
ignored_cup_ids: [01_hidden]
cups:
  - {id: 02_shown, cities: [{id: 01_town, races: [b, a]}]}
  - {id: 01_hidden, cities: [{id: 01_nowhere, races: [lost]}]})");
    // Indexes the content again on the same container. If a pass added to the last one instead of
    // replacing it, the races would number more than two. The race of the ignored cup is not among
    // them.
    Items().Initialize();
    EXPECT_EQ(Items().GetItemsOfType<Race>().size(), 2u);
    // Positions count from 1 and follow the sorted ids, not the file: b is written first but comes
    // after a.
    EXPECT_EQ(Items().GetIndexOfRace(Items().GetRaceById("b")), 2);

    std::string logged;
    const engine::LogListener listener([&](engine::LogLevel, std::string_view p_line) { logged = p_line; });
    Items().ItemNamesToString();
    // The listener keeps just the last message, so the whole list has to arrive as one. Ignored
    // cups do appear here. Races follow their cups' order, which puts lost, from 01_hidden, ahead
    // of a and b.
    EXPECT_EQ(logged, "cup_01_hidden\ncup_02_shown\ncity_01_nowhere\ncity_01_town\nrace_lost\nrace_a\nrace_b\n");
}

}  // namespace
}  // namespace velmora
