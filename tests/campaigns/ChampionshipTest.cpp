/*
 * Exercises the championship mode by working directly on its save data: drawing a field of pilots
 * and races, recording results, merging two saves, firing unlock triggers and choosing a race's
 * weather. SetUp loads a profile and installs the championship game mode before each test, and
 * Saved() then reaches the current save that most tests change and read back. A test that needs
 * opponents and scores calls StartSeason first, while the others fill in just the parts they
 * check.
 */
#include <set>

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "progression/StaticData.h"
#include "road/spline/SplineEnemies.h"
#include "support/ProfileTest.h"

namespace velmora {
namespace {

using enum MarvekCarModelsEnum;
using Save = MarvekChampionshipSaveData;
using testing::ElementsAre;

class ChampionshipTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        LoadProfile();
        StaticData::SetGameModeData(std::make_shared<MarvekChampionshipGameModeData>());
    }

    // Dereferences without a null check, so a current save must exist. It returns a reference, so
    // changes made through it reach what the static Save queries read.
    static Save& Saved() { return *Save::Current(); }
    static MarvekChampionshipPilotDataList& PilotList() {
        return *MarvekReferences::Instance()->ChampionshipPilotDataList;
    }

    // The difficulty has to be stored before the races are created, because
    // CreateRacesDifficultyBased takes no argument. The player is built first so that he can be
    // handed to the draw of opponents, which must not repeat his name or his seat.
    static void StartSeason() {
        const MarvekCarModelTeam team = PilotList().EasyModelTeams.front();
        const auto player =
            std::make_shared<MarvekPilot>("You", team.PilotTeam, CarIdOf(team.TeamCarModel), "sunflower", 1);
        Saved().CurrentChampionshipDifficulty = ChampionshipDifficulty::Easy;
        Saved().CreateRacesDifficultyBased();
        Saved().CreateChampionshipPilots(PilotList().GetRandomMarvekPilots(*player));
        Saved().SetMarvekChampionshipPlayerData(player);
    }
};

TEST_F(ChampionshipTest, FieldIsATeamMateAndNineTeamsOfTwo) {
    StartSeason();
    std::set<std::string> names;
    std::set<std::string> helmets{"sunflower"};
    std::set<std::pair<std::string, int>> seats;
    for (const Save::Racer& racer : Saved().GetRacersData()) {
        names.insert(racer.PilotData->Name);
        helmets.insert(racer.PilotData->HelmetColor);
        seats.emplace(racer.PilotData->Team, racer.PilotData->CarNumberIndex);
    }
    // One team mate and nine teams of two give 1 + 9 * 2 = 19 opponents, and the player makes 20.
    // A set drops duplicates, so 20 distinct names and 20 distinct team and car number pairs show
    // that nobody shares either.
    EXPECT_EQ(Saved().Pilots.size(), 19u);
    EXPECT_EQ(std::tuple(names.size(), helmets.size(), seats.size()), std::tuple(20u, 20u, 20u));
    EXPECT_EQ(Saved().RandomWeatherIndexes.size(), 6u);

    engine::Object& groups = engine::Object::Create("groups");
    Saved().OverrideWithRandomMarvekPilots(groups);
    // Index 18 is the last of the 19 opponents, so the last enemy must carry the last saved
    // pilot's key. at() throws if fewer enemies were created.
    EXPECT_EQ(groups.GetAll<SplineEnemies>().at(18)->ChampionshipMarvekPilot, Saved().Pilots.back().first);
}

TEST_F(ChampionshipTest, DrawReplacesEveryHomeRaceButTheFirstByTheSpare) {
    MarvekChampionshipTracksHolder holder;
    // Three of the four races are drawn and one is left as the spare. All four count as home races
    // here, so the first drawn stays and the other two both become the spare: x, s, s in whatever
    // order the draw falls. That keeps the expectations below independent of chance.
    holder.RacesAmount = 3;
    for (const char* name : {"a_interlagos", "b_jacarepagua", "c_interlagos", "d_interlagos"}) {
        holder.Races.emplace_back(std::make_shared<RaceTimelineEvent>())->RaceName = name;
    }
    const auto races = holder.GetRandomizedRaces();
    ASSERT_EQ(races.size(), 3u);
    EXPECT_NE(races[0], races[1]);
    EXPECT_EQ(races[1], races[2]);
}

TEST_F(ChampionshipTest, AnyResultOpensTheNextRace) {
    Saved().CreateRaces({"a", "b", "c", "d"});
    // Both 20 and 0 count as a result, so a stored 0 must not be read as "not raced yet". With "a"
    // and "b" done, "c" opens, while "d" stays locked because "c" has no result.
    Saved().SetRaceData("a", 20);
    Saved().SetRaceData("b", 0);
    EXPECT_TRUE(Save::HasPlayedThisRace("a") && Save::HasPlayedThisRace("b") && Save::IsRaceUnlocked("c"));
    EXPECT_FALSE(Save::HasPlayedThisRace("c") || Save::IsRaceUnlocked("d"));
}

TEST_F(ChampionshipTest, ScoringARaceAgainReplacesItsPointsAndTiesGoToTheRival) {
    StartSeason();
    Saved().SetRacerData("You", "a", 0);
    Saved().SetRacerData("You", "a", 1);
    Saved().SetRacerData("You", "b", 25);
    Saved().SetRacerData("You", "c", -1);
    // Positions count from zero. The second result in "a" replaces the first and is worth 6, while
    // 25 and -1 lie outside the scoring places and add nothing, so the total is 6.
    EXPECT_EQ(Saved().marvekChampionshipPlayerData.TotalScore, 6.0f);
    EXPECT_EQ(Saved().EndChampionshipPlayerPosition(), 0);

    // A second place in "b" brings this rival to 6 points as well. The tie ranks him ahead, which
    // moves the player from position 0 to 1.
    Saved().SetRacerData(Saved().Pilots.back().first, "b", 1);
    EXPECT_EQ(Saved().EndChampionshipPlayerPosition(), 1);
}

TEST_F(ChampionshipTest, MergeKeepsTheLocalSeasonAndWhatEitherSideOpened) {
    Save local;
    local.UnlockedCars = {f1_g1arr, f1_g1ben};
    local.CreateRaces({"mine"});
    Save remote;
    remote.UnlockedCars = {f1_g1ben, f1_g1fer, f1_g1lig};
    remote.CreateRaces({"theirs"});
    remote.IsMediumUnlocked = remote.TriggerSaves.at(1).HasUnlocked = true;

    const Save merged(local, remote);

    // The remote cars come first in their own order, then the local ones still lacking: f1_g1ben
    // is on both sides and appears once, and f1_g1arr is appended.
    EXPECT_THAT(merged.UnlockedCars, ElementsAre(f1_g1ben, f1_g1fer, f1_g1lig, f1_g1arr));
    EXPECT_TRUE(merged.IsMediumUnlocked && merged.TriggerSaves.at(1).HasUnlocked);
    // Flags are combined so that either side can set them, but one that neither side set must stay
    // false.
    EXPECT_FALSE(merged.IsHardUnlocked || merged.TriggerSaves.at(0).HasUnlocked);
    EXPECT_EQ(merged.RaceDataList.at(0)->ItemId, "mine");
}

TEST_F(ChampionshipTest, EachTriggerOfACarMarksItsOwnRecordAndAddsOnlyMissingCars) {
    using Manager = MarvekUnlockTriggersManager;
    Manager manager;
    manager.Triggers = {
        {f1_g1tol1, Manager::Rule::FinishEasyChampionship, 2, Manager::PositionRule::ExactOrLess, {f1_g1arr}},
        {f1_g1tol1, Manager::Rule::FinishEasyChampionship, 0, Manager::PositionRule::Exact, {f1_g1arr, f1_g1ben}},
        {f1_g1tol1, Manager::Rule::FinishChapterOne, 0, Manager::PositionRule::None, {f1_g1fer}}};
    // Emptied so that the checks below see only what the triggers add, whatever the loaded profile
    // held.
    Saved().UnlockedCars.clear();

    // Position 3 fails both the "2 or less" and the "exactly 0" rule, and the next call meets the
    // position but with a car that has no trigger. Position 2 then fires the first trigger alone.
    // Position 0 satisfies both championship rules, yet adds just f1_g1ben because f1_g1arr is
    // already owned. The chapter rule never fires from these calls, so f1_g1fer stays out.
    manager.VerifyChampionshipTriggers(ChampionshipDifficulty::Easy, f1_g1tol1, 3);
    manager.VerifyChampionshipTriggers(ChampionshipDifficulty::Easy, f1_g1lig, 0);
    EXPECT_TRUE(Saved().UnlockedCars.empty());
    manager.VerifyChampionshipTriggers(ChampionshipDifficulty::Easy, f1_g1tol1, 2);
    EXPECT_FALSE(Saved().TriggerSaves.at(1).HasUnlocked);
    manager.VerifyChampionshipTriggers(ChampionshipDifficulty::Easy, f1_g1tol1, 0);

    EXPECT_TRUE(Saved().TriggerSaves.at(1).HasUnlocked);
    EXPECT_THAT(Saved().UnlockedCars, ElementsAre(f1_g1arr, f1_g1ben));
    const auto teams = PilotList().GetOrderedMarvekCarModelTeam();
    EXPECT_EQ(std::tuple(teams.at(0).TeamCarModel, teams.at(1).TeamCarModel, teams.at(2).TeamCarModel),
              std::tuple(f1_g1arr, f1_g1ben, f1_g1tol1));
}

TEST_F(ChampionshipTest, RaceGetsItsSlotsWeatherAndThenTheAuthoredOneBack) {
    const std::shared_ptr<Race> race = GameItemContainer::Instance().GetRacesList().front();
    race->AuthoredAnimation = "harbour/sunny.anim";
    // Differs from both the authored and the drawn path, so each check below proves that the value
    // was really written.
    race->Animation = "previewed";
    StaticData::SetRace(race);
    // The chances add up in order: dry covers 0 to 59 and wet 60 to 99. A stored 60 is therefore
    // the first value that gives wet, which pins the boundary.
    Saved().RandomWeatherIndexes = {60};
    MarvekChampionshipGameModeData::Instance()->CurrentChampionshipEventIndex = 0;

    // Both objects start inactive so that the background component can be added before the weather
    // object is switched on, which is what triggers the draw. Finding them needs IncludeInactive
    // for the same reason.
    LoadScene(R"(
- {name: background, active: false}
- name: weather
  active: false
  MarvekChampionshipWeatherRandomizer:
    weather_database: {tracks: [[{weather_animation: dry, chance: 60}, {weather_animation: wet, chance: 40}]]})");
    engine::FindObject("background", engine::Search::IncludeInactive)->Add<SplineBackground>();
    const auto weather = engine::FindObject("weather", engine::Search::IncludeInactive);
    weather->SetActive(true);
    EXPECT_EQ(race->Animation, "harbour/wet.anim");

    // Switching the object off restores the authored path, not the "previewed" value that was
    // there before the draw.
    weather->SetActive(false);
    EXPECT_EQ(race->Animation, "harbour/sunny.anim");
}

}  // namespace
}  // namespace velmora
