/*
 * Checks the rules of career progress on a loaded profile, without going through the menus: which
 * races and chapters open, how a chapter's percentage is made up, and when marks are announced and
 * saved. Tests change the shared timelines in place and save results through the profile. For
 * marks, StartRaceWithMarks loads a scene with a fresh controller, which is then fed events, lap
 * changes and the finish in the order of a race.
 */
#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/marks/PradellsMarkController.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "support/ProfileTest.h"

namespace velmora {
namespace {

using namespace PradellsMarks;
using Career = MarvekCareerSaveData;
using testing::ElementsAre;

class CareerTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        LoadProfile();
    }

    static Career& Saved() { return *Profile().MarvekCareerSaveData; }
    static MarvekCareerTimeline& Chapter(std::size_t p_index) {
        // The timeline belongs to the shared references, so a test that edits its events changes
        // what the game's own rules read.
        return *MarvekReferences::Instance()->CarrerTimelines.at(p_index);
    }

    /// The career's first race, with three marks.
    void StartRaceWithMarks() {
        Chapter(0).EventList.front()->PradellsMarkEvents =
            engine::ReadAs<PradellsMarkList>(engine::Node::Parse(R"(
- {type: FinishingPlacePradellsMark, unique_id: podium, rule: exact_or_less, target_value: 3, only_check_at_the_end: true}
- {type: GetFuelPradellsMark, unique_id: fuel, localization_key: fuel, rule: exact_or_more, target_value: 2}
- {type: GetNitrosInLapPradellsMark, unique_id: lap, localization_key: lap, rule: exact_or_more, target_value: 2,
   lap_rule: exact, lap_target: 2})",
                                                                 "marks"));
        StaticData::SetGameModeData(std::make_shared<MarvekCareerGameModeData>());
        // The controller of an earlier race is destroyed at once, before the scene brings a new
        // one, so the two never exist side by side.
        if (PradellsMarkController::Instance()) {
            engine::DestroyNow(*PradellsMarkController::Instance());
        }
        LoadScene("- {name: marks, PradellsMarkController: {}}");
        Step();
    }
};

TEST_F(CareerTest, FifthOpensTheNextChaptersRaceButOnlyFourthTheChapter) {
    const std::string last = Chapter(0).EventList.back()->RaceName;
    const std::string next = Chapter(1).EventList.front()->RaceName;
    EXPECT_TRUE(Career::IsRaceUnlocked(Chapter(0).EventList.front()->RaceName));
    EXPECT_FALSE(Career::IsRaceUnlocked(next));

    // A fifth place in the last race of one chapter opens the first race of the next, yet the
    // season still counts as unfinished until the fourth place below.
    Saved().SetRaceData(last, 5, 100.0, 3);
    EXPECT_TRUE(Career::IsRaceUnlocked(next));
    EXPECT_FALSE(Career::HasFinishedSeason(1));

    const auto record = Saved().SetRaceData(last, 4, 120.0, 1);
    EXPECT_TRUE(Career::HasFinishedSeason(1));
    // The record keeps the best of each value on its own: the second result has the better place,
    // but the time of 100 beats 120 and the 3 coins beat 1.
    EXPECT_EQ(std::tuple(record->BestTime, record->CoinsCollected), std::tuple(100.0, 3));
}

TEST_F(CareerTest, HalfWithoutRacesOrMarksCountsNothing) {
    Chapter(0).EventList.resize(2);
    Chapter(1).EventList.clear();
    Saved().SetRaceData(Chapter(0).EventList.front()->RaceName, 1, 100.0, 0);
    // Races and marks each make up half. One of two races won gives half of 50, which is 25, and
    // the marks add nothing.
    EXPECT_EQ(Career::GetSeasonPercentage(0), 25.0f);
    // With no races left in the chapter the result must be a plain zero and not the outcome of a
    // division by zero.
    EXPECT_EQ(Career::GetSeasonPercentage(1), 0.0f);
}

TEST_F(CareerTest, MarksAreAnnouncedOnceAndSavedAtTheFinish) {
    StartRaceWithMarks();
    // Neither mark is due after the first lap: one fuel of the two needed was taken, and the five
    // nitros were used in lap 1 while the mark asks for lap 2.
    PradellsMarkController::RegisterEvent<GetFuelPradellsMark>();
    PradellsMarkController::RegisterEvent<GetNitrosInLapPradellsMark>(UsesInLapEventData(5, 1));
    PradellsMarkController::OnLapChange();
    EXPECT_TRUE(PradellsMarkController::LocalizationKeysToShow.empty());

    // The second fuel completes the count that was carried over from the first lap, and two nitros
    // in lap 2 meet the other mark. Both are queued, but nothing is saved before the finish.
    PradellsMarkController::RegisterEvent<GetFuelPradellsMark>();
    PradellsMarkController::RegisterEvent<GetNitrosInLapPradellsMark>(UsesInLapEventData(2, 2));
    PradellsMarkController::OnLapChange();
    EXPECT_THAT(PradellsMarkController::LocalizationKeysToShow, ElementsAre("fuel", "lap"));
    EXPECT_FALSE(Persistence().HasAchievedTheMark("fuel"));

    // The value 3 does not earn the podium mark, while the 2 sent in the next race does, so the
    // boundary lies between them. The total therefore stays at two marks here.
    PradellsMarkController::RegisterEvent<FinishingPlacePradellsMark>(FinishingPlaceEventData(3));
    PradellsMarkController::FinishedRace();
    EXPECT_EQ(Career::GetAllPradellsMarks(0), 2);
    EXPECT_FALSE(Persistence().HasAchievedTheMark("podium"));

    // The next race starts with an empty banner queue, and with what was achieved staying so.
    StartRaceWithMarks();
    PradellsMarkController::RegisterEvent<GetFuelPradellsMark>();
    // Fuel reaches its target again, but it was achieved in the race before and is not announced a
    // second time.
    PradellsMarkController::RegisterEvent<GetFuelPradellsMark>();
    EXPECT_TRUE(PradellsMarkController::LocalizationKeysToShow.empty());
    PradellsMarkController::RegisterEvent<FinishingPlacePradellsMark>(FinishingPlaceEventData(2));
    PradellsMarkController::FinishedRace();
    // The two marks from the first race still count, and the podium makes three.
    EXPECT_EQ(Career::GetAllPradellsMarks(0), 3);
}

TEST_F(CareerTest, MarksSleepOutsideTheCareer) {
    // No game mode is set here, so the controller wakes outside the career. Finishing a race must
    // then pass quietly, and there is no upgrade card to find.
    LoadScene("- {name: marks, PradellsMarkController: {}}");
    Step();
    PradellsMarkController::FinishedRace();
    EXPECT_TRUE(PradellsMarkController::NotInMarvekGameMode());
    EXPECT_FALSE(MarvekUpgradeApplier::GetCard(0));
}

}  // namespace
}  // namespace velmora
