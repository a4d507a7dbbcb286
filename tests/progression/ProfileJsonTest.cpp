/*
 * Pins down the stored form of a player's profile, character by character, and how reading copes
 * with text that is old, newer, mistyped or damaged. Profiles are built or parsed, written back
 * and compared as text, so the order of the keys matters as much as their values. ProfileJson
 * reads local saves and adjusts some best times, whereas UserProfile::Serialize and Deserialize
 * must give back the same bytes. The user id lives in the preferences, outside the profile, and
 * the first write creates it if needed.
 */
#include "progression/storage/ProfileJson.h"

#include <climits>
#include <cmath>

#include "campaigns/addons/DLCCampaignSaveData.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "engine/platform/Preferences.h"
#include "progression/storage/SaveJson.h"
#include "progression/storage/SaveZipper.h"
#include "progression/storage/UserProfilePersistenceManager.h"
#include "support/ProfileTest.h"

namespace velmora {
namespace {

using ProfileJsonTest = ProfileTest;
using testing::HasSubstr;

// Takes the number as text because its spelling matters: 750.0 and 750 are read differently, and
// 1e999 has no finite double.
std::shared_ptr<UserProfile> ReadWithBestTime(const std::string& p_number) {
    return ProfileJson::ReadProfile(R"({"Races":[{"BestTime":)" + p_number + "}]}");
}

TEST_F(ProfileJsonTest, StoredTextHasTheFixedKeysInTheirOrder) {
    // Set before the write, so that the expected text can hold a known id and not a random one. It
    // appears twice, under the first key and the last.
    engine::Preferences::SetString("unique_user", "me");
    UserProfile profile;
    // Cutting the list to one keeps the first default race, lumbrae_01_harbour_lights, and keeps
    // the expected text short.
    profile.LumbraeSaveData->RaceDataList.resize(1);
    profile.QuellinDLCSaveData->RaceDataList.clear();
    profile.QuellinDLCSaveData->LastPlayedRaceId = "q";
    profile.MarvekCareerSaveData->RaceDataList.clear();
    MarvekChampionshipSaveData& championship = *profile.MarvekChampionshipSaveData;
    // Cars are stored as numbers, here 5, so renumbering the enum would change the cars in
    // existing saves.
    championship.UnlockedCars = {MarvekCarModelsEnum::f1_g3mcl};
    championship.TriggerSaves = {{"t", true, false}};
    // The car is given by name, F1_G1TOL2, and stored as CarName 1. In the text the pilots form an
    // object keyed by name, not a list.
    championship.Pilots.push_back({"Zed", {std::make_shared<MarvekPilot>("Zed", "team", "F1_G1TOL2", "red", 2)}});
    // Gives Zed 9 points, which show up both in TotalScore and under r in ScoreByRace.
    championship.SetRacerData("Zed", "r", 0);
    profile.MarvekPradellsMarkSaveDataList = {{"m", true}};
    profile.Cities = {RecordOf<PlayerCity>("y")};
    profile.Races = {Result("r", 2, 24)};
    // Score is worked out, not set: 24 tokens and 3 coins give the 27 in the text.
    profile.Races[0]->CoinsCollected = 3;
    profile.Races[0]->BestTime = 95.25;
    profile.Cups = {RecordOf<PlayerCup>("c")};
    profile.Upgrades = {RecordOf<PlayerUpgrade>("u")};
    profile.Cars = {RecordOf<PlayerCarModel>("a")};

    // The whole text is compared, so a new, renamed or moved field fails here. Unset strings
    // differ by field: LastPlayedRaceId is null, while LastChosenCar is an empty string.
    EXPECT_EQ(
        ProfileJson::Write(profile),
        R"({"UniqueUserID":"me","LumbraeSaveData":{"RaceDataList":[{"Score":0,"TimesRaced":0,"BestPosition":99,)"
        R"("BestTime":0.0,"HasProScore":false,"TokensCollected":0,"CoinsCollected":0,"FuelRemaining":0,)"
        R"("ItemId":"lumbrae_01_harbour_lights","ItemName":"","BaseGameItemId":""}],"LastPlayedRaceId":null},)"
        R"("QuellinDLCSaveData":{"RaceDataList":[],"LastPlayedRaceId":"q"},)"
        R"("MarvekCareerSaveData":{"RaceDataList":[],"IsLastChapterRacePlayed":[false,false,false,false,false],)"
        R"("AlreadySeenTheSplash":[false,false,false,false,false,false],"HasSeenMarvekCredits":false,)"
        R"("HasVictoryThemeUnlocked":false,"IsVictoryThemeEnabled":false},)"
        R"("MarvekChampionshipSaveData":{"IsEasyUnlocked":true,"IsMediumUnlocked":false,"IsHardUnlocked":false,)"
        R"("HasPlayed":false,"RaceDataList":[],"Pilots":{"Zed":{"PilotData":{"Name":"Zed","Team":"team","CarName":1,)"
        R"("HelmetColor":"red","CarNumberIndex":2,"ColorIndex":-1,"InFirstPerson":false},"TotalScore":9.0,)"
        R"("ScoreByRace":{"r":9.0}}},"marvekChampionshipPlayerData":{"PilotData":{"Name":null,"Team":null,"CarName":0,)"
        R"("HelmetColor":null,"CarNumberIndex":1,"ColorIndex":-1,"InFirstPerson":false},"TotalScore":0.0,)"
        R"("ScoreByRace":{}},"UnlockedCars":[5],"TriggerSaves":[{"Id":"t","HasUnlocked":true,"HasSeenUnlock":false}],)"
        R"("RandomWeatherIndexes":[],"CurrentChampionshipDifficulty":0},)"
        R"("MarvekPradellsMarkSaveDataList":[{"MarkUniqueId":"m","Completed":true}],"UserProfileVersion":0,)"
        R"("RevisionNumber":0,"LastSyncRevisionNumber":0,"NumberOfTokens":0,"TotalRaceCount":0,)"
        R"("TelemetryData":{"SessionStartedTicks":0,"SessionStoppedTicks":0,"SessionRunning":false,)"
        R"("SessionRaceCount":0},"Tutorial":0,)"
        R"("Cities":[{"IsBonusAndSeenPopup":false,"ItemId":"y_player","ItemName":"y_player","BaseGameItemId":"y"}],)"
        R"("Races":[{"Score":27,"TimesRaced":0,"BestPosition":2,"BestTime":95.25,"HasProScore":false,)"
        R"("TokensCollected":24,"CoinsCollected":3,"FuelRemaining":0,"ItemId":"r_player","ItemName":"r_player",)"
        R"("BaseGameItemId":"r"}],)"
        R"("Cups":[{"TimesRaced":0,"ItemId":"c_player","ItemName":"c_player","BaseGameItemId":"c"}],)"
        R"("Upgrades":[{"ItemId":"u_player","ItemName":"u_player","BaseGameItemId":"u"}],)"
        R"("Cars":[{"ItemId":"a_player","ItemName":"a_player","BaseGameItemId":"a"}],)"
        R"("CongratsFinished":[],"CongratsCompleted":[],"CongratsPending":[],"CongratsGolden":[],)"
        R"("FavoriteSpeedUnit":3,"InputType":0,"LastChosenCar":"","SelectedLanguage":"en","SystemLanguageSet":false,)"
        R"("LastUnlockedCup":"01_california","LastPlayedCup":"01_california","IsLoggedToFacebook":false,)"
        R"("FacebookAutoLogin":false,"ShownCreditsBeforeGameOver":false,"HasSeenUnlockAnimation":false,)"
        R"("HasPendingUpgrade":false,"HasPlayedTutorial":false,"HasFinishedFirstRace":false,)"
        R"("HasSeenFirstPersonTutorial":false,"HasSeenFirstPopupMarvek":false,"MusicOn":true,"SFXOn":true,)"
        R"("SpeechOn":true,"PushNotificationOn":true,"ClassicTuneOn":false,"PixelCameraOn":false,)"
        R"("ClassicTuneUnlockable":{"Unlocked":false,"SeenUnlock":false},)"
        R"("FinalCarUnlockable":{"Unlocked":false,"SeenUnlock":false},)"
        R"("PixelCameraUnlockable":{"Unlocked":false,"SeenUnlock":false},"ShouldDoSocialLogin":true,)"
        R"("UnlockedCarSkins":[],"internalUniqueUserID":"me"})");
}

TEST_F(ProfileJsonTest, ExtraDataHasTheFixedKeysInTheirOrder) {
    ExtraUserData extra;
    extra.ChallengeRaces.push_back(std::make_shared<PlayerChallengeRace>());
    // A fresh challenge race starts with BestPosition 0, unlike the 99 of the add-on race above.
    EXPECT_EQ(ProfileJson::Write(extra),
              R"({"LastDailyChallengeNumber":-999,"ChallengeRaces":[{"Score":0,"SeasonId":"","RaceId":"",)"
              R"("TimesRaced":0,"BestPosition":0,"BestTime":0.0,"HasProScore":false,"TokensCollected":0,)"
              R"("CoinsCollected":0,"FuelRemaining":0,"ItemId":"","ItemName":"","BaseGameItemId":""}],)"
              R"("ChallengeUnlocksSeem":[],"UnlockedCarSkins":[],"LoggedToAnalyticsFirstOpenTheGame":false})");
}

TEST_F(ProfileJsonTest, FieldsOfANewerVersionAreKeptAfterTheKnownOnesThroughAWrite) {
    // Where a newer version may add a member, and what it holds there.
    const std::string profile =
        R"({"UserProfileVersion":9,"Top":{"deep":[1,2.5,"x",null]},"ClassicTuneUnlockable":{"U":1},)"
        R"("TelemetryData":{"T":2},"Races":[{"ItemId":"r_player","BaseGameItemId":"r","R":[3]}],)"
        R"("Cups":[{"BaseGameItemId":"c","C":4}],"LumbraeSaveData":{"L":5,"RaceDataList":[)"
        R"({"ItemId":"lumbrae_01_harbour_lights","LR":6}]},"QuellinDLCSaveData":{"Q":7},)"
        R"("MarvekCareerSaveData":{"K":8},"MarvekChampionshipSaveData":{"M":9,)"
        R"("marvekChampionshipPlayerData":{"P":10,"PilotData":{"Name":"me","PD":11}},)"
        R"("TriggerSaves":[{"Id":"t","TS":12}]},"MarvekPradellsMarkSaveDataList":[{"MarkUniqueId":"m","MK":13}],)"
        R"("Gone":NaN})";
    const std::shared_ptr<UserProfile> read = ProfileJson::ReadProfile(profile);
    ASSERT_TRUE(read);
    // A save copies the profile before it writes it, and the cloud slot holds the same text.
    const std::string written = UserProfile::Serialize(*read->Copy());
    // Most fragments begin with the last known member and end with the closing brace, which proves
    // that the unknown one comes after all known ones. L, for example, stands before RaceDataList
    // in the input but after LastPlayedRaceId in the output. The first fragment closes the whole
    // profile.
    for (const std::string_view field :
         {R"(","Top":{"deep":[1,2.5,"x",null]}})", R"("SeenUnlock":false,"U":1})", R"("SessionRaceCount":0,"T":2})",
          R"("BaseGameItemId":"r","R":[3]})", R"("BaseGameItemId":"c","C":4})", R"("LastPlayedRaceId":null,"L":5})",
          R"("BaseGameItemId":"","LR":6})", R"("LastPlayedRaceId":null,"Q":7})",
          R"("IsVictoryThemeEnabled":false,"K":8})", R"("CurrentChampionshipDifficulty":0,"M":9})",
          R"("InFirstPerson":false,"PD":11})", R"("ScoreByRace":{},"P":10})", R"("HasSeenUnlock":false,"TS":12})",
          R"("Completed":false,"MK":13})", R"("UserProfileVersion":9,)"}) {
        EXPECT_THAT(written, HasSubstr(field));
    }
    EXPECT_THAT(written, testing::Not(HasSubstr("Gone"))) << "JSON can't hold it, and no version writes it";
    // A second round trip must change nothing, so kept fields neither move nor pile up from save
    // to save.
    EXPECT_EQ(UserProfile::Serialize(*UserProfile::Deserialize(written)), written);

    const std::optional<ExtraUserData> extra =
        ProfileJson::ReadExtraData(R"({"E":{"a":1},"ChallengeRaces":[{"RaceId":"d","CR":2}]})");
    ASSERT_TRUE(extra);
    // The extra data keeps unknown members by the same rule, both inside a record and at the top
    // level.
    EXPECT_THAT(ProfileJson::Write(*extra), HasSubstr(R"("BaseGameItemId":"","CR":2}])"));
    EXPECT_THAT(ProfileJson::Write(*extra), HasSubstr(R"("LoggedToAnalyticsFirstOpenTheGame":false,"E":{"a":1}})"));
}

TEST_F(ProfileJsonTest, TextsAndNumbersHaveTheirFixedForms) {
    // The sample mixes short escapes, control characters, a plain slash and characters outside
    // ASCII. The flag lies beyond U+FFFF and is therefore written as the surrogate pair D83C DFC1.
    // Hex digits are upper case, and 7F is escaped although it is ASCII.
    const std::string text = "\"\\u/\b\t\n\f\r\x1f\x7f é🏁";
    const std::string written = R"("\"\\u/\b\t\n\f\r\u001F\u007F \u00E9\uD83C\uDFC1")";
    EXPECT_EQ(SaveJson::Write(text), written);
    EXPECT_EQ(SaveJson::Parse(written).value(), text);
    // Printable ASCII is written as it is, from the space to the tilde.
    EXPECT_EQ(SaveJson::Write(" Az09~/"), R"(" Az09~/")");
    // Keys go through the same escaping as values.
    EXPECT_EQ(SaveJson::Write({{"~\x7f", "\\"}}), R"({"~\u007F":"\\"})");
    // Whole doubles keep a .0 so that they stay recognisable as doubles. The exponent form starts
    // at 0.00001 on the small side and is in use at 1.5e15 on the large one, while 1e14 is still
    // written out. 0.1f shows the digits it has after widening to double. JSON has no infinity or
    // NaN, so both become 0.0.
    EXPECT_EQ(SaveJson::Write({5.0, 0.1, -41.2, 0.0001, 0.00001, 1e14, 1.5e15, 0.1f, INFINITY, NAN}),
              "[5.0,0.1,-41.2,0.0001,1E-05,100000000000000.0,1.5E+15,0.10000000149011612,0.0,0.0]");
}

TEST_F(ProfileJsonTest, FirstWriteMakesTheUserIdOnce) {
    const std::string text = ProfileJson::Write(UserProfile());
    const std::string id = engine::Preferences::GetString("unique_user");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_THAT(text, HasSubstr(id));
    // A second, unrelated profile reports the same id, because it comes from the preferences and
    // is not made anew for each object.
    EXPECT_EQ(UserProfile().UniqueUserID(), id);
}

TEST_F(ProfileJsonTest, BestTimesAreNormalisedInLocalSavesOnly) {
    // Only the spelling 750.0 is divided by ten; 500.0 and the integer 750 stay as they are.
    // 0.012345 is cut to four decimals, and numbers too large for a double become 0.
    const std::vector<std::pair<std::string, double>> cases{{"750.0", 75.0}, {"500.0", 500.0},     {"750", 750.0},
                                                            {"0.05", 0.05},  {"0.012345", 0.0123}, {"1e999", 0.0},
                                                            {"-1E+999", 0.0}};
    for (const auto& [stored, read] : cases) {
        EXPECT_EQ(ReadWithBestTime(stored)->Races.at(0)->BestTime, read) << stored;
    }

    UserProfile profile;
    profile.Races = {Result("r", 1)};
    // Like the 750.0 above, this is a large time with a decimal part, so an adjustment on this
    // path would show up in the bytes.
    profile.Races[0]->BestTime = 750.5;
    // This lies far above 2^53, where doubles are 128 apart, so the final 1 survives only if the
    // ticks stay an integer all the way.
    profile.TelemetryData.SessionStartedTicks = 638'000'000'000'000'001;
    const std::string bytes = UserProfile::Serialize(profile);
    EXPECT_EQ(UserProfile::Serialize(*UserProfile::Deserialize(bytes)), bytes);
}

TEST_F(ProfileJsonTest, MissingNullAndUnknownMembersKeepTheirDefaults) {
    // Each member is wrong in its own way: unknown, null where a list, object or string belongs,
    // or a number that names no speed unit. Only MusicOn is valid, and it must still be read.
    const auto profile = ProfileJson::ReadProfile(
        R"({"Novel":[1],"Cups":null,"Races":[null,{"Score":7}],"LumbraeSaveData":null,"FinalCarUnlockable":null,)"
        R"("LastPlayedCup":null,"FavoriteSpeedUnit":77,"MusicOn":false})");
    ASSERT_TRUE(profile);
    EXPECT_FALSE(profile->MusicOn);
    // The null entry is dropped, so the one race left is the second.
    ASSERT_EQ(profile->Races.size(), 1u);
    // The stored 7 is ignored, since the score follows from tokens and coins, and this race has
    // neither.
    EXPECT_EQ(profile->Races[0]->Score(), 0);
    EXPECT_FALSE(profile->LumbraeSaveData->RaceDataList.empty());
    EXPECT_EQ(profile->LastPlayedCup, "01_california");
    EXPECT_EQ(profile->FavoriteSpeedUnit, SpeedConverterUtils::SpeedUnit::MilesPerHour);
}

TEST_F(ProfileJsonTest, TextThatIsNoProfileGivesNone) {
    // A null for a boolean rejects the whole profile, although a null list or string merely keeps
    // its default. The last text opens 100,000 arrays, so the parser has to refuse deep nesting
    // before it exhausts the stack.
    for (const std::string& text : {std::string(), std::string("null"), std::string("[]"), std::string("{\"a\\"),
                                    std::string(R"({"MusicOn":null})"), std::string(100'000, '[')}) {
        EXPECT_FALSE(ProfileJson::ReadProfile(text)) << text.substr(0, 40);
    }
}

TEST_F(ProfileJsonTest, AMistypedFieldKeepsItsDefaultAndTheRestOfTheProfileIsKept) {
    UserProfile stored;
    // The values differ from those of a fresh profile, so a field that fell back to its default
    // can be told from one that was read.
    stored.Races = {Result("r", 1, 30)};
    stored.NumberOfTokens = 120;
    stored.LastChosenCar = "fury";
    stored.MusicOn = false;
    std::string text = ProfileJson::Write(stored);
    for (const auto& [good, mistyped] : {std::pair{R"("NumberOfTokens":120)", R"("NumberOfTokens":"120")"},
                                         std::pair{R"("LastChosenCar":"fury")", R"("LastChosenCar":7)"},
                                         std::pair{R"("MusicOn":false)", R"("MusicOn":"off")"},
                                         std::pair{R"("BestPosition":1)", R"("BestPosition":"first")"}}) {
        // The search depends on the writer putting no space after the colon. Stopping here also
        // keeps replace from being called with npos.
        ASSERT_NE(text.find(good), std::string::npos) << good;
        text.replace(text.find(good), std::string_view(good).size(), mistyped);
    }

    const auto profile = ProfileJson::ReadProfile(text);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->NumberOfTokens, UserProfile().NumberOfTokens);
    EXPECT_EQ(profile->LastChosenCar, UserProfile().LastChosenCar);
    EXPECT_TRUE(profile->MusicOn);
    ASSERT_EQ(profile->Races.size(), 1u);
    // One bad field must not cost the rest of its record: the id and the 30 tokens survive, and
    // BestPosition alone falls back.
    EXPECT_EQ(profile->Races[0]->BaseGameItemId, "r");
    EXPECT_EQ(profile->Races[0]->TokensCollected, 30);
    EXPECT_EQ(profile->Races[0]->BestPosition, PlayerRace().BestPosition);
    const std::vector<std::string> warnings = TakeWarnings();
    // Each dropped value has to be named in a warning, otherwise the loss would go unnoticed.
    for (const char* key : {"NumberOfTokens", "LastChosenCar", "MusicOn", "BestPosition"}) {
        EXPECT_THAT(warnings, testing::Contains(HasSubstr(key)));
    }
}

TEST_F(ProfileJsonTest, HugeStoredIntegersOverflowNothing) {
    // The revision number does not fit even 64 bits, the coins exceed 32 bits, and the tokens are
    // already at the int limit, so adding any coins would overflow.
    const auto profile = ProfileJson::ReadProfile(
        R"({"RevisionNumber":99999999999999999999,"Races":[{"TokensCollected":2147483647,"CoinsCollected":5000000000}]})");
    EXPECT_EQ(profile->Races.at(0)->Score(), INT_MAX);
    // Raising a number that is already at the limit leaves it there; wrapping round would make the
    // newest save look like the oldest.
    EXPECT_EQ(UserProfilePersistenceManager::IncreaseRevisionNumber(*profile)->RevisionNumber, INT_MAX);
    EXPECT_EQ(UserProfile::Merge(*profile, *profile)->RevisionNumber, INT_MAX);
}

TEST_F(ProfileJsonTest, ShortAddOnListsArePadded) {
    // Lists that are too short are filled up to their full length, and the entries they do have
    // keep their place: [true] becomes true and four times false.
    const auto profile = ProfileJson::ReadProfile(
        R"({"MarvekCareerSaveData":{"RaceDataList":[],"IsLastChapterRacePlayed":[true],"AlreadySeenTheSplash":[]},)"
        R"("MarvekChampionshipSaveData":{"TriggerSaves":[]},"QuellinDLCSaveData":{"RaceDataList":[]}})");
    // Supplies the full lengths, so the test need not repeat how many races or triggers there are.
    const UserProfile fresh;
    EXPECT_THAT(profile->MarvekCareerSaveData->IsLastChapterRacePlayed,
                testing::ElementsAre(true, false, false, false, false));
    EXPECT_EQ(profile->MarvekCareerSaveData->AlreadySeenTheSplash.size(), 6u);
    EXPECT_EQ(profile->MarvekCareerSaveData->RaceDataList.size(), fresh.MarvekCareerSaveData->RaceDataList.size());
    EXPECT_EQ(profile->MarvekChampionshipSaveData->TriggerSaves.size(),
              fresh.MarvekChampionshipSaveData->TriggerSaves.size());
    EXPECT_EQ(profile->QuellinDLCSaveData->RaceDataList.size(), fresh.QuellinDLCSaveData->RaceDataList.size());
}

TEST_F(ProfileJsonTest, ChampionshipRecordsOutOfRangeArePaddedOrDroppedKeepingWhatWasWon) {
    const auto read = [](std::string_view p_difficulty) {
        return ProfileJson::ReadProfile(
                   fmt::format(
                       R"({{"MarvekChampionshipSaveData":{{"IsMediumUnlocked":true,"UnlockedCars":[0,6],)"
                       R"("TriggerSaves":[{{"Id":"f1_g1tol1","HasUnlocked":true,"HasSeenUnlock":true}}],)"
                       R"("RaceDataList":[{{"ItemId":"a","BestPosition":3}},{{"ItemId":"b"}},{{"ItemId":"c"}}],)"
                       R"("Pilots":{{"R":{{}}}},"RandomWeatherIndexes":[250,-3],"CurrentChampionshipDifficulty":{}}}}})",
                       p_difficulty))
            ->MarvekChampionshipSaveData;
    };
    const auto running = read("1");
    // 250 is lowered to 99, -3 is raised to 0, and a third draw of 0 is added because there are
    // three races.
    EXPECT_THAT(running->RandomWeatherIndexes, testing::ElementsAre(99, 0, 0)) << "one draw for each race, in range";
    EXPECT_EQ(running->RaceDataList.size(), 3u);

    // With 7 as the difficulty the running season goes, races and pilots alike, but what the
    // player has won stays: the unlocked level, cars and triggers.
    const auto unknown = read("7");
    EXPECT_TRUE(unknown->RaceDataList.empty()) << "a season of no difficulty is dropped";
    EXPECT_TRUE(unknown->Pilots.empty());
    EXPECT_TRUE(unknown->IsMediumUnlocked);
    // The stored numbers 0 and 6 stand for these two cars.
    EXPECT_THAT(unknown->UnlockedCars,
                testing::ElementsAre(MarvekCarModelsEnum::f1_g1tol1, MarvekCarModelsEnum::f1_g1mcl));
    EXPECT_TRUE(unknown->TriggerSaves.front().HasUnlocked);
}

TEST_F(ProfileJsonTest, ZippedSaveUnzipsUnlessItIsDamaged) {
    const std::string text = ProfileJson::Write(UserProfile());
    const std::string packed = SaveZipper::Zip(text);
    // H4sI is how the first three bytes of a gzip stream, 1F 8B 08, look in base64.
    EXPECT_THAT(packed, testing::StartsWith("H4sI"));
    // Quotes around the packed text are accepted, as when it was stored as a JSON string.
    EXPECT_EQ(SaveZipper::Unzip('"' + packed + '"'), text);
    // 100 characters are still whole base64 groups of four, so the damage has to be noticed in the
    // compressed data itself.
    EXPECT_FALSE(SaveZipper::Unzip(packed.substr(0, 100)));
    EXPECT_FALSE(SaveZipper::Unzip("not base64!"));
}

}  // namespace
}  // namespace velmora
