/*
 * Plays the ending screens (cup congratulations, credits, rewards) and the easter egg's slideshow
 * through scripted input. Most tests first write what is pending into the shared profile and then
 * request the map, since that request decides which screen comes up instead. The profile therefore
 * has to be set before GoToMap.
 */
#include "core/flow/LoadingManager.h"
#include "menus/endings/EasterEggView.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/MenuTest.h"

namespace velmora {
namespace {

class EndingsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Launch();
        Drive("wait 2");
    }

    static UserProfile& Profile() { return *UserProfilePersistence::Instance().GetUserProfile(); }

    // The map is what is requested, but p_arrivingIn names the scene that really opens, which may
    // be an ending put in its place.
    void GoToMap(std::string_view p_arrivingIn) {
        LoadingManager::LoadScene(EProjectScene::Map);
        Drive(fmt::format("until scene {}", p_arrivingIn));
    }

    // Waits for the text first and then a second more, so that Return reaches the screen that
    // shows it.
    void Acknowledge(std::string_view p_text) { Drive(fmt::format("until text \"{}\"\nwait 1\nkey Return", p_text)); }
};

TEST_F(EndingsTest, AFinishedCupIsCelebratedOnce) {
    Profile().CongratsPending = {"01_california"};
    GoToMap("01_congratulations_california");
    Acknowledge("You have finished the cup");
    Drive("until scene map");
    EXPECT_TRUE(Profile().CongratsPending.empty());
}

TEST_F(EndingsTest, AnUnknownCupDoesNotBlockTheMap) {
    // The id has a scene of its own but belongs to no known cup. The map must still open, and the
    // pending entry must be gone.
    WriteContent("scenes/99_congratulations_atlantis.yaml", "- {use: endings/congratulations}");
    Profile().CongratsPending = {"99_atlantis"};
    GoToMap("map");
    EXPECT_TRUE(Profile().CongratsPending.empty());
}

TEST_F(EndingsTest, TheTourEndsWithTheCreditsTheFirstRewardAndTheNextGoal) {
    Profile().ClassicTuneUnlockable.Unlocked = true;
    GoToMap("credits");
    Drive("until text \"Made by\"");
    Press("Left Up");
    EXPECT_FALSE(LoadingManager::IsLoading()) << "directions do not skip the credits";
    Drive("key Return\nuntil scene game_over");
    EXPECT_TRUE(Profile().ClassicTuneUnlockable.SeenUnlock && Profile().ClassicTuneOn);
    Acknowledge("The classic tune now plays");
    Acknowledge("Win a gold trophy in every race");
    Acknowledge("Continue");
    Drive("until scene map");
}

TEST_F(EndingsTest, RewardsThatComeTogetherShareOneGoal) {
    Profile().ShownCreditsBeforeGameOver = true;
    Profile().ClassicTuneUnlockable = {true, true};
    Profile().FinalCarUnlockable.Unlocked = true;
    Profile().PixelCameraUnlockable.Unlocked = true;
    GoToMap("game_over");
    EXPECT_FALSE(Find("soundtrack_box/glass").IsActiveSelf());
    Acknowledge("The fastest car in the world");
    Acknowledge("See the world in big pixels");
    Acknowledge("you have won it all");
    Acknowledge("Continue");
    Drive("until scene map");
}

TEST_F(EndingsTest, TheSlideshowIgnoresPressesWhileItsCardsMove) {
    LoadingManager::LoadScene(EProjectScene::DrumbleEasterEgg);
    // The last two clicks come without a wait between them, so the second lands while the cards
    // still move. Had it counted, the show would stand one card further on.
    Drive("until scene easter_egg\nclick \"Next\"\nwait 3\nclick \"Next\"\nclick \"Next\"\nwait 2");
    EXPECT_TRUE(Shows("never run out of fuel"));
    engine::FindInScenes<EasterEggView>()->ShowPrevious();
    StepSeconds(1.0f);
    EXPECT_TRUE(Shows("This is Drumble") && !Shows("never run out of fuel"));
    Drive("key Return\nwait 1\nkey Return\nwait 1\nkey Return\nwait 1\nkey Return\nuntil scene map");
}

}  // namespace
}  // namespace velmora
