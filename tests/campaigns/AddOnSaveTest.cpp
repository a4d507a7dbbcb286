#include "campaigns/addons/DLCCampaignSaveData.h"
#include "support/ProfileTest.h"

namespace velmora {
namespace {

using AddOnSaveTest = ProfileTest;

TEST_F(AddOnSaveTest, PodiumOpensTheNextRaceAndAnyFinishKeepsOneOpen) {
    LoadProfile();
    LumbraeSaveData& season = *Profile().LumbraeSaveData;
    season.SetRaceData("lumbrae_01", 4, 0, false, 90.0);
    EXPECT_FALSE(season.IsRaceUnlocked("lumbrae_02"));
    season.SetRaceData("lumbrae_01", 3, 0, false, 90.0);
    EXPECT_TRUE(season.IsRaceUnlocked("lumbrae_02"));

    season.SetRaceData("lumbrae_05", 20, 0, false, 90.0);
    EXPECT_TRUE(season.IsRaceUnlocked("lumbrae_05"));
    EXPECT_FALSE(season.IsRaceUnlocked("lumbrae_06"));
}

TEST_F(AddOnSaveTest, EachCarPackCupStartsOpenAndALastPlaceCountsAsPlayed) {
    LoadProfile();
    QuellinDLCSaveData& pack = *Profile().QuellinDLCSaveData;
    EXPECT_FALSE(pack.IsRaceUnlocked("ostrel_02"));
    for (const char* first : {"halvane_01", "ostrel_01", "brisca_01"}) {
        EXPECT_TRUE(pack.IsRaceUnlocked(first));
        EXPECT_FALSE(pack.HasPlayedFirstRaceInAllUnlockedCampaigns());
        pack.SetRaceData(first, 20, 0, false, 90.0);
    }
    EXPECT_TRUE(pack.HasPlayedFirstRace("02_ostrel_cup"));
    EXPECT_TRUE(pack.HasPlayedFirstRaceInAllUnlockedCampaigns());
}

TEST_F(AddOnSaveTest, WorseResultWithoutATimeChangesNothing) {
    LumbraeSaveData season;
    season.SetRaceData("lumbrae_01", 1, 8, true, 90.0);
    const auto record = season.SetRaceData("lumbrae_01", 7, 2, false, 0.0);
    EXPECT_EQ(std::tie(record->BestPosition, record->CoinsCollected, record->HasProScore, record->BestTime),
              std::tuple(1, 8, true, 90.0));
}

}  // namespace
}  // namespace velmora
