#include <climits>
#include <nlohmann/json.hpp>

#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "progression/rules/PlayerItemValidator.h"
#include "progression/storage/FilesFromDiskProvider.h"
#include "progression/storage/ProfileJson.h"
#include "progression/storage/SaveJson.h"
#include "progression/storage/SaveStatus.h"
#include "progression/storage/UserProfilePersistenceManager.h"
#include "services/social/DesktopGameServices.h"
#include "support/ProfileTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Longer than any chain that isn't stalled.
constexpr int kStepsToSettle = 40;

class SaveChainTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Restart("device");
    }

    void TearDown() override {
        engine::InjectWriteFault(nullptr);
        ProfileTest::TearDown();
    }

    /// As a new process would: nothing is remembered but the files.
    void Restart(const std::string& p_device, const std::string& p_cloud = "cloud") {
        engine::PlatformSettings settings = engine::Platform::Settings();
        settings.dataFolder = TempFolder() / p_device;
        settings.cloudFolder = TempFolder() / p_cloud;
        engine::Platform::Configure(settings);
        engine::Preferences::Forget();
        m_manager = std::make_unique<UserProfilePersistenceManager>();
    }

    static UserProfile ProfileWith(const std::vector<std::string>& p_wonRaces) {
        UserProfile profile;
        for (const std::string& raceId : p_wonRaces) {
            profile.Races.push_back(Result(raceId, 1, 10));
        }
        return profile;
    }

    void Save(const UserProfile& p_profile) {
        m_manager->SaveProfile(p_profile, nullptr);
        Step(kStepsToSettle);
    }

    std::shared_ptr<UserProfile> Load() {
        std::shared_ptr<UserProfile> loaded;
        m_manager->LoadProfile([&](const auto& p_profile) { loaded = p_profile; });
        Step(kStepsToSettle);
        return loaded;
    }

    std::vector<std::string> LocalRaces() { return IdsOf(m_manager->LoadLocalProfile()->Races); }

    std::vector<std::string> CloudRaces(std::string_view p_slot = GooglePlayPersistenceProvider::SAVE_FILENAME) {
        GooglePlayPersistenceProvider cloud(p_slot);
        std::shared_ptr<UserProfile> loaded;
        cloud.Load([&](const auto& p_profile) { loaded = p_profile; });
        Step(kStepsToSettle);
        return loaded ? IdsOf(loaded->Races) : std::vector<std::string>{"unreadable"};
    }

    static void Overwrite(const std::filesystem::path& p_path, std::string_view p_text) {
        ASSERT_TRUE(engine::WriteFileAtomically(p_path, p_text));
    }

    static std::string SetAsideCopyOf(const std::filesystem::path& p_path) {
        return engine::ReadFile(p_path.string() + ".damaged-1").value_or("none");
    }

    static std::filesystem::path PreferencesPath() { return engine::Platform::DataFolder() / "preferences.json"; }
    static std::filesystem::path SlotPath() { return engine::Platform::CloudFolder() / "velmora_cloud_save"; }
    static std::filesystem::path ExtraDataPath() { return FilesFromDiskProvider::GetCorrectPath("extrauserdata.json"); }

    std::unique_ptr<UserProfilePersistenceManager> m_manager;
};

TEST_F(SaveChainTest, SignedOutSaveRaisesTheRevisionAndStaysLocal) {
    EXPECT_THAT(Load()->Races, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(PreferencesPath()));

    Save(ProfileWith({"a"}));
    Restart("device");

    EXPECT_EQ(Load()->RevisionNumber, 1);
    EXPECT_THAT(LocalRaces(), ElementsAre("a"));
    EXPECT_FALSE(std::filesystem::exists(SlotPath()));
}

TEST_F(SaveChainTest, TwoDevicesKeepEverythingThatTheOtherWon) {
    SignIn();
    UserProfile desk = ProfileWith({"a"});
    desk.Cars = {RecordOf<PlayerCarModel>("fury")};
    Save(desk);
    Restart("laptop");
    UserProfile laptop = ProfileWith({"b"});
    laptop.Upgrades = {RecordOf<PlayerUpgrade>("upgrade_turbo")};
    laptop.UnlockedCarSkins = {"fury_c2"};
    Save(laptop);

    for (const char* device : {"device", "laptop"}) {
        Restart(device);
        const auto loaded = Load();
        EXPECT_THAT(IdsOf(loaded->Races), UnorderedElementsAre("a", "b")) << device;
        EXPECT_THAT(IdsOf(loaded->Cars), ElementsAre("fury"));
        EXPECT_THAT(IdsOf(loaded->Upgrades), ElementsAre("upgrade_turbo"));
        EXPECT_THAT(loaded->UnlockedCarSkins, ElementsAre("fury_c2"));
        EXPECT_EQ(loaded->LastSyncRevisionNumber, loaded->RevisionNumber);
        EXPECT_THAT(LocalRaces(), UnorderedElementsAre("a", "b"));
    }
}

TEST_F(SaveChainTest, ACongratulationStillDueIsKeptForTheNextStartAndGoneOnceShown) {
    SignIn();
    UserProfile finished = ProfileWith({"a"});
    finished.CongratsFinished = finished.CongratsPending = {"10_hawaii"};
    Save(finished);

    Restart("device");
    const auto loaded = Load();
    EXPECT_THAT(loaded->CongratsPending, ElementsAre("10_hawaii"));
    Restart("laptop");
    EXPECT_THAT(Load()->CongratsPending, ElementsAre("10_hawaii")) << "nor has any other device shown it";

    loaded->CongratsPending.clear();
    Restart("device");
    Save(*loaded);
    for (const char* device : {"device", "laptop"}) {
        Restart(device);
        EXPECT_THAT(Load()->CongratsPending, IsEmpty()) << device;
    }
}

TEST_F(SaveChainTest, FailureAtAnyStepOfAnyWriteLeavesTheOldOrTheNewProgress) {
    SignIn();
    const auto isOldOrNew = testing::AnyOf(ElementsAre("old"), UnorderedElementsAre("old", "new"));
    int failingStep = 0;
    for (bool failed = true; failed; ++failingStep) {
        // Once as a passing fault, and once as a crash after which nothing more is written.
        for (const bool isCrash : {false, true}) {
            const std::string folder = fmt::format("{}_{}", failingStep, isCrash);
            SCOPED_TRACE(folder);
            Restart(folder, folder + "_cloud");
            Save(ProfileWith({"old"}));

            int step = 0;
            engine::InjectWriteFault([&](engine::WriteStep, const std::filesystem::path&) {
                const int current = step++;
                return isCrash ? current >= failingStep : current == failingStep;
            });
            Save(ProfileWith({"old", "new"}));
            engine::InjectWriteFault(nullptr);
            failed = step > failingStep;

            Restart(folder, folder + "_cloud");
            EXPECT_THAT(LocalRaces(), isOldOrNew);
            EXPECT_THAT(CloudRaces(), isOldOrNew);
        }
    }
    EXPECT_GT(failingStep, 16) << "a signed-in save has four writes of several steps each";
}

TEST_F(SaveChainTest, SlotIsNotWrittenUnlessItWasRead) {
    SignIn();
    Save(ProfileWith({"cloud"}));
    for (const Request request : {Request::Open, Request::Read}) {
        Restart("other");
        Services().InjectFault(request, Fault::Fail);
        EXPECT_TRUE(Load());
        Save(ProfileWith({"local"}));
        Services().InjectFault(request, Fault::None);

        EXPECT_THAT(LocalRaces(), ElementsAre("local"));
        EXPECT_THAT(CloudRaces(), ElementsAre("cloud"));
    }
}

TEST_F(SaveChainTest, OverlappingSavesAreLocalAtOnceAndEachIsAnsweredOnce) {
    SignIn();
    for (const Request stalled : {Request::Open, Request::Read, Request::Commit}) {
        const std::string folder(engine::EnumName(stalled));
        SCOPED_TRACE(folder);
        Restart(folder, folder + "_cloud");
        Services().InjectFault(stalled, Fault::Stall);
        std::vector<std::string> won;
        std::vector<std::string> answered;
        for (const std::string raceId : {"a", "b", "c"}) {
            won.push_back(raceId);
            m_manager->SaveProfile(ProfileWith(won),
                                   [&, raceId](const auto& p_stored) { answered.push_back(p_stored ? raceId : ""); });
            Step(kStepsToSettle);
            EXPECT_EQ(LocalRaces(), won);
        }
        EXPECT_THAT(answered, IsEmpty());

        Services().InjectFault(stalled, Fault::None);
        for (int step = 0; step < kStepsToSettle; ++step) {
            Step();
            ASSERT_EQ(LocalRaces(), won) << "an older profile was stored over a newer one";
        }
        EXPECT_EQ(answered, won);
        EXPECT_EQ(CloudRaces(), won);
    }
}

TEST_F(SaveChainTest, LoadThatASaveOvertakesStillBringsTheSlotsProgress) {
    SignIn();
    Save(ProfileWith({"cloud"}));
    Restart("other");
    Services().InjectFault(Request::Commit, Fault::Stall);
    std::shared_ptr<UserProfile> loaded;
    m_manager->LoadProfile([&](const auto& p_profile) { loaded = p_profile; });
    Step(kStepsToSettle);
    Save(ProfileWith({"local"}));
    Services().InjectFault(Request::Commit, Fault::None);
    Step(kStepsToSettle);

    EXPECT_THAT(IdsOf(loaded->Races), UnorderedElementsAre("cloud", "local"));
}

TEST_F(SaveChainTest, ResetBehindARunningSaveClearsBothStores) {
    SignIn();
    for (const Request stalled : {Request::Read, Request::Commit}) {
        Save(ProfileWith({"a"}));
        Services().InjectFault(stalled, Fault::Stall);
        Save(ProfileWith({"a", "b"}));
        m_manager->ResetData();
        EXPECT_THAT(LocalRaces(), IsEmpty());
        Save(ProfileWith({"after"}));
        Services().InjectFault(stalled, Fault::None);
        Step(kStepsToSettle);

        EXPECT_THAT(LocalRaces(), ElementsAre("after"));
        EXPECT_THAT(CloudRaces(), ElementsAre("after"));
    }
}

TEST_F(SaveChainTest, SlotWithoutANameIsPickedUnlessThePickerIsCancelled) {
    SignIn();
    EXPECT_THAT(CloudRaces(""), ElementsAre("unreadable"));
    GooglePlayPersistenceProvider spare("spare");
    spare.Save(ProfileWith({"picked"}).Copy(), nullptr);
    Step(kStepsToSettle);

    EXPECT_THAT(CloudRaces(""), ElementsAre("picked"));
}

TEST_F(SaveChainTest, ConflictingCopiesAreMergedIntoTheRunningLoadOrSave) {
    struct Resolver : ISavedGameConflictResolver {
        void ChooseMetadata(const SavedGameMetadata& p_kept) override { kept = p_kept.Description; }
        std::string kept;
    } resolver;
    GooglePlayPersistenceProvider cloud;
    const auto conflictWith = [&](const std::string& p_bytes) {
        cloud.OnConflictDetected(resolver, {{"slot", "current"}, ""}, {{"slot", "other"}, p_bytes});
    };
    SignIn();

    cloud.Save(ProfileWith({"a"}).Copy(), nullptr);
    conflictWith(UserProfile::Serialize(ProfileWith({"b"})));
    conflictWith("{torn");
    conflictWith(UserProfile::Serialize(ProfileWith({"c"})));
    Step(kStepsToSettle);
    cloud.Load(nullptr);
    conflictWith(UserProfile::Serialize(ProfileWith({"d"})));
    Step(kStepsToSettle);

    EXPECT_EQ(resolver.kept, "current");
    EXPECT_THAT(CloudRaces(), UnorderedElementsAre("a", "b", "c", "d"));
}

TEST_F(SaveChainTest, UnreadableProfileIsSetAsideAndThePreviousOneIsUsed) {
    Save(ProfileWith({"good"}));
    engine::Preferences::SetString("user_profile", R"({"MusicOn":null,"clue":1})");
    ASSERT_TRUE(engine::Preferences::Save());
    Restart("device");

    EXPECT_THAT(IdsOf(Load()->Races), ElementsAre("good"));
    Save(ProfileWith({"good", "later"}));
    EXPECT_THAT(SetAsideCopyOf(PreferencesPath()), testing::HasSubstr("clue"));
}

TEST_F(SaveChainTest, AMistypedFieldCostsOnlyThatFieldAndNotTheNewerProfile) {
    Save(ProfileWith({"good"}));
    Save(ProfileWith({"good", "later"}));
    std::string text = engine::Preferences::GetString("user_profile");
    const std::string tokens = R"("NumberOfTokens":0)";
    ASSERT_NE(text.find(tokens), std::string::npos);
    text.replace(text.find(tokens), tokens.size(), R"("NumberOfTokens":"lots")");
    engine::Preferences::SetString("user_profile", text);
    ASSERT_TRUE(engine::Preferences::Save());
    Restart("device");

    EXPECT_THAT(IdsOf(Load()->Races), ElementsAre("good", "later"));
    EXPECT_FALSE(std::filesystem::exists(PreferencesPath().string() + ".damaged-1"));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("NumberOfTokens")));
}

TEST_F(SaveChainTest, AValueOfTheWrongShapeCostsOnlyItselfAndThePlayerIsToldOnce) {
    using Json = nlohmann::ordered_json;
    struct Damage {
        std::string name;
        std::function<void(Json&)> edit;
        std::string lost;  // the part of the progress that keeps its default; everything else must be kept
    };
    const std::vector<Damage> damages = {
        {"an object for a list",
         [](Json& p) {
             p["Races"] = Json::object({{"a", 1}});
         },
         "races"},
        {"[] for a record", [](Json& p) { p["MarvekChampionshipSaveData"] = Json::array(); }, "championship"},
        {"a text for a list", [](Json& p) { p["MarvekCareerSaveData"]["RaceDataList"] = "c1"; }, "career"},
        {"NaN", [](Json& p) { p["NumberOfTokens"] = "@NaN"; }, "tokens"},
        {"Infinity", [](Json& p) { p["Races"][0]["TokensCollected"] = "@Infinity"; }, "first race's tokens"},
        {"-Infinity in a list of numbers",
         [](Json& p) { p["MarvekChampionshipSaveData"]["RandomWeatherIndexes"] = "@[1,-Infinity,2]"; }, "weather"},
        {"1e308", [](Json& p) { p["TotalRaceCount"] = "@1e308"; }, ""},
        {"1e999", [](Json& p) { p["NumberOfTokens"] = "@1e999"; }, "tokens"},
        {"a truncated file", nullptr, "the last save"},
        {"all copies bad", nullptr, "everything"},
    };

    UserProfile base = ProfileWith({"a", "b"});
    base.NumberOfTokens = 42;
    base.MarvekChampionshipSaveData->HasPlayed = true;
    base.MarvekChampionshipSaveData->RandomWeatherIndexes = {1, 3, 2};
    base.MarvekCareerSaveData->RaceDataList.at(0)->BestPosition = 2;
    for (const Damage& damage : damages) {
        Restart(damage.name);
        SaveStatus::Reset();
        Save(ProfileWith({"a"}));
        Save(base);
        ASSERT_FALSE(SaveStatus::HasUnreadProgress()) << "a whole save tells nothing";
        Json profile = Json::parse(engine::Preferences::GetString("user_profile"));
        if (damage.edit) {
            damage.edit(profile);
            std::string text = profile.dump();
            for (std::size_t at = text.find("\"@"); at != std::string::npos; at = text.find("\"@")) {
                const std::size_t end = text.find('"', at + 1);
                text = text.substr(0, at) + text.substr(at + 2, end - at - 2) + text.substr(end + 1);
            }
            engine::Preferences::SetString("user_profile", text);
            ASSERT_TRUE(engine::Preferences::Save());
        } else {
            const std::string whole = engine::ReadFile(PreferencesPath()).value();
            Overwrite(PreferencesPath(), whole.substr(0, whole.size() / 2));
            if (damage.lost == "everything") {
                Overwrite(PreferencesPath().string() + ".previous", whole.substr(0, whole.size() / 3));
            }
        }
        Restart(damage.name);

        const std::shared_ptr<UserProfile> loaded = Load();
        const auto kept = [&](std::string_view p_part) { return damage.lost != p_part && damage.lost != "everything"; };
        EXPECT_EQ(IdsOf(loaded->Races).size(), kept("races") ? (kept("the last save") ? 2 : 1) : 0) << damage.name;
        EXPECT_EQ(loaded->NumberOfTokens, kept("tokens") && kept("the last save") ? 42 : 0) << damage.name;
        EXPECT_EQ(loaded->MarvekChampionshipSaveData->HasPlayed, kept("championship") && kept("the last save"))
            << damage.name;
        EXPECT_EQ(loaded->MarvekCareerSaveData->RaceDataList.at(0)->BestPosition,
                  kept("career") && kept("the last save") ? 2 : PlayerRace::kNeverFinished)
            << damage.name;
        if (kept("races") && kept("championship") && kept("the last save")) {
            EXPECT_EQ(loaded->Races.at(0)->TokensCollected, kept("first race's tokens") ? 10 : 0) << damage.name;
            const std::vector<int> weather = kept("weather") ? std::vector{1, 3, 2} : std::vector{1, 0, 2};
            EXPECT_EQ(loaded->MarvekChampionshipSaveData->RandomWeatherIndexes, weather) << damage.name;
        }
        EXPECT_EQ(SaveStatus::HasUnreadProgress(), !damage.lost.empty()) << damage.name;
        SaveStatus::MarkUnreadProgressTold();
        Save(*loaded);
        EXPECT_FALSE(SaveStatus::HasUnreadProgress()) << damage.name << " is told once";
        TakeWarnings();
    }
}

TEST_F(SaveChainTest, ADamagedPreviousCopyOfTheProfileIsKeptAside) {
    Save(ProfileWith({"a"}));
    Save(ProfileWith({"a", "b"}));
    Overwrite(PreferencesPath().string() + ".previous", "{\"user_pro");
    Restart("device");
    Save(*Load());
    EXPECT_EQ(SetAsideCopyOf(PreferencesPath()), "{\"user_pro");
    EXPECT_THAT(LocalRaces(), ElementsAre("a", "b"));
}

TEST_F(SaveChainTest, ACloudFolderOutOfReachIsLoggedAndTheLocalSaveGoesOn) {
    SignIn();
    Overwrite(TempFolder() / "cloud_file", "not a folder");
    Restart("device", "cloud_file");
    Save(ProfileWith({"a"}));
    EXPECT_THAT(LocalRaces(), ElementsAre("a"));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("cloud_file can't be made")));

    Restart("device", "cloud");
    std::filesystem::create_directories(SlotPath());
    Save(ProfileWith({"a", "b"}));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("that can't be read")));
}

TEST_F(SaveChainTest, UnreadableExtraDataIsSetAsideAndThePreviousOneIsUsed) {
    ExtraUserData extra = ExtraUserData::Load();
    extra.LastDailyChallengeNumber = 7;
    ASSERT_TRUE(ExtraUserData::Save(extra));
    extra.LastDailyChallengeNumber = 8;
    ASSERT_TRUE(ExtraUserData::Save(extra));
    Overwrite(ExtraDataPath(), "{torn");

    EXPECT_EQ(ExtraUserData::Load().LastDailyChallengeNumber, 7);
    EXPECT_EQ(SetAsideCopyOf(ExtraDataPath()), "{torn");

    Overwrite(ExtraDataPath(), R"({"LastDailyChallengeNumber":9,"ChallengeRaces":[{"BestTime":Infinity.0}]})");
    EXPECT_EQ(ExtraUserData::Load().ChallengeRaces.at(0)->BestTime, 0.0);
}

TEST_F(SaveChainTest, ANumberThatJsonCantHoldCostsOnlyItselfInThePreferencesAndTheServicesRecord) {
    Save(ProfileWith({"a"}));
    nlohmann::ordered_json preferences = nlohmann::ordered_json::parse(*engine::ReadFile(PreferencesPath()));
    preferences["newer"] = {{"list", {1, 2}}};
    std::string text = preferences.dump();
    text.insert(text.size() - 1, R"(,"broken":NaN,"huge":1E400)");
    Overwrite(PreferencesPath(), text);
    const std::filesystem::path services = TempFolder() / "device" / "game_services.json";
    Overwrite(services, R"({"achievements":["won",7],"scores":{"far":1E400,"near":7,"big":1E300},)"
                        R"("events":{"e":-1E400,"f":"x"}})");
    Restart("device");

    EXPECT_THAT(LocalRaces(), ElementsAre("a"));
    EXPECT_FALSE(engine::Preferences::Has("broken"));
    EXPECT_FALSE(engine::Preferences::Has("huge"));
    engine::Preferences::SetInt("touched", 1);
    ASSERT_TRUE(engine::Preferences::Save());
    EXPECT_EQ(nlohmann::json::parse(*engine::ReadFile(PreferencesPath())).at("newer"),
              nlohmann::json({{"list", {1, 2}}}))
        << "a value that a newer version keeps there stays";
    const DesktopPlayerRecord record = DesktopPlayerRecord::Load();
    EXPECT_THAT(record.Achievements, ElementsAre("won"));
    EXPECT_THAT(record.Scores, UnorderedElementsAre(std::pair<const std::string, int>("near", 7),
                                                    std::pair<const std::string, int>("big", INT_MAX)));
    EXPECT_THAT(record.Events, IsEmpty());
    EXPECT_EQ(SetAsideCopyOf(PreferencesPath()), "none") << "neither file is damaged";
    EXPECT_EQ(SetAsideCopyOf(services), "none");
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("broken")));
}

TEST_F(SaveChainTest, TheSlotAndTheServicesRecordKeepANewerVersionsKeysAfterTheirOwn) {
    using Json = nlohmann::ordered_json;
    SignIn();
    Save(ProfileWith({"a"}));
    Json slot = Json::parse(*engine::ReadFile(SlotPath()));
    const Json asBefore = {
        {"description", slot["description"]}, {"played_seconds", slot["played_seconds"]}, {"data", slot["data"]}};
    EXPECT_EQ(engine::ReadFile(SlotPath()), SaveJson::Write(asBefore)) << "a slot without them is written as ever";
    Json newer = {{"newer_first", 1}};
    newer.update(slot);
    slot = newer;
    slot["newer_last"] = {{"n", Json::array({2})}};
    Overwrite(SlotPath(), slot.dump());
    Save(ProfileWith({"a", "b"}));
    slot = Json::parse(*engine::ReadFile(SlotPath()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : slot.items()) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, ElementsAre("description", "played_seconds", "data", "newer_first", "newer_last"));
    EXPECT_EQ(slot["newer_last"], Json({{"n", Json::array({2})}}));
    EXPECT_THAT(CloudRaces(), ElementsAre("a", "b"));

    const std::filesystem::path services = engine::Platform::DataFolder() / "game_services.json";
    DesktopPlayerRecord record;
    record.Achievements = {"won"};
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(engine::ReadFile(services), R"({"achievements":["won"],"scores":{},"events":{}})");
    Overwrite(services, R"({"newer":[1,{"deep":true}],"achievements":["won"],"scores":{"s":3},"events":{}})");
    record = DesktopPlayerRecord::Load();
    record.Achievements.push_back("more");
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(engine::ReadFile(services),
              R"({"achievements":["won","more"],"scores":{"s":3},"events":{},"newer":[1,{"deep":true}]})");
}

TEST_F(SaveChainTest, TruncatedOrMangledFilesNeverStopALoad) {
    SignIn();
    Save(ProfileWith({"a"}));
    const std::string preferences = engine::ReadFile(PreferencesPath()).value();
    const std::string slot = engine::ReadFile(SlotPath()).value();
    engine::Random random(1);
    const auto damage = [&](std::string p_text, int p_round) {
        const auto place = static_cast<std::size_t>(p_round < 1 ? 0 : random.Range(0, static_cast<int>(p_text.size())));
        if (p_round % 3 == 0) {
            return p_text.substr(0, place);
        }
        p_text[place] = static_cast<char>(random.Next());
        return p_text;
    };

    for (int round = 0; round < 24; ++round) {
        const std::string folder = fmt::format("round_{}", round);
        Restart(folder, folder + "_cloud");
        Overwrite(PreferencesPath(), damage(preferences, round));
        Overwrite(SlotPath(), damage(slot, round));
        ASSERT_TRUE(Load()) << round;
        Save(ProfileWith({"fresh"}));
        EXPECT_THAT(CloudRaces(), testing::Contains("fresh")) << round;
    }
}

TEST_F(SaveChainTest, SavedIdsThatTheContentLacksAreIgnoredButKept) {
    UserProfile old = ProfileWith({"san_francisco_01", "atlantis_01"});
    old.Cups = {RecordOf<PlayerCup>("77_atlantis")};
    old.Cars = {RecordOf<PlayerCarModel>("submarine")};
    old.Upgrades = {RecordOf<PlayerUpgrade>("upgrade_snorkel")};
    old.LastPlayedCup = old.LastUnlockedCup = "77_atlantis";
    old.CongratsPending = {"77_atlantis"};
    old.LastChosenCar = "submarine";
    Save(old);

    LoadProfile();
    EXPECT_EQ(Profile().LastPlayedCup, "01_california");
    EXPECT_EQ(Profile().LastChosenCar, "");
    EXPECT_FALSE(Persistence().ShouldLoadCongratsScene());
    PlayerItemValidator::Validate(false);

    EXPECT_EQ(Profile().NumberOfTokens, 10);
    EXPECT_THAT(IdsOf(PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerCarModel>()), ElementsAre("cruiser"));
    EXPECT_THAT(PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerUpgrade>(), IsEmpty());
    EXPECT_THAT(LocalRaces(), testing::Contains("atlantis_01"));
}

TEST_F(SaveChainTest, RecordsWithMangledIdsLockNothing) {
    UserProfile mangled = ProfileWith({"san_francisco_01"});
    mangled.Races[0]->BaseGameItemId = "atacama_01";
    mangled.Cities = {RecordOf<PlayerCity>("tutorial")};
    Save(mangled);

    LoadProfile();
    PlayerItemValidator::Validate(false);

    EXPECT_THAT(IdsOf(PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerRace>()),
                testing::IsSupersetOf({"tutorial", "san_francisco_01"}));
}

TEST_F(SaveChainTest, SecondRecordOfAnItemIsDroppedOnReading) {
    UserProfile doubled = ProfileWith({"san_francisco_01"});
    doubled.Races.push_back(Result("san_francisco_01", 9));
    Save(doubled);

    LoadProfile();

    ASSERT_THAT(IdsOf(Profile().Races), ElementsAre("san_francisco_01"));
    EXPECT_EQ(Profile().Races[0]->BestPosition, 1);
}

TEST_F(SaveChainTest, CommitBeforeTheFirstLoadWritesNothing) {
    Persistence().CommitProfile();
    Persistence().SaveCurrent();
    Step(kStepsToSettle);

    EXPECT_FALSE(engine::Preferences::Has("user_profile"));
    EXPECT_FALSE(std::filesystem::exists(ExtraDataPath()));
}

TEST_F(SaveChainTest, LaterSignInMergesTheSlotWithUnsavedProgress) {
    SignIn();
    Save(ProfileWith({"atacama_01"}));
    Services().SignOut();
    Restart("other");
    LoadProfile();
    Persistence().AddPlayerRaceToUserProfile(Result("santiago_01", 1), true);
    Persistence().AddPendingCongrats("02_chile");
    Persistence().SetChallengeUnlockAsSeem("day_3");
    Persistence().SetMusic(false);

    SocialManager::Instance().Authenticate();
    StepSeconds(1.5f);

    EXPECT_THAT(IdsOf(PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerRace>()),
                UnorderedElementsAre("atacama_01", "santiago_01"));
    EXPECT_EQ(Persistence().GetPendingCongrats(), "02_chile");
    EXPECT_TRUE(Persistence().HasUserSeemChallengeUnlock("day_3"));
    EXPECT_FALSE(Profile().MusicOn);
}

TEST_F(SaveChainTest, NewChallengeSeasonForgetsResultsButNotSkins) {
    LoadProfile();
    ExtraUserData& extra = Persistence().ExtraData;
    extra.ResetSaveIfNeeded(5);
    extra.ChallengeRaces.push_back(std::make_shared<PlayerChallengeRace>());
    extra.UnlockedCarSkins = {"fury_c2"};

    extra.ResetSaveIfNeeded(4);
    EXPECT_EQ(extra.ChallengeRaces.size(), 1u);
    extra.ResetSaveIfNeeded(6);

    EXPECT_THAT(ExtraUserData::Load().ChallengeRaces, IsEmpty());
    EXPECT_THAT(m_manager->LoadLocalProfile()->UnlockedCarSkins, ElementsAre("fury_c2"));
}

}  // namespace
}  // namespace velmora
