#include <nlohmann/json.hpp>
#include "campaigns/addons/DLCCampaignSaveData.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"

#include "support/ProfileTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class ProfileMergeTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        m_local = std::make_shared<UserProfile>();
        m_remote = std::make_shared<UserProfile>();
    }

    std::shared_ptr<UserProfile> Merged() { return UserProfile::Merge(*m_local, *m_remote); }

    std::shared_ptr<UserProfile> m_local;
    std::shared_ptr<UserProfile> m_remote;
};

TEST_F(ProfileMergeTest, BetterScoreWinsAndTakesTheOthersBests) {
    m_local->Races = {Result("a", 3, 20), Result("b", 0)};
    m_local->Races[0]->BestTime = 0.005;
    m_local->Races[0]->FuelRemaining = 4;
    m_remote->Races = {Result("c", 1), Result("a", 2, 10), Result("b", 6)};
    PlayerRace& loser = *m_remote->Races[1];
    loser.BestTime = 41.2;
    loser.CoinsCollected = 5;
    loser.TimesRaced = 7;
    loser.HasProScore = true;

    const PlayerRaces races = Merged()->Races;

    ASSERT_THAT(IdsOf(races), ElementsAre("c", "a", "b"));
    const PlayerRace& merged = *races[1];
    EXPECT_EQ(std::tie(merged.TokensCollected, merged.FuelRemaining, merged.CoinsCollected), std::tuple(20, 4, 5));
    EXPECT_EQ(std::tie(merged.BestPosition, merged.BestTime, merged.TimesRaced, merged.HasProScore),
              std::tuple(2, 41.2, 7, true));
    EXPECT_EQ(races[2]->BestPosition, 6);
}

TEST_F(ProfileMergeTest, CitiesAndCupsKeepTheLocalFlagAndCountInTheRemoteOrder) {
    m_local->Cities = {RecordOf<PlayerCity>("a"), RecordOf<PlayerCity>("b")};
    m_local->Cities[0]->IsBonusAndSeenPopup = true;
    m_remote->Cities = {RecordOf<PlayerCity>("c"), RecordOf<PlayerCity>("a")};
    m_local->Cups = {RecordOf<PlayerCup>("cup")};
    m_local->Cups[0]->TimesRaced = 4;
    m_remote->Cups = {RecordOf<PlayerCup>("cup")};

    const auto merged = Merged();

    ASSERT_THAT(IdsOf(merged->Cities), ElementsAre("c", "a", "b"));
    EXPECT_TRUE(merged->Cities[1]->IsBonusAndSeenPopup);
    EXPECT_EQ(merged->Cups.at(0)->TimesRaced, 4);
}

TEST_F(ProfileMergeTest, SettingsAreLocalAndProgressIsShared) {
    m_local->RevisionNumber = 3;
    m_remote->RevisionNumber = 8;
    m_local->MusicOn = m_remote->SFXOn = false;
    m_local->SystemLanguageSet = true;
    m_local->SelectedLanguage = "de";
    m_local->Tutorial = static_cast<TutorialSteps>(3);
    m_remote->Tutorial = TutorialSteps::FirstGoldCity;
    m_local->CongratsPending = {"a", "b"};
    m_remote->CongratsPending = {"c"};
    m_remote->HasPlayedTutorial = m_remote->FinalCarUnlockable.Unlocked = true;
    m_remote->UnlockedCarSkins = {"fury_c2"};
    Persistence().ExtraData.UnlockedCarSkins = {"haze_c3"};

    const auto merged = Merged();

    EXPECT_EQ(merged->RevisionNumber, 9);
    EXPECT_EQ(std::tie(merged->MusicOn, merged->SFXOn, merged->SelectedLanguage), std::tuple(false, true, "de"));
    EXPECT_EQ(merged->Tutorial, TutorialSteps::FirstGoldCity);
    EXPECT_THAT(merged->CongratsPending, ElementsAre("c"));
    EXPECT_TRUE(merged->HasPlayedTutorial && merged->FinalCarUnlockable.Unlocked);
    EXPECT_THAT(merged->UnlockedCarSkins, ElementsAre("fury_c2", "haze_c3"));
}

TEST_F(ProfileMergeTest, AddOnProgressOfBothSidesIsKept) {
    m_local->QuellinDLCSaveData->SetRaceData("ostrel_01_red_mesa", 2, 3, false, 90.0);
    m_remote->QuellinDLCSaveData->SetRaceData("halvane_01_fjord_gate", 1, 3, true, 80.0);
    m_remote->LumbraeSaveData->LastPlayedRaceId = "lumbrae_02_old_town";
    m_remote->MarvekCareerSaveData->SetRaceData("chapter1_monaco", 4, 100.0, 0);
    m_local->MarvekPradellsMarkSaveDataList = {{"a", false}};
    m_remote->MarvekPradellsMarkSaveDataList = {{"b", false}, {"a", true}};

    const auto merged = Merged();

    EXPECT_EQ(merged->QuellinDLCSaveData->GetRaceData("ostrel_01_red_mesa")->BestPosition, 2);
    EXPECT_EQ(merged->QuellinDLCSaveData->GetRaceData("halvane_01_fjord_gate")->BestPosition, 1);
    EXPECT_EQ(merged->LumbraeSaveData->LastPlayedRaceId, "lumbrae_02_old_town");
    EXPECT_EQ(merged->MarvekCareerSaveData->GetRaceData("chapter1_monaco")->BestPosition, 4);
    EXPECT_THAT(merged->MarvekPradellsMarkSaveDataList,
                ElementsAre(testing::FieldsAre("a", true, testing::_), testing::FieldsAre("b", false, testing::_)));
}

TEST_F(ProfileMergeTest, TheWinningCopysUnknownFieldsGoOnAndTheOthersFillTheGaps) {
    const auto fields = [](const char* p_json) { return UnknownFields(nlohmann::ordered_json::parse(p_json)); };
    m_local->Unknown = fields(R"({"shared":"local","localOnly":1})");
    m_remote->Unknown = fields(R"({"shared":"remote","remoteOnly":2})");
    m_local->Races = {Result("a", 3, 20)};
    m_remote->Races = {Result("a", 1, 40)};
    m_local->Races[0]->Unknown = fields(R"({"race":"local","slower":1})");
    m_remote->Races[0]->Unknown = fields(R"({"race":"remote"})");
    m_remote->MarvekCareerSaveData->Unknown = fields(R"({"career":3})");
    m_remote->PixelCameraUnlockable.Unknown = fields(R"({"pixel":4})");

    const std::shared_ptr<UserProfile> merged = Merged();

    EXPECT_EQ(*merged->Unknown.Get(),
              nlohmann::ordered_json::parse(R"({"shared":"local","localOnly":1,"remoteOnly":2})"));
    ASSERT_EQ(merged->Races.size(), 1U);
    EXPECT_EQ(*merged->Races[0]->Unknown.Get(), nlohmann::ordered_json::parse(R"({"race":"remote","slower":1})"))
        << "the better result's record wins";
    EXPECT_EQ(*merged->MarvekCareerSaveData->Unknown.Get(), nlohmann::ordered_json::parse(R"({"career":3})"));
    EXPECT_EQ(*merged->PixelCameraUnlockable.Unknown.Get(), nlohmann::ordered_json::parse(R"({"pixel":4})"));
}

}  // namespace
}  // namespace velmora
