/*
 * Brings short races to their end with a chosen number of coins and a known fuel level, then
 * checks the results, the stored record, the achievements and the upgrades. Profile data carries
 * over from one race to the next within a case, which is how a second result is measured against
 * the first and how an owned upgrade reaches a newly loaded car.
 */
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/stats/UpgradeManager.h"
#include "services/social/AchievementDataHolder.h"
#include "services/social/GameServices.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

class ScoringTest : public RaceTest {
protected:
    // Looks up the record of the race that is current in StaticData, so it follows the last race
    // started. The result is dereferenced at once, so that race must already have a record.
    static PlayerRace& Record() {
        return *PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(StaticData::GetRace()->ItemId);
    }

    /// Finishes last, with these coins and 45 % of the tank.
    void Finish(std::string_view p_raceId, int p_coins, float p_seconds) {
        StartRace(p_raceId);
        StepSeconds(p_seconds);
        for (int coin = 0; coin < p_coins; ++coin) {
            Game().RegisterCollectedCoin();
        }
        // The loss of one collision is set to 55 % of this car's tank before the collision is
        // applied, so a single hit is enough whatever the tank's size.
        Configuration().PropCollisionFuelLoss = 0.55f * Player().PropertyManager().GetMaxFuel();
        Player().FuelTank().LosePropCollisionFuel();
        SkipToFinish();
    }

    bool HasAchieved(AchievementType p_type) {
        bool achieved = false;
        GameServices::Instance().LoadAchievements({[&](const std::vector<PlatformAchievement>& p_all) {
            achieved = std::ranges::any_of(p_all, [&](const PlatformAchievement& p_one) {
                return p_one.Id == AchievementDataHolder::GetAchievementId(p_type) && p_one.Completed;
            });
        }});
        // The answer comes through a callback that writes the local flag, so time has to pass
        // before the flag is read.
        StepSeconds(1.0f);
        return achieved;
    }

    static void Own(const std::string& p_upgradeId) {
        auto owned = std::make_shared<PlayerUpgrade>();
        // The owned item has an id of its own and points to the upgrade by its base id:
        // "upgrade_engine_player" refers to "upgrade_engine".
        owned->ItemId = p_upgradeId + "_player";
        owned->BaseGameItemId = p_upgradeId;
        UserProfilePersistence::Instance().AddPlayerUpgradeToUserProfile(owned, true);
    }
};

TEST_F(ScoringTest, AScoreIsPrizePlusCoinsPlusFuelAndOnlyTheBestIsKept) {
    UseRivals(2);
    Finish(kRace, 7, 2.0f);
    // Third place earns three fifths. The multiplication must come first, since 3 / 5 alone is 0
    // in whole numbers; a prize of 100 gives 60.
    const int prize = StaticData::GetRace()->TokenPrize * 3 / 5;
    EXPECT_EQ(Game().EndPlayerPosition, 3);
    EXPECT_EQ(Game().PrizeEarnedByPosition, prize);
    EXPECT_EQ(Game().RemainingFuel, 5);
    // The 12 is 7 coins plus 5 for fuel.
    EXPECT_EQ(Game().PointsDiff, prize + 12);
    EXPECT_TRUE(Game().HasNewScoreRecord);

    Finish(kRace, 4, 1.0f);
    // Now 4 coins plus 5 for fuel make 9, which is 3 below the record. The time record is judged
    // separately, so the shorter run improves it while the score stays.
    EXPECT_EQ(Game().PointsDiff, -3);
    EXPECT_FALSE(Game().HasNewScoreRecord);
    EXPECT_TRUE(Game().HasNewTimeRecord);
    EXPECT_EQ(Record().Score(), prize + 12);
    EXPECT_NEAR(Record().BestTime, 1.0, 0.05);
}

TEST_F(ScoringTest, FuelDoesNotScoreInBonusSpecialAndEventRaces) {
    for (const char* race : {"death_valley", "porto_alegre_01", "ev_chinese_new_year"}) {
        Finish(race, 2, 0.1f);
        EXPECT_EQ(Game().RemainingFuel, 0) << race;
        EXPECT_EQ(Record().Score(), 2) << race;
    }
}

// With no rivals, finishing last is also finishing first, so the second half counts as a win.
TEST_F(ScoringTest, NotASingleScratchNeedsAWin) {
    UseRivals(0);
    StartRace();
    Game().RetryOrQuitGame();
    Game().NotifyResultsShown();
    EXPECT_FALSE(HasAchieved(AchievementType::NotASingleScratch)) << "position 0 is not a finish";

    Finish(kRace, 0, 0.1f);
    Game().NotifyResultsShown();
    EXPECT_TRUE(HasAchieved(AchievementType::NotASingleScratch));
}

TEST_F(ScoringTest, OwnedUpgradesAddUpAndAreNotOfferedAgain) {
    LoadRace();
    const float plainSpeed = Player().MaxSpeedKPH();
    Own("upgrade_gearbox");
    Own("upgrade_engine");
    // The upgrades are added after the first load, so the race is loaded again for a car that
    // includes them.
    LoadRace();

    float bonus = 0.0f;
    for (const char* id : {"upgrade_gearbox", "upgrade_engine"}) {
        for (const auto& effect : GameItemContainer::Instance().GetGameItem<Upgrade>(id)->UpgradeNumbers) {
            bonus += effect.Type == UpgradeType::MaxSpeed ? static_cast<float>(effect.Value) : 0.0f;
        }
    }
    // Keeps the next check from passing merely because neither upgrade affects top speed.
    EXPECT_GT(bonus, 0.0f);
    EXPECT_FLOAT_EQ(Player().MaxSpeedKPH(), plainSpeed + bonus);

    // The gearbox is owned and the wings only cause a warning, so nitro moves to the front. Four
    // candidates remain, of which three are offered.
    const auto offer = UpgradeManager::Instance()->GetUpgrades(
        {"upgrade_gearbox", "upgrade_wings", "upgrade_nitro", "upgrade_turbo", "upgrade_ecu", "upgrade_exhaust"});
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(offer.front()->ItemId, "upgrade_nitro");
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("upgrade_wings")));
}

}  // namespace
}  // namespace velmora
