/*
 * Covers the daily challenges from the draw of the races to the race that results. The plain tests
 * pin the random numbers, the day count and the choice of the prize. The others write pools or
 * places first and then open the screen, since it offers races, reminders and prizes according to
 * the records it finds. Records are found through the season and race ids of the current
 * controller, so they belong to the simulated day.
 */
#include "core/roots/GxApplication.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "menus/challenges/ChallengeOverrideContent.h"
#include "menus/challenges/DailyChallengesController.h"
#include "menus/challenges/DailyChallengesSkins.h"
#include "menus/challenges/SubtractiveRandom.h"
#include "progression/StaticData.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GlobalConfiguration.h"
#include "race/stats/UpgradeManager.h"
#include "road/spline/RaceDataManager.h"
#include "support/MenuTest.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;

class DailyChallengesTest : public MenuTest {
protected:
    // Looks the controller up on each call, because one test destroys it and goes on with a new
    // one.
    static const DailyChallengesController& Today() { return *DailyChallengesController::Instance(); }
    static UserProfilePersistence& Profile() { return UserProfilePersistence::Instance(); }

    static std::shared_ptr<PlayerChallengeRace> Record(std::size_t p_index) {
        const WeeklyChallengeRaceInfo& race = Today().RaceInfos().at(p_index);
        return Profile().GetChallengeRace(Today().SeasonId(), race.RaceId, race.GetBaseRaceId());
    }

    // Sets the places by hand instead of racing; 0 stands for a race not finished, and races
    // beyond the list keep their record. The places must be in before the click, as the screen
    // reacts to them when it opens.
    void OpenWithPlaces(const std::vector<int>& p_places) {
        OpenMainMenu();
        for (std::size_t index = 0; index < p_places.size(); ++index) {
            Record(index)->BestPosition = p_places[index];
        }
        Drive("click \"Challenges\"\nwait 1.5");
    }

    // Gives all pools the same content, so a test need not care which pool a race was drawn from.
    // Call it before the menus open.
    void WritePools(std::string_view p_races) {
        for (int number = 1; number <= DailyChallengesController::kPoolCount; ++number) {
            WriteContent(fmt::format("data/challenges/DC_Race_{}.yaml", number),
                         fmt::format("type: ChallengePool\nraces: {}", p_races));
        }
    }
};

TEST(SubtractiveRandomTest, GivesTheNumbersThatEveryDeviceMustAgreeOn) {
    SubtractiveRandom zero(0);
    // Each sample advances the generator. The braces guarantee evaluation from left to right,
    // which arguments of a function call would not.
    EXPECT_THAT((std::array{zero.Sample(), zero.Sample(), zero.Sample()}),
                ElementsAre(1559595546, 1755192844, 1649316166));
    EXPECT_EQ(SubtractiveRandom(161121).Sample(), 891830067);

    const std::array threes{3, 3, 3, 3};
    // Takes the size of each pool and gives one index into each, so every result lies below its
    // size: with sizes 6, 6, 7 and 8, day 13 draws 5, 3, 0 and 3.
    EXPECT_THAT(DrawForDay(0, threes), ElementsAre(1, 2, 1, 2));
    EXPECT_THAT(DrawForDay(2, threes), ElementsAre(2, 0, 2, 1));
    EXPECT_THAT(DrawForDay(3, threes), ElementsAre(2, 0, 0, 2));
    EXPECT_THAT(DrawForDay(13, std::array{6, 6, 7, 8}), ElementsAre(5, 3, 0, 3));
}

TEST_F(DailyChallengesTest, TheDayTurnsAtLocalMidnightAndNeverGoesNegative) {
    const auto dayAt = &DailyChallengesController::DayNumberAt;
    // Day 1 begins at midnight on 17 March 2022. Earlier times are held at 0, silently on the 15th
    // but with an error on the 14th.
    EXPECT_EQ(dayAt(local_days(2022y / March / 17) - 1s), 0);
    EXPECT_EQ(dayAt(local_days(2022y / March / 17)), 1);
    EXPECT_EQ(dayAt(local_days(2022y / March / 15) + 12h), 0);
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(dayAt(local_days(2022y / March / 14)), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("before Daily Challenges release date")));
}

TEST_F(DailyChallengesTest, ADateHasItsOwnRacesWhichStandPastMidnight) {
    // Destroying the controller forces a new draw. The clock must be set before Today() is called
    // again, since the new controller takes its day from it.
    const auto racesAfterRestartOn = [](sys_seconds p_time) {
        engine::DestroyNow(Today().GetObject());
        engine::WallClock::Simulate(p_time);
        std::vector<std::string> races;
        for (const WeeklyChallengeRaceInfo& race : Today().RaceInfos()) {
            races.push_back(race.GetBaseRaceId());
        }
        return races;
    };
    const sys_days day = 2026y / March / 1;
    const std::vector<std::string> morning = racesAfterRestartOn(day + 6h);
    EXPECT_EQ(racesAfterRestartOn(day + 24h - 1s), morning);
    // Passes midnight with the controller alive: the season must stay that of the day on which it
    // was drawn.
    StepSeconds(2.0f);
    // With 17 March 2022 as day 1, 1 March 2026 is 1445 days later and so day 1446.
    EXPECT_EQ(Today().SeasonId(), "day_1446");
    EXPECT_THAT(Today().RaceInfos().front().RaceId, testing::StartsWith("day1446_Free_"));
    EXPECT_THAT(Today().RaceInfos().back().RaceId, testing::StartsWith("day1446_Premium_"));
    // Compares position by position, so each of the next day's races must differ from the one in
    // its place, not just the list as a whole.
    EXPECT_THAT(racesAfterRestartOn(day + 24h), testing::Pointwise(testing::Ne(), morning));
}

TEST_F(DailyChallengesTest, ThePrizeFollowsTheCalendarThenTheRotation) {
    DailyChallengesSkins skins;
    const local_days ordinary = local_days(2026y / March / 1);
    EXPECT_EQ(skins.GetSkinOfTheDay(13, ordinary), "NOT FOUND");
    EXPECT_EQ(skins.GetSkinOfTheDayID(13, ordinary), "");

    // A skin with a day and a month wins on that date whatever the day number. The same number 13
    // then gives "3" in 2022 and "0" in 2026, so the rotation depends on the date too.
    skins.SkinsInfo = {{"festive", false, 25, 12}, {"retired", false}, {"0"}, {"1"}, {"2"}, {"3"}, {"4"}};
    EXPECT_EQ(skins.GetSkinOfTheDay(13, local_days(2026y / December / 25)), "festive");
    EXPECT_EQ(skins.GetSkinOfTheDay(13, local_days(2022y / November / 1)), "3");
    EXPECT_EQ(skins.GetSkinOfTheDay(13, ordinary), "0");
}

TEST_F(DailyChallengesTest, AnEmptyPoolIsAContentError) {
    WritePools("[]");
    // The error has to come on loading, before a draw could look for an entry in an empty list.
    EXPECT_THROW(engine::Assets::Load<ChallengePool>("challenges/DC_Race_1"), engine::ContentError);
}

TEST_F(DailyChallengesTest, AChallengeWrittenOutWithTheSwitchedUpgradesLoadsAsAPoolsEntry) {
    OpenMainMenu();
    ChallengeOverrideContent draft;
    draft.Name = "draft";
    draft.BaseRaceId = "atacama_01";
    draft.NumberOfLaps = 2;
    // Only the second switch is on, and it stands for the gearbox that is expected below.
    UpgradeManager::Instance()->SelectDebugUpgrades({false, true});
    draft.ReadUpgrades(*UpgradeManager::Instance());
    // JSON is valid inside a YAML flow list, so the written draft can be put between the brackets
    // as it is.
    WriteContent("data/drafts.yaml", fmt::format("type: ChallengePool\nraces: [{}]", draft.GetJson(false)));

    const ChallengeOverrideContent loaded = engine::Assets::Load<ChallengePool>("drafts")->Races.at(0);
    EXPECT_THAT(loaded.Upgrades, ElementsAre("upgrade_gearbox"));
    EXPECT_EQ(loaded.GetJson(true), draft.GetJson(true));
}

TEST_F(DailyChallengesTest, TheFirstUnfinishedRaceIsOfferedAndAChoiceIsKept) {
    // Only first places count as won, hence "1/4" despite the third place. Race 2 is the first
    // without a result.
    OpenWithPlaces({1, 0, 3, 0});
    EXPECT_EQ(Focus(), "race_2");
    EXPECT_TRUE(Shows("1/4"));
    // Two steps down reach race 4, the first Return chooses it, the second goes on to the cars and
    // Escape comes back. The stored index counts from zero, so it is 3.
    Press("Down Down Return Return Escape");
    EXPECT_EQ(Focus(), "next_button") << "back from the cars, the focus is on the button that led there";
    Press("Up");
    EXPECT_EQ(Focus(), "race_4");
    EXPECT_EQ(StaticData::ChallengeRaceIndex, 3);
}

TEST_F(DailyChallengesTest, AClickAfterManyShowingsReadsTheRecordAsItIsNow) {
    OpenWithPlaces({});
    for (int showing = 0; showing < 3; ++showing) {
        Press("Escape Return");
    }
    // Replaces the records behind the open screen. A view that held on to the old ones would not
    // show the 17.
    Profile().ExtraData.ChallengeRaces.clear();
    Record(2)->BestPosition = 17;
    Drive("click race_3");
    EXPECT_EQ(Find("details/record/fact/row/place/number").Get<engine::Text>()->GetText(), "17");
}

TEST_F(DailyChallengesTest, BackAndNextInOneMomentLeadToOneScreen) {
    OpenWithPlaces({});
    Press("Return");
    // Escape goes straight into the input feed with a single step, so Return follows before the
    // way back can finish.
    engine::InputFeed::SetKey(engine::Key::Escape, true);
    Step();
    Press("Return");
    // Two booleans that differ mean that exactly one of the two screens is showing.
    EXPECT_NE(Shows("World tour"), Find("menus/cars").IsActiveSelf());
}

TEST_F(DailyChallengesTest, ThreeWinsBringOneReminder) {
    OpenWithPlaces({1, 1, 2, 1});
    EXPECT_EQ(UIStateManager::GetTopActiveState(), "CALL_TO_ACTION_POP_UP");
    // The first Escape closes the reminder and the second leaves the challenges, so that they can
    // be opened afresh.
    Press("Escape Escape");
    Drive("click \"Challenges\"\nwait 1.5");
    EXPECT_EQ(UIStateManager::GetTopActiveState(), "WEEKLY_CHALLENGES");
}

TEST_F(DailyChallengesTest, FourWinsAwardThePaintAndShowItOnce) {
    OpenWithPlaces({1, 1, 1, 1});
    EXPECT_TRUE(Profile().HasCarSkinUnlocked(Today().CurrentPrizeSkin()));
    EXPECT_TRUE(Shows("This paint is yours"));
    Drive("key Escape\nwait 2");
    // With the prize closed, the challenges must be on top again and not a second showing of it.
    EXPECT_EQ(UIStateManager::GetTopActiveState(), "WEEKLY_CHALLENGES");
}

TEST_F(DailyChallengesTest, ADayWithoutAPrizeStoresNoSkin) {
    // A list without skins offers no prize, so four wins must leave both stores of unlocked skins
    // empty.
    WriteContent("data/challenges/DailyChallengesSkins.yaml", "type: DailyChallengesSkins");
    OpenWithPlaces({1, 1, 1, 1});
    EXPECT_THAT(Profile().GetUserProfile()->UnlockedCarSkins, testing::IsEmpty());
    EXPECT_THAT(Profile().ExtraData.UnlockedCarSkins, testing::IsEmpty());
}

TEST_F(DailyChallengesTest, AChallengeReplacesTheRacesLapsRivalsFuelAndUpgrades) {
    WritePools(R"([{name: duel, base_race_id: atacama_01, number_of_laps: 7, fuel_depletion_rate: 0.25,
                    upgrades: [upgrade_turbo], rivals: [{amount: 2, speed_factor: 0.8, acceleration: 7}]}])");
    OpenWithPlaces({});
    // Chooses the race, goes on to the cars and starts with the car in view.
    Press("Return Return Return");
    Drive("until race grid");
    const GxApplication& race = *GxApplication::Instance();
    const RaceData& data = *engine::FindInScenes<RaceDataManager>()->Data();
    EXPECT_EQ(data.NumberOfLaps, 7);
    // The single rivals entry has an amount of 2 and so becomes two opponents.
    EXPECT_EQ(data.EnemyInfos.size(), 2u);
    EXPECT_EQ(race.Configuration()->FuelDepletionRate, 0.25f);
    EXPECT_THAT(race.Upgrades()->ActiveUpgrades(), ElementsAre("upgrade_turbo"));
}

}  // namespace
}  // namespace velmora
