/*
 * Plays one long script through the real game, once with the keys and once with a gamepad, and
 * then reads the saved championship to see what the seasons left behind. Script supplies the text
 * for the device under test, translating key lines into button lines for the gamepad.
 */
#include <map>
#include <sstream>

#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "engine/platform/Files.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/GameTest.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {
namespace {

enum class Hands { Keys, Gamepad };

/// From a first launch, through the real menus with one device alone: a season won, one given up and one lost.
class ChampionshipPlaythroughTest : public GameTest, public testing::WithParamInterface<Hands> {
protected:
    /// The script is written for the keys; a gamepad has a button for each key that it presses.
    std::string Script() const {
        std::string script =
            engine::ReadFile(SourceFolder() / "tests/campaigns/championship_playthrough.drive").value();
        if (GetParam() == Hands::Gamepad) {
            const std::map<std::string, std::string> buttons{{"key Return", "pad a"},    {"key Right", "pad dpright"},
                                                             {"key Left", "pad dpleft"}, {"key Down", "pad dpdown"},
                                                             {"key Up", "pad dpup"},     {"key Escape", "pad start"}};
            std::istringstream lines(script);
            script = "pad connect\n";
            for (std::string line; std::getline(lines, line);) {
                // Only whole lines are exchanged, so waits and conditions pass through unchanged.
                // A key line without an entry in the map also stays as it is, and the test's first
                // assertion then stops the run.
                script += (buttons.contains(line) ? buttons.at(line) : line) + "\n";
            }
        }
        return script;
    }
};

TEST_P(ChampionshipPlaythroughTest, WinsASeasonGivesOneUpAndLosesOne) {
    const std::string script = Script();
    // The two sides must agree: the keys' script contains key lines and the gamepad's contains
    // none. This is settled before the long run starts.
    ASSERT_EQ(script.find("key ") != std::string::npos, GetParam() == Hands::Keys) << "one device alone";
    Launch();
    Drive(script);

    EXPECT_TRUE(UIStateManager::IsStateActive(UIStates::MarvekChampionshipDefeat));
    // One save holds both the last season's place and the unlocks won earlier, so the lost season
    // must not have taken back what the first one gave.
    const MarvekChampionshipSaveData& season = *MarvekChampionshipSaveData::Current();
    // Places are counted from 0, so anything above 2 is off the podium.
    EXPECT_GT(season.EndChampionshipPlayerPosition(), 2) << "the casual season ends off the podium";
    EXPECT_TRUE(season.IsMediumUnlocked) << "the won season opened Medium";
    EXPECT_FALSE(season.IsHardUnlocked) << "no Medium season was finished";
    EXPECT_TRUE(season.IsCarUnlocked(MarvekCarModelsEnum::f1_g1mcl)) << "the podium's trigger gave its car";
    EXPECT_TRUE(season.TriggerSaves.at(0).HasUnlocked && season.TriggerSaves.at(0).HasSeenUnlock);
    EXPECT_EQ(season.CurrentChampionshipDifficulty, ChampionshipDifficulty::Easy);
}

INSTANTIATE_TEST_SUITE_P(Devices, ChampionshipPlaythroughTest, testing::Values(Hands::Keys, Hands::Gamepad),
                         [](const testing::TestParamInfo<Hands>& p_info) {
                             return p_info.param == Hands::Keys ? "Keys" : "Gamepad";
                         });

}  // namespace
}  // namespace velmora
