#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "progression/localization/TextLocalization.h"
#include "progression/storage/ProfileJson.h"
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
    const std::shared_ptr<UserProfile> profile =
        ProfileJson::ReadProfile(nlohmann::json::parse(file).value("user_profile", ""));
    for (const auto& race : profile ? profile->Races : std::vector<std::shared_ptr<PlayerRace>>{}) {
        if (race->BaseGameItemId == p_raceId) {
            return race->BestPosition;
        }
    }
    return 0;
}

std::vector<std::string> Texts(const nlohmann::ordered_json& p_state) {
    return p_state.at("texts").get<std::vector<std::string>>();
}

TEST_F(SaveNoticeTest, ADiskThatFillsDuringARaceIsToldUntilTheNextSaveCatchesUp) {
    Launch();
    Drive("race san_francisco_01\nuntil race grid\nautopilot ace\nuntil race racing");
    engine::InjectWriteFault([](engine::WriteStep p_step, const auto&) { return p_step == engine::WriteStep::Write; });
    Drive("until race results 400\nautopilot off\nwait 1");
    ASSERT_EQ(StoredBestPosition("san_francisco_01"), 0);

    EXPECT_THAT(Texts(State()), Contains("PROGRESS NOT SAVED"));
    EXPECT_THAT(Texts(State()), Contains("The disk is full."));
    EXPECT_THAT(Texts(State()), Contains("NEW RECORD")) << "the record stands, though it is not stored yet";
    TextLocalization::SelectLanguage("fr");
    Step();
    EXPECT_THAT(Texts(State()), Contains("Le disque est plein."));
    EXPECT_THAT(Texts(State()), Contains("Nouvel essai à la prochaine sauvegarde."));
    EXPECT_THAT(Texts(State()), Not(Contains("The disk is full.")));
    TextLocalization::SelectLanguage("en");

    // The log still says that the extra data failed, besides the notice.
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("Not able to save"))));

    // The notice takes no input: the results lead on as ever.
    engine::InjectWriteFault(nullptr);
    Drive("click \"Next\"\nuntil text \"Fuel saved\"\nclick \"Next\"\nuntil scene map\nwait 1");
    EXPECT_EQ(StoredBestPosition("san_francisco_01"), 1);
    EXPECT_THAT(Texts(State()), Not(Contains("PROGRESS NOT SAVED")));
    TakeWarnings();
}

TEST_F(SaveNoticeTest, TheDriverCampaignsResultsTellOfAFailedSaveToo) {
    Launch();
    for (const char* race : {"chapter1_jacarepagua", "chapter1_kyalami easy"}) {
        SCOPED_TRACE(race);
        Drive(fmt::format("race {}\nuntil race racing 40\nautopilot ace", race));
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
