/*
 * Drives whole scene loads through LoadingManager and checks where the player ends up. A test
 * prepares the selected race, the saved progress or a content file, requests a scene, and steps
 * the game until the loading screen has gone. Much of the state is static, such as StaticData and
 * the mesh count, so the order of preparation and request matters. Interrupted, broken and stalled
 * loads are covered as well as the plain ones.
 */
#include "core/flow/LoadingManager.h"

#include "core/roots/GxApplication.h"
#include "core/startup/SceneOpeners.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "support/TourTest.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LoadingManagerTest : public TourTest {
protected:
    /// The active scene once the loading screen has gone.
    std::string Arrive() {
        // A load that gives up by itself also ends the wait, so the callers compare the returned
        // scene name to tell success from a fallback.
        EXPECT_TRUE(StepUntil([] { return !LoadingManager::IsLoading(); }, 60.0f));
        EXPECT_FALSE(engine::FindObject("loading_canvas"));
        return engine::Scenes::Active().Name();
    }

    std::string Load(EProjectScene p_scene, bool p_showNextRace = false) {
        LoadingManager::LoadScene(p_scene, 0.0f, p_showNextRace);
        return Arrive();
    }

    static void Select(std::string_view p_raceId) {
        StaticData::SetRace(GameItemContainer::Instance().GetRaceById(p_raceId));
    }
};

TEST_F(LoadingManagerTest, EachRequestArrivesAtItsScene) {
    using enum EProjectScene;
    // The loads run one after another in the same game, so each one also starts from the scene
    // where the one before it arrived. Three of the requests end at the title.
    const std::vector<std::pair<EProjectScene, std::string>> arrivals{{MainMenu, "main_menu"},
                                                                      {Loading, "title"},
                                                                      {DrumbleEasterEgg, "easter_egg"},
                                                                      {InvalidScene, "title"},
                                                                      {GameOver, "game_over"},
                                                                      {Congratulations, "title"},
                                                                      {Map, "map"}};
    for (const auto& [request, scene] : arrivals) {
        EXPECT_EQ(Load(request), scene);
    }
}

TEST_F(LoadingManagerTest, ListenersHearOneStartAndOneFinishAndARequestMeanwhileIsDropped) {
    std::string heard;
    LoadingManager::AddListener([&] { heard += "start "; }, [&] { heard += "finish"; });
    LoadingManager::LoadScene(EProjectScene::Map);
    Step(10);
    // This request comes ten steps into the load of the map and is dropped, so the wait that
    // follows is for the map. A second start or finish would show up in the string.
    EXPECT_EQ(Load(EProjectScene::GameOver), "map");
    EXPECT_EQ(heard, "start finish");
}

TEST_F(LoadingManagerTest, AnImpatientPlayerIsNotStrandedBetweenScreens) {
    // The key is pressed on whatever screen is showing. The limit of 200 ends the loop if the
    // player does get stuck, and the check below then fails.
    for (int press = 0; press < 200 && engine::Scenes::Active().Name() != "map"; ++press) {
        Drive("key Return");
    }
    EXPECT_EQ(Arrive(), "map");
    // The repeated key must not carry on into the map and open its race dialog.
    EXPECT_FALSE(Shows("CHOOSE A RACE"));
}

TEST_F(LoadingManagerTest, TheMainMenuTakesOverFromARaceLoadAtAnyPoint) {
    Select("san_francisco_01");
    // The step counts interrupt the race load at five different points, from its first step to its
    // seventieth. Each round begins in the main menu that the last one reached.
    for (const int steps : {1, 34, 38, 50, 70}) {
        LoadingManager::LoadScene(EProjectScene::Game);
        Step(steps);
        LoadingManager::LoadMainMenu();
        EXPECT_EQ(Arrive(), "main_menu");
        EXPECT_TRUE(engine::Scenes::Find("UI"));
        // What the abandoned load had built of the race must be gone too, or it would live on
        // behind the menu.
        EXPECT_FALSE(GxApplication::Instance());
    }
}

TEST_F(LoadingManagerTest, TheMapGivesWayToACongratulationThenTheCreditsThenTheEnd) {
    Persistence().AddPendingCongrats("02_chile");
    Persistence().SetClassicTuneUnlocked(true);
    // Both a congratulation and the credits are due. The same request is made three times, and
    // each visit uses up one reason to go elsewhere, the congratulation first.
    EXPECT_EQ(Load(EProjectScene::Map), "02_congratulations_chile");
    EXPECT_FALSE(Persistence().HasPendingCongrats("02_chile")) << "the scene was told which cup it is for";

    EXPECT_EQ(Load(EProjectScene::Map), "credits");
    StepSeconds(10.0f);
    EXPECT_GT(GxApplication::Instance()->Game()->GetCarSpeed(), 10.0f) << "the ride needs no driver";
    // The flag must be down again by now, otherwise it could affect the next load.
    EXPECT_FALSE(StaticData::IsLoadingCredits);

    EXPECT_EQ(Load(EProjectScene::Map), "game_over");
}

TEST_F(LoadingManagerTest, TheNextRaceIsOfferedOnlyWhenAskedFor) {
    Finish("san_francisco_01", 2, 20);
    Select("san_francisco_01");
    Load(EProjectScene::Map, false);
    EXPECT_FALSE(Shows("CHOOSE A RACE"));

    Load(EProjectScene::Map, true);
    EXPECT_TRUE(Shows("CHOOSE A RACE"));
    // Offering the next race also selects it, so the selection moves on from san_francisco_01.
    EXPECT_EQ(StaticData::GetRace()->ItemId, "san_francisco_02");
}

TEST_F(LoadingManagerTest, ALoadThatCannotFinishEndsAtTheTitle) {
    EXPECT_EQ(Load(EProjectScene::Game), "title");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("no race is selected")));

    // The content written here takes the place of the real scene, and its unknown component makes
    // the load fail.
    WriteContent("scenes/easter_egg.yaml", "- {name: broken, NoSuchComponent: {}}");
    EXPECT_EQ(Load(EProjectScene::DrumbleEasterEgg), "title");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("could not be loaded")));

    WriteContent("scenes/game.yaml", "- name: without_a_root");
    // With a race selected the load gets past the first failure above, and then waits for a scene
    // that has nothing to report it ready.
    Select("tutorial");
    EXPECT_EQ(Load(EProjectScene::Game), "title");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("never finished")));
}

TEST_F(LoadingManagerTest, ACarMeshThatNeverArrivesDoesNotHoldTheScreenForEver) {
    LoadingManager::LoadScene(EProjectScene::Map);
    // No car will give this count back, so the load can end only by its own time limit. That limit
    // lies beyond the five seconds stepped here and within the sixty that Arrive allows.
    LoadingManager::CarMeshesFromBundleAmount = 1;
    StepSeconds(5.0f);
    EXPECT_TRUE(LoadingManager::IsLoading());
    EXPECT_EQ(Arrive(), "map");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Gave up")));
}

TEST_F(LoadingManagerTest, ARaceThatWasReadyBeforeAnyoneListenedStillEndsItsLoad) {
    Select("tutorial");
    LoadingManager::LoadScene(EProjectScene::Game);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(GxApplication::Instance()); }));
    // The condition runs repeatedly while stepping, and clears the listeners each time before it
    // looks. Whoever subscribed in the meantime misses the event, so the load has to notice the
    // finished state itself.
    ASSERT_TRUE(StepUntil([] {
        GxApplication::Instance()->onInitializationComplete.Clear();
        return GxApplication::Instance()->Initialized();
    }));
    EXPECT_EQ(Arrive(), "tutorial");
    EXPECT_FALSE(engine::Scenes::Find("loading"));
}

TEST_F(LoadingManagerTest, TheMainMenuObeysOneReturnFlagAtATime) {
    StaticData::ComingBackToWeeklyChallenges = true;
    StaticData::ComingBackFromPopup = true;
    StaticData::PopupRedirect = "CAMPAIGN_SELECTION";
    // The career's ending raises a flag of its own, which its campaign adds to the main menu's.
    StaticData::Marvek::BackFromMarvekCredits = true;
    // Each call takes one flag down and leaves the others for later calls. With three raised, the
    // fourth call finds none and falls back to the main menu.
    EXPECT_EQ(LoadFirstUIState::TakeFirstState(), "CAMPAIGN_SELECTION");
    EXPECT_EQ(LoadFirstUIState::TakeFirstState(), "WEEKLY_CHALLENGES");
    EXPECT_EQ(LoadFirstUIState::TakeFirstState(), "MARVEK_CAREER_SEASON_SELECTION");
    EXPECT_EQ(LoadFirstUIState::TakeFirstState(), "MAIN_MENU");
}

TEST_F(LoadingManagerTest, GoingToTheBackgroundSavesAndTheBackKeyQuitsTheTitle) {
    Profile().TotalRaceCount = 7;
    // Losing the focus has to write the profile at once, since nothing else here asks for a save.
    App().SetFocused(false);
    EXPECT_THAT(engine::Preferences::GetString("user_profile"), HasSubstr("\"TotalRaceCount\":7"));

    App().SetFocused(true);
    Drive("key Escape");
    EXPECT_TRUE(engine::Platform::IsQuitRequested());
}

}  // namespace
}  // namespace velmora
