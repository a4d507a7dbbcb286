/*
 * Checks what a ranking row displays for the different screens that use it. SetUp loads one row
 * whose child objects carry the names given in its binding, each test fills the row through one of
 * its initialisers, and Shown reads the resulting text back by child name. Several tests fill the
 * same row twice, so a later call must also overwrite what an earlier one left.
 */
#include "campaigns/driver/rankings/MarvekRacerModelBinding.h"
#include "campaigns/driver/rankings/MarvekTeamImageController.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "support/MenuTest.h"

namespace velmora {
namespace {

class RankingRowTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The binding's values are the names of the children below it, so "place" is where the
        // position appears. The "each" entry expands into five text objects, one for each listed
        // name.
        LoadScene(R"(
- name: row
  Canvas: {}
  MarvekRacerModelBinding: {position: place, name: driver, team: team, score: points, time: time, team_logo: badge,
                            player_bar: highlight}
  children:
    - {each: [place, driver, team, points, time], name: $item, Text: {}}
    - {name: badge, Image: {}}
    - {name: highlight}
)");
    }

    static MarvekRacerModelBinding& Row() { return *Find("row").Get<MarvekRacerModelBinding>(); }
    static std::string Shown(std::string_view p_text) { return Find(p_text).Get<engine::Text>()->GetText(); }
};

TEST_F(RankingRowTest, TimesShowMinutesSecondsAndHundredthsOrDashes) {
    // Zero and negative times count as no time. 75.5 seconds is 1 minute, 15 seconds and 50
    // hundredths; 3675.5 is an hour more and shows the same, because whole hours are dropped.
    const std::vector<std::pair<float, std::string>> cases{
        {0.0f, "--' --'' --"}, {-3.0f, "--' --'' --"}, {75.5f, "01' 15'' 50"}, {3675.5f, "01' 15'' 50"}};
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(MarvekRacerModelBinding::DecomposeTime(seconds), shown) << seconds;
    }
}

TEST_F(RankingRowTest, StandingsRowsSignWhatARaceAddsAndHideTakenNames) {
    // The last two arguments act separately: the first of them shows the highlight bar, the second
    // puts a plus sign before the points, even for 0. The placeholder name must be swapped for a
    // real one.
    Row().InitializePilotItemTrackSelection(4, "DUPLICATE_ERROR_2", "team_belcor", 0, false, true);
    EXPECT_EQ(Shown("driver"), "Orin Vaskel");
    EXPECT_EQ(Shown("points"), "+0");
    EXPECT_EQ(Shown("place"), "4");
    EXPECT_FALSE(Find("highlight").IsActiveSelf());

    Row().InitializePilotItemTrackSelection(1, "A. Brindlow", "team_belcor", 0, true, false);
    EXPECT_EQ(Shown("points"), "0");
    EXPECT_TRUE(Find("highlight").IsActiveSelf());

    Row().InitializePilotItemEndRace(2, "A. Brindlow", "team_belcor", 0, 75.5f);
    EXPECT_EQ(Shown("points"), "0") << "only points won carry a sign after a race";
    EXPECT_EQ(Shown("time"), "01' 15'' 50");
}

TEST_F(RankingRowTest, OnlyThePlayersCareerRowHasATime) {
    // The same 80 seconds are passed both times, so only the final flag decides whether they show.
    // A rival's time is left empty rather than dashed.
    Row().InitializePilotItemEndCareerRace(5, "Rival", "team_eskil", 80.0f, false);
    EXPECT_EQ(Shown("time"), "");
    Row().InitializePilotItemEndCareerRace(5, "Player", "team_eskil", 80.0f, true);
    EXPECT_EQ(Shown("time"), "01' 20'' 00");
}

TEST_F(RankingRowTest, ATeamWithoutABadgeGetsTheFallbackAndAnError) {
    Row().ClearScoreValues();
    EXPECT_EQ(Shown("driver"), "--");
    EXPECT_FALSE(Find("badge").IsActiveSelf());

    // Clearing hid the badge, so setting a team must show it again even when its image is missing
    // and the fallback is used.
    Row().SetTeamImage("team_nowhere");
    EXPECT_TRUE(Find("badge").IsActiveSelf());
    EXPECT_EQ(Find("badge").Get<engine::Image>()->GetTexture(),
              MarvekTeamImageController::GetMarvekTeamSprite("f1_team_error"));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("PradellShields/team_nowhere file not found!")));
}

}  // namespace
}  // namespace velmora
