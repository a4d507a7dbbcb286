/*
 * Plays the ending of the driver career and checks when it can be left, which music it plays and
 * how the helmet in the credits unlocks the victory theme. The career record steers the scene:
 * whether the credits were seen decides if skipping is offered at once, and the theme setting
 * picks the music, so a test changes these before it calls OpenEnding. Leaving takes two requests,
 * from whatever input they come.
 */
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/endings/MarvekCareerEnding.h"
#include "core/flow/LoadingManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Controls.h"
#include "progression/StaticData.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/MenuTest.h"

namespace velmora {
namespace {

class CareerEndingTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Launch();
        Drive("wait 1");
    }

    static MarvekCareerSaveData& Career() {
        return *UserProfilePersistence::Instance().GetUserProfile()->MarvekCareerSaveData;
    }

    void OpenEnding() {
        LoadingManager::LoadScene(EProjectScene::MarvekCareerEnding);
        // The extra half second gives the music time to load. The test that leaves early goes
        // without it on purpose.
        Drive("until scene ending_marvek_career\nwait 0.5");
    }

    static bool IsShown(std::string_view p_path) { return Find(p_path).IsActiveInHierarchy(); }
    static bool IsLoading() { return LoadingManager::IsLoading(); }
    static engine::AudioSource& Source(std::string_view p_path) { return *Find(p_path).Get<engine::AudioSource>(); }
    static void ClickHelmet(int p_times) {
        // Raises the click event directly, so all presses land in one frame without any pointer
        // movement.
        for (int click = 0; click < p_times; ++click) {
            Find("ending/credits/helmet").Get<engine::Button>()->onClick.Raise();
        }
    }
};

TEST_F(CareerEndingTest, TheFirstViewingCanBeLeftOnlyOnceTheCreditsRollAndThenByTwoRequests) {
    OpenEnding();
    EXPECT_TRUE(Career().HasSeenMarvekCredits);
    // The seen flag is already set by now, yet this viewing must still count as the first.
    EXPECT_FALSE(IsShown("ending/skip_button"));
    Press("Escape");
    EXPECT_FALSE(IsLoading()) << "the cut-scene cannot be skipped the first time";

    Drive("until text \"Made by\" 40");
    EXPECT_TRUE(IsShown("ending/skip_button"));
    EXPECT_TRUE(StaticData::Marvek::BackFromMarvekCredits);
    Press("Escape");
    EXPECT_TRUE(IsShown("ending/leave_hint"));
    EXPECT_FALSE(IsLoading()) << "one request only counts";
    Press("Escape");
    Drive("until scene main_menu");
}

TEST_F(CareerEndingTest, ASecondViewingMayBeSkippedAtOnceByTheGamepadAndTheSkipButtonTogether) {
    Career().HasSeenMarvekCredits = true;
    Drive("pad connect\nwait 1");
    OpenEnding();
    EXPECT_TRUE(IsShown("ending/skip_button"));
    EXPECT_FALSE(IsShown("ending/credits"));
    // The gamepad makes the first request and the button the second, so both must add to the same
    // count.
    Drive("pad b\nwait 0.5");
    EXPECT_TRUE(IsShown("ending/leave_hint"));
    Drive("click \"Skip\"\nuntil scene main_menu");
}

TEST_F(CareerEndingTest, TheCreditsReturnToTheMainMenuByThemselves) {
    OpenEnding();
    Drive("until text \"Made by\" 40");
    EXPECT_FALSE(IsLoading());
    Drive("until scene main_menu 40");
}

TEST_F(CareerEndingTest, TheVictoryThemeReplacesTheEndingsMusicOnceChosen) {
    // Both settings run in one test, so the second pass also shows that the choice is read anew on
    // each opening.
    for (const bool isThemeChosen : {false, true}) {
        Career().IsVictoryThemeEnabled = isThemeChosen;
        OpenEnding();
        const engine::AudioSource& music = Source("ending/music");
        const engine::AudioSource& theme = Source("ending/victory_theme");
        EXPECT_EQ(music.IsPlaying(), !isThemeChosen);
        EXPECT_EQ(theme.IsPlaying(), isThemeChosen);
        const engine::AudioSource& playing = isThemeChosen ? theme : music;
        ASSERT_TRUE(playing.Clip());
        EXPECT_EQ(playing.Clip()->Name(), isThemeChosen ? "music_pradell_theme_loop" : "Race_Victorious_Pradell");
        EXPECT_TRUE(Source("ending/closing_sound").IsPlaying());
    }
}

TEST_F(CareerEndingTest, LeavingBeforeTheMusicArrivesLeavesNothingBehind) {
    LoadingManager::LoadScene(EProjectScene::MarvekCareerEnding);
    Drive("until scene ending_marvek_career");
    // Calls the exit directly, since a first viewing ignores Escape during the cut-scene.
    engine::FindInScenes<GoBackToMainMenuFromMarvekCredits>()->GoBackToMainMenu();
    // The further second lets music that finishes loading late arrive after its scene has gone.
    Drive("until scene main_menu\nwait 1");
}

TEST_F(CareerEndingTest, TheHelmetGivesTheThemeAtTheSeventhPressOfOneShowing) {
    Career().HasSeenMarvekCredits = true;
    OpenEnding();
    // Jumps over the cut-scene, because the helmet is part of the credits.
    engine::FindInScenes<MarvekCareerEndingManager>()->ShowCredits();
    engine::Object& helmet = Find("ending/credits/helmet");
    // Shown again and again, the button must still count each press once.
    for (int showing = 0; showing < 3; ++showing) {
        // If each showing added another click handler without removing the last, four would be
        // attached after this loop, and six presses would count as 24 and unlock the theme too
        // early.
        helmet.SetActive(false);
        helmet.SetActive(true);
    }
    ClickHelmet(6);
    EXPECT_FALSE(Career().HasVictoryThemeUnlocked);
    ClickHelmet(1);
    EXPECT_TRUE(Career().HasVictoryThemeUnlocked && Career().IsVictoryThemeEnabled);

    // A new showing starts counting from naught, and once unlocked nothing more happens.
    Career().IsVictoryThemeEnabled = false;
    helmet.SetActive(false);
    helmet.SetActive(true);
    EXPECT_EQ(helmet.Get<MarvekEasterEggController>()->TimesClicked(), 0);
    // Nine presses pass the limit of seven again, but the theme that was just switched off must
    // stay off.
    ClickHelmet(9);
    EXPECT_FALSE(Career().IsVictoryThemeEnabled);
}

}  // namespace
}  // namespace velmora
