/*
 * Checks the unlock and record rules of the two add-on campaigns directly on their save data, with
 * no screen open. Results go in through SetRaceData as race id, finishing place, coins, pro score
 * and time in seconds, and the unlock and played queries or the returned record are then read
 * back.
 */
#include "campaigns/addons/DLCCampaignSaveData.h"
#include "support/ProfileTest.h"

namespace velmora {
namespace {

using AddOnSaveTest = ProfileTest;

TEST_F(AddOnSaveTest, PodiumOpensTheNextRaceAndAnyFinishKeepsOneOpen) {
    LoadProfile();
    LumbraeSaveData& season = *Profile().LumbraeSaveData;
    season.SetRaceData("lumbrae_01_harbour_lights", 4, 0, false, 90.0);
    EXPECT_FALSE(season.IsRaceUnlocked("lumbrae_02_old_town"));
    // Third is the lowest place that opens the next race: 4 left it shut, 3 opens it.
    season.SetRaceData("lumbrae_01_harbour_lights", 3, 0, false, 90.0);
    EXPECT_TRUE(season.IsRaceUnlocked("lumbrae_02_old_town"));

    // Race 4 was never on the podium, so race 5 is open here only through its own finish.
    season.SetRaceData("lumbrae_05_cliff_road", 20, 0, false, 90.0);
    EXPECT_TRUE(season.IsRaceUnlocked("lumbrae_05_cliff_road"));
    EXPECT_FALSE(season.IsRaceUnlocked("lumbrae_06_los_camineros"));
}

TEST_F(AddOnSaveTest, EachCarPackCupStartsOpenAndALastPlaceCountsAsPlayed) {
    LoadProfile();
    QuellinDLCSaveData& pack = *Profile().QuellinDLCSaveData;
    EXPECT_FALSE(pack.IsRaceUnlocked("ostrel_02_dust_devil"));
    for (const char* first : {"halvane_01_fjord_gate", "ostrel_01_red_mesa", "brisca_01_windmill_bay"}) {
        EXPECT_TRUE(pack.IsRaceUnlocked(first));
        EXPECT_FALSE(pack.HasPlayedFirstRaceInAllUnlockedCampaigns());
        pack.SetRaceData(first, 20, 0, false, 90.0);
    }
    EXPECT_TRUE(pack.HasPlayedFirstRace("02_ostrel_cup"));
    EXPECT_TRUE(pack.HasPlayedFirstRaceInAllUnlockedCampaigns());
}

TEST_F(AddOnSaveTest, WorseResultWithoutATimeChangesNothing) {
    LumbraeSaveData season;
    season.SetRaceData("lumbrae_01_harbour_lights", 1, 8, true, 90.0);
    // A time of 0.0 means none was set, so it must not replace 90.0 although it is smaller.
    const auto record = season.SetRaceData("lumbrae_01_harbour_lights", 7, 2, false, 0.0);
    EXPECT_EQ(std::tie(record->BestPosition, record->CoinsCollected, record->HasProScore, record->BestTime),
              std::tuple(1, 8, true, 90.0));
}

}  // namespace
}  // namespace velmora
