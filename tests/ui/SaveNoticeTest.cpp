/*
 * Lets the autopilot drive whole races while saving is disturbed, then compares what the screen
 * tells the player with what the files hold. The disturbances are failing writes, links in place
 * of the saves, a damaged profile and fields that the game does not know. Prepared files are
 * written before Launch so that the game finds them when it starts, while write faults are
 * switched on during a race. Results are read back from the data folder, so one that exists only
 * in memory does not count as saved.
 */
#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "progression/localization/TextLocalization.h"
#include "progression/storage/ProfileJson.h"
#include "services/social/DesktopGameServices.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using SaveNoticeTest = GameTest;

/// The best place in the race that the data folder holds; 0 for none.
int StoredBestPosition(std::string_view p_raceId) {
    const std::string file = engine::ReadFile(engine::Platform::DataFolder() / "preferences.json").value_or("{}");
    // The profile is a JSON text stored as a string inside the JSON file, so it is parsed in two
    // steps. A missing file or key ends up as an empty profile text.
    const std::shared_ptr<UserProfile> profile =
        ProfileJson::ReadProfile(nlohmann::json::parse(file).value("user_profile", ""));
    // Without a profile the loop runs over an empty list and the result is 0.
    for (const auto& race : profile ? profile->Races : std::vector<std::shared_ptr<PlayerRace>>{}) {
        if (race->BaseGameItemId == p_raceId) {
            return race->BestPosition;
        }
    }
    return 0;
}

std::vector<std::string> Texts(const nlohmann::ordered_json& p_state) {
    // A state without texts throws here. If it gave an empty list instead, the checks that a text
    // is absent would pass for the wrong reason.
    return p_state.at("texts").get<std::vector<std::string>>();
}

TEST_F(SaveNoticeTest, ADiskThatFillsDuringARaceIsToldUntilTheNextSaveCatchesUp) {
    Launch();
    Drive("race san_francisco_01\nuntil race grid\nautopilot ace\nuntil race racing");
    // Installed once the race is running, so that launching and loading can still write. The path
    // is ignored, so the fault hits whichever file is being written, but only at the step that
    // writes the content.
    engine::InjectWriteFault([](engine::WriteStep p_step, const auto&) { return p_step == engine::WriteStep::Write; });
    Drive("until race results 400\nautopilot off\nwait 1");
    // Shows that the fault took effect; otherwise the notice would be tested against a save that
    // had worked.
    ASSERT_EQ(StoredBestPosition("san_francisco_01"), 0);

    EXPECT_THAT(Texts(State()), Contains("PROGRESS NOT SAVED"));
    EXPECT_THAT(Texts(State()), Contains("The disk is full."));
    EXPECT_THAT(Texts(State()), Contains("NEW RECORD")) << "the record stands, though it is not stored yet";
    // The language changes while the notice is on screen, and one frame later its text must have
    // followed.
    TextLocalization::SelectLanguage("fr");
    Step();
    EXPECT_THAT(Texts(State()), Contains("Le disque est plein."));
    EXPECT_THAT(Texts(State()), Contains("Nouvel essai à la prochaine sauvegarde."));
    EXPECT_THAT(Texts(State()), Not(Contains("The disk is full.")));
    // The clicks below look for English labels.
    TextLocalization::SelectLanguage("en");

    // The log still says that the extra data failed, besides the notice.
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("Not able to save"))));

    // The notice takes no input: the results lead on as ever.
    engine::InjectWriteFault(nullptr);
    // No save is asked for here. Moving on to the map is enough to store the first place that the
    // failed save had left in memory.
    Drive("click \"Next\"\nuntil text \"Fuel saved\"\nclick \"Next\"\nuntil scene map\nwait 1");
    EXPECT_EQ(StoredBestPosition("san_francisco_01"), 1);
    EXPECT_THAT(Texts(State()), Not(Contains("PROGRESS NOT SAVED")));
    TakeWarnings();
}

TEST_F(SaveNoticeTest, LinksAtTheSavesAreNeverFollowedAndTheRaceIsSavedInTheFolder) {
    namespace fs = std::filesystem;
    const fs::path outside = TempFolder() / "outside";
    // A write that went through one of the links would change this text.
    std::ofstream(outside) << "someone else's file";
    const fs::path data = engine::Platform::DataFolder();
    const fs::path cloud = engine::Platform::CloudFolder();
    const std::vector<fs::path> saves = {data / "preferences.json", data / "VELMORA_EXTRA_DATA" / "extrauserdata.json",
                                         data / "game_services.json", cloud / "velmora_cloud_save"};
    for (const fs::path& save : saves) {
        fs::create_directories(save.parent_path());
        fs::create_symlink(outside, save);
        // The name ending in .new gets a link as well, so a write that took its way through that
        // name would be noticed too.
        fs::create_symlink(outside, save.string() + ".new");
    }
    Launch();
    // Signing in brings the cloud copy into play, which is checked at the end. The cast to a
    // reference throws if the services are of another kind.
    dynamic_cast<DesktopGameServices&>(GameServices::Instance()).SignIn(nullptr);
    Drive(
        "wait 1\nrace san_francisco_01\nuntil race grid\nautopilot ace\nuntil race results 400\nautopilot off\nwait 2");

    EXPECT_EQ(engine::ReadFile(outside), "someone else's file");
    for (const fs::path& save : saves) {
        // The next check follows links and would accept one that leads to the outside file, so
        // links have to be ruled out first.
        EXPECT_FALSE(engine::IsLink(save)) << save;
        EXPECT_TRUE(fs::is_regular_file(save) || save.filename() == "game_services.json") << "no achievement is due";
    }
    EXPECT_EQ(StoredBestPosition("san_francisco_01"), 1);
    EXPECT_THAT(engine::ReadFile(cloud / "velmora_cloud_save").value_or(""), HasSubstr("san_francisco_01"));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("a link, which a save never follows")));
}

TEST_F(SaveNoticeTest, ProgressThatCouldNotBeReadIsToldOnceInTheBannerOfTheSaves) {
    // The file itself is valid JSON. Only the profile text inside it is damaged, because JSON has
    // no NaN.
    ASSERT_TRUE(engine::WriteFileAtomically(engine::Platform::DataFolder() / "preferences.json",
                                            R"({"user_profile":"{\"NumberOfTokens\":NaN,\"Races\":{}}"})"));
    Launch();
    Drive("race san_francisco_01\nuntil race grid\nautopilot ace\nuntil race results 400\nautopilot off\nwait 1");
    EXPECT_THAT(Texts(State()), Contains("SAVE PARTLY UNREADABLE"));
    EXPECT_THAT(Texts(State()), Contains("Part of the saved progress could not be read."));
    TextLocalization::SelectLanguage("de");
    Step();
    EXPECT_THAT(Texts(State()), Contains("Der Rest ist geladen und wird weiter gespeichert."));
    TextLocalization::SelectLanguage("en");

    // The banner goes away without a click. The saves on the way to the map must not bring it
    // back.
    Drive("wait 9");
    EXPECT_THAT(Texts(State()), Not(Contains("SAVE PARTLY UNREADABLE")));
    Drive("click \"Next\"\nuntil text \"Fuel saved\"\nclick \"Next\"\nuntil scene map\nwait 1");
    EXPECT_THAT(Texts(State()), Not(Contains("SAVE PARTLY UNREADABLE"))) << "the player is told once";
    EXPECT_EQ(StoredBestPosition("san_francisco_01"), 1);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("NumberOfTokens")));
}

TEST_F(SaveNoticeTest, FieldsOfANewerVersionOutliveARaceInTheProfileTheExtraDataAndTheCloudSlot) {
    namespace fs = std::filesystem;
    // Unknown fields sit at three depths: in the profile, in a race and in the championship data.
    // The stored place is 5 and the race is won, so the entry that holds NewerRace is really
    // changed and not just copied.
    const std::string newer =
        R"({"UserProfileVersion":9,"NewerTop":{"a":[1,2.5]},"Races":[{"ItemId":"san_francisco_01_player",)"
        R"("BaseGameItemId":"san_francisco_01","BestPosition":5,"NewerRace":"x"}],)"
        R"("MarvekChampionshipSaveData":{"NewerChampionship":true}})";
    const fs::path data = engine::Platform::DataFolder();
    ASSERT_TRUE(engine::WriteFileAtomically(data / "preferences.json",
                                            nlohmann::json{{"user_profile", newer}, {"newer_key", {1, 2}}}.dump()));
    ASSERT_TRUE(
        engine::WriteFileAtomically(data / "VELMORA_EXTRA_DATA" / "extrauserdata.json", R"({"NewerExtra":[3]})"));
    // The slot has unknown fields of its own, one of them beside the profile text, so that a merge
    // which kept only one copy would lose some.
    const std::string slotProfile = R"({"NewerInTheCloud":4,"MarvekCareerSaveData":{"NewerCareer":5}})";
    ASSERT_TRUE(engine::WriteFileAtomically(
        engine::Platform::CloudFolder() / "velmora_cloud_save",
        nlohmann::json{{"description", ""}, {"data", slotProfile}, {"newer_slot", 6}}.dump()));
    Launch();
    dynamic_cast<DesktopGameServices&>(GameServices::Instance()).SignIn(nullptr);
    Drive(
        "wait 1\nrace san_francisco_01\nuntil race grid\nautopilot ace\nuntil race results 400\nautopilot off\nwait 2");
    ASSERT_EQ(StoredBestPosition("san_francisco_01"), 1);

    const nlohmann::json preferences = nlohmann::json::parse(engine::ReadFile(data / "preferences.json").value());
    EXPECT_EQ(preferences.value("newer_key", nlohmann::json()), nlohmann::json({1, 2}));
    const std::string profile = preferences.value("user_profile", "");
    // The fields are searched for as text, so their spelling counts, down to the missing spaces.
    // The version must also stay at 9 and not be lowered to the game's own.
    for (const std::string_view field : {R"("NewerTop":{"a":[1,2.5]})", R"("NewerRace":"x")",
                                         R"("NewerChampionship":true)", R"("UserProfileVersion":9,)"}) {
        EXPECT_THAT(profile, HasSubstr(field));
    }
    EXPECT_THAT(engine::ReadFile(data / "VELMORA_EXTRA_DATA" / "extrauserdata.json").value_or(""),
                HasSubstr(R"("NewerExtra":[3])"));
    const std::string slot = engine::ReadFile(engine::Platform::CloudFolder() / "velmora_cloud_save").value_or("");
    // In the slot the profile is a string, so its quotes appear with backslashes. newer_slot lies
    // outside that string and has plain ones.
    for (const std::string_view field : {R"(\"NewerTop\")", R"(\"NewerRace\":\"x\")", R"(\"NewerInTheCloud\":4)",
                                         R"(\"NewerCareer\":5)", R"("newer_slot":6)"}) {
        EXPECT_THAT(slot, HasSubstr(field)) << "the merge carries the fields of both copies";
    }
}

TEST_F(SaveNoticeTest, TheDriverCampaignsResultsTellOfAFailedSaveToo) {
    Launch();
    for (const char* race : {"chapter1_jacarepagua", "chapter1_kyalami easy"}) {
        SCOPED_TRACE(race);
        Drive(fmt::format("race {}\nuntil race racing 40\nautopilot ace", race));
        // The fault is set anew for each race and removed after its checks, so the second race
        // also starts with working writes.
        engine::InjectWriteFault(
            [](engine::WriteStep p_step, const auto&) { return p_step == engine::WriteStep::Write; });
        Drive("until race results 400\nautopilot off\nwait 1");
        EXPECT_THAT(Texts(State()), Contains("PROGRESS NOT SAVED"));
        EXPECT_THAT(Texts(State()), Contains("The disk is full."));
        engine::InjectWriteFault(nullptr);
        TakeErrors();
    }
    TakeWarnings();
}

}  // namespace
}  // namespace velmora
