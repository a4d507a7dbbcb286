/*
 * Plays races through scripted keys, clicks, touches and pad buttons, then checks what the pause
 * menu, the HUD and the results show and what they leave in the profile. StartRace or LoadRace
 * brings up the race, Drive sends input and lets time pass, and Focus, Shows and the canvas
 * objects tell what came of it. The waits are part of each scenario, because the count after a
 * pause, the rows of the rewards and a change of scene take time. The derived fixtures pick the
 * device in their constructors, before a test body starts a race.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/time/TimeManager.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/hud/HudView.h"
#include "menus/race_ui/hud/MinimapController.h"
#include "menus/race_ui/hud/SpeechController.h"
#include "menus/race_ui/results/FacebookScoreComponent.h"
#include "menus/race_ui/results/RewardsElement.h"
#include "menus/race_ui/results/UpgradeRewardsComponent.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

class RaceScreensTest : public RaceTest {
protected:
    static bool Shows(std::string_view p_text) { return engine::CanvasProbe::ShowsText(p_text); }
    // Dereferences the profile unchecked, so a test may call this only once the profile exists;
    // after a bare Launch it has to wait for that first.
    static UserProfile& Profile() { return *UserProfilePersistence::Instance().GetUserProfile(); }

    /// Ends the race in this position, from 1, and waits until the results take input.
    void FinishIn(int p_position) {
        // Race positions count from 0 inside the game, so first place is stored as 0 and fourth as
        // 3.
        Player().SetRacePosition(p_position - 1);
        SkipToFinish();
        Drive("until race results\nwait 1");
    }

    // The 0.6 seconds are part of the timing that tests rely on: a count that starts with this
    // press has already run that long when the call returns.
    void Press(std::string_view p_key) { Drive(fmt::format("key {}\nwait 0.6", p_key)); }
    void Click(std::string_view p_text) { Drive(fmt::format("click \"{}\"\nwait 0.6", p_text)); }

    // Returns the last part of the focused object's path, so "a/b/resume" gives "resume". Without
    // a slash, rfind returns npos, which wraps to 0 when 1 is added, and the whole string comes
    // back.
    std::string Focus() {
        const std::string path = State()["focus"];
        return path.substr(path.rfind('/') + 1);
    }
};

class RaceScreensOnAPhoneTest : public RaceScreensTest {
protected:
    RaceScreensOnAPhoneTest() { Settings().device = engine::Device::Phone; }
};

class RaceScreensOnATvTest : public RaceScreensTest {
protected:
    RaceScreensOnATvTest() { Settings().device = engine::Device::Tv; }
};

TEST_F(RaceScreensOnATvTest, TheRemotesBackKeyPausesAndItsArrowsLeadToQuitting) {
    StartRace();
    // Escape opens the pause with the focus on resume, Up goes from there to quit, Return opens
    // the question on its "no", and Right moves to "yes".
    for (const char* key : {"Escape", "Up", "Return", "Right"}) {
        Press(key);
    }
    EXPECT_EQ(Focus(), "answer_yes");
    Drive("key Return\nuntil scene map");
    // The pause is global state, so it has to be lifted on the way out or the map would start
    // frozen.
    EXPECT_FALSE(TimeManager::isPaused());
}

TEST_F(RaceScreensTest, PausingAsksBeforeLeavingAndResumesAfterACount) {
    StartRace();
    Press("Escape");
    EXPECT_TRUE(TimeManager::isPaused());
    EXPECT_EQ(Focus(), "resume");

    Click("Music");
    EXPECT_FALSE(Profile().MusicOn);
    Click("Controls");
    Press("Escape");
    Click("Quit");
    // The question opens on "no", so a second confirm in haste does not throw the race away.
    EXPECT_EQ(Focus(), "answer_no");
    Press("Escape");
    EXPECT_EQ(Focus(), "quit") << "back from the question, the focus is where the player left it";
    Click("Resume");
    // The click on Resume only starts the count: 0.6 seconds later the game still stands.
    EXPECT_TRUE(TimeManager::isPaused());

    // Pausing again during the count cancels it.
    Click("pause_button");
    // With the wait inside Click this makes 2.6 seconds, longer than the count lasts, so a count
    // that was still running would have ended the pause by now.
    StepSeconds(2.0f);
    EXPECT_TRUE(TimeManager::isPaused());
    Click("Resume");
    // 0.6 seconds in Click and 1 second here: the count must be over 1.6 seconds after the click.
    StepSeconds(1.0f);
    EXPECT_FALSE(TimeManager::isPaused());
}

TEST_F(RaceScreensTest, AThrottleHeldIntoThePauseMovesTheFocusOnlyWhenPressedAgain) {
    StartRace();
    // Up is both the throttle and the menu's way up. It stays down while the pause opens, and the
    // focus must not move until the key has been released and pressed anew.
    Drive("key Up down\nwait 1\nkey Escape\nwait 0.7");
    EXPECT_EQ(Focus(), "resume");
    Drive("key Up up\nwait 0.1");
    Press("Up");
    EXPECT_EQ(Focus(), "quit");
}

TEST_F(RaceScreensTest, TheBackgroundPausesOnlyARunningRace) {
    const auto leaveAndReturn = [this] {
        App().SetFocused(false);
        App().SetFocused(true);
        StepSeconds(0.3f);
    };
    // LoadRace leaves the race before its running phase, which the script below waits for, so
    // losing the focus here must not open the pause.
    LoadRace();
    leaveAndReturn();
    EXPECT_FALSE(Shows("Resume"));

    Drive("until race racing");
    leaveAndReturn();
    Click("Resume");
    // Waits out the count after Resume, so that the race runs again before it is skipped to its
    // finish.
    StepSeconds(2.0f);

    SkipToFinish();
    leaveAndReturn();
    // After the finish neither the background nor the back key may pause.
    Press("Escape");
    EXPECT_FALSE(TimeManager::isPaused());
    EXPECT_FALSE(Shows("Resume"));
}

TEST_F(RaceScreensTest, AGamepadPausesWithStartEvenWhileSteeringAndItsCancelButtonStaysTheNitro) {
    StartRace();
    Drive("pad connect\nwait 0.5\npad b\nwait 0.5");
    EXPECT_FALSE(TimeManager::isPaused());
    // Left and start follow each other without a wait, so the pause has to open during steering.
    // One step down from resume is retry, which also shows that the left press did not move the
    // focus.
    Drive("pad dpleft\npad start\nwait 0.6\npad dpdown\nwait 0.3");
    EXPECT_EQ(Focus(), "retry");
}

TEST_F(RaceScreensOnAPhoneTest, TouchButtonsDriveTheCar) {
    StartRace();
    const float offset = Player().LateralOffset();
    // Three fingers, told apart by the last number, stay down together: the first accelerates, the
    // second steers left, which lowers the lateral offset, and the third fires the nitro.
    Drive("touch 0.91 0.85 down\nwait 2\ntouch 0.09 0.85 down 1\nwait 0.5\ntouch 0.91 0.6 down 2\nwait 0.1");
    EXPECT_GT(Player().CurrentSpeed(), 10.0f);
    EXPECT_LT(Player().LateralOffset(), offset - 0.5f);
    EXPECT_TRUE(Player().IsNitroOn());
}

TEST_F(RaceScreensTest, FourthPlaceWinsAPrizeAndLastPlaceIsToldWhyNot) {
    const std::tuple<int, const char*, bool> cases[] = {{4, "4", true}, {20, "20", false}};
    for (const auto& [position, shown, winsPrize] : cases) {
        StartRace();
        FinishIn(position);
        const std::vector<std::string> texts = engine::CanvasProbe::VisibleTexts();
        // Whole texts are compared, so "14" or "20" would not count as a "4".
        EXPECT_EQ(std::ranges::count(texts, shown), 2) << "on the sheet and in the entry";
        Press("Return");
        EXPECT_EQ(Shows("top five"), !winsPrize);
        // Lets the rewards count to their end by themselves, without the confirm key that would
        // hurry them.
        StepSeconds(8.0f);
        Click("Map");
        Drive("until scene map");
    }
}

// Whichever place the player took, the first three cars of the race stand on the podium over their names, the player
// on the step that the results announce.
TEST_F(RaceScreensTest, ThePodiumShowsTheFirstThreeCarsOverTheirNames) {
    const std::string you = TextLocalization::Localize("default_racer_name");
    // The player stands on the first step, then on the second, and in seventh place on none, when
    // the three names must all be rivals' names.
    for (const int position : {1, 2, 7}) {
        SCOPED_TRACE(fmt::format("the player {}", position));
        StartRace();
        FinishIn(position);
        // Looked up anew for each race, because the canvas of the previous race does not outlive
        // it.
        const engine::Object& podium = *UIManager::Canvas()->Find("ResultsAndRewards/results/stage/podium_cars");
        for (int place = 1; place <= 3; ++place) {
            const char* step = std::array{"first", "second", "third"}.at(static_cast<std::size_t>(place - 1));
            const engine::Object& stand = *podium.Find(fmt::format("studio/{}", step));
            // Stops the test here if the step is empty, as the lines below read its first child.
            ASSERT_EQ(stand.ChildCount(), 1) << step;
            EXPECT_EQ(stand.Child(0).Layer(), stand.Layer()) << "only the podium's camera sees the car";
            // An instance carries "(Clone)" after the name of its template. Without it the name is
            // the car's id, and the id with "_name" is the text key.
            const std::string car = engine::ReplaceAll(stand.Child(0).Name(), "(Clone)", "");
            const std::string& name = podium.Find(fmt::format("frame/names/{}", step))->Get<engine::Text>()->GetText();
            EXPECT_EQ(name, place == position ? you : TextLocalization::Localize(car + "_name")) << step;
        }
        // The picture must show the very texture that the studio's camera draws into, not one that
        // merely looks the same.
        EXPECT_EQ(podium.Find("frame/picture")->Get<engine::Image>()->GetTexture(),
                  podium.Find("studio/boom/camera")->Get<engine::Camera>()->Target);
        EXPECT_THAT(engine::CanvasProbe::OverflowingTexts(), testing::IsEmpty());
    }
}

TEST_F(RaceScreensTest, ConfirmHurriesTheCountRowByRowAndOnlyThenLeaves) {
    StartRace();
    UserProfilePersistence::Instance().SetSeenTutorialStep(TutorialSteps::ProScoreTutorial);
    FinishIn(1);
    Drive("key Return\nwait 0.3");
    // The first Return opened the rewards with one row counting. Each further Return ends the
    // current row and brings up the next, so a row must be absent before its press and present
    // after it.
    for (const char* nextRow : {"Coins collected", "Fuel saved", "/45"}) {
        EXPECT_FALSE(Shows(nextRow));
        Drive("key Return\nwait 0.3");
        EXPECT_TRUE(Shows(nextRow));
    }
    StepSeconds(0.5f);
    EXPECT_EQ(engine::CanvasProbe::VisibleTexts().back(), std::to_string(Profile().NumberOfTokens));

    Click("Back");
    Click("Next");
    EXPECT_TRUE(Shows("/45")) << "a second showing starts at the end";
    Drive("key Return\nuntil scene map");
}

TEST_F(RaceScreensTest, ABonusRaceLeadsThroughItsCarToOneUpgradeAndSkipsTheRewards) {
    StartRace("death_valley");
    FinishIn(1);
    Press("Return");
    EXPECT_TRUE(Shows("Dustdriver"));
    Press("Return");
    Press("Right");
    // Choosing an offer moves the focus to the install button, so the next Return installs without
    // another arrow key.
    Press("Return");
    EXPECT_EQ(Focus(), "install");
    Press("Return");
    EXPECT_TRUE(Shows("Installed"));
    EXPECT_TRUE(Profile().Upgrades.empty()) << "only the next button grants it";

    // Confirming after the installation stores the upgrade and goes straight to the map, with no
    // rewards sheet in between.
    Drive("key Return\nuntil scene map");
    EXPECT_EQ(Profile().Upgrades.size(), 1u);
    EXPECT_FALSE(Profile().HasPendingUpgrade);
}

TEST_F(RaceScreensOnAPhoneTest, AnUpgradeNeedsAChoiceAndIsStoredOnce) {
    StartRace();
    SkipToFinish();
    // Set after the skip but before the results open, so that they find an upgrade waiting.
    Profile().HasPendingUpgrade = true;
    Drive("until race results\nwait 1");
    Click("Next");

    const auto panel = engine::FindInScenes<UpgradeRewardsComponent>();
    // Calls both handlers directly while no offer is chosen: neither may grant anything.
    panel->OnInstallClick();
    panel->OnNextInstallClick();
    EXPECT_TRUE(Profile().Upgrades.empty());

    // Another offer is clicked after the installation, and Next is pressed twice with Back in
    // between. The profile must still end up with one upgrade.
    for (const char* text : {"offer_3", "Install", "offer_1", "Next", "Back", "Next"}) {
        Click(text);
    }
    EXPECT_TRUE(Shows("Position prize"));
    EXPECT_EQ(Profile().Upgrades.size(), 1u);
}

TEST_F(RaceScreensTest, AnUpgradeAfterARaceWithoutRewardsLeadsStraightOut) {
    StartRace("porto_alegre_01");
    SkipToFinish();
    Profile().HasPendingUpgrade = true;
    // Without an unlocked car there is no car to present, so Next leads from the results directly
    // to the offers.
    Game().LastCarUnlockedId.clear();
    Drive("until race results\nwait 1");
    for (const char* text : {"Next", "offer_1", "Install"}) {
        Click(text);
    }
    Drive("click \"Next\"\nuntil scene map");
    EXPECT_EQ(Profile().Upgrades.size(), 1u);
}

TEST_F(RaceScreensTest, ARowWithNothingToEarnKeepsAnEmptyBar) {
    LoadRace();
    const engine::Object& row = *UIManager::Canvas()->Find("ResultsAndRewards/rewards/stage/sheet/coins_row");
    // Zero of zero has no defined share. A division would give NaN, which equals nothing, so the
    // comparison with 0 below would fail.
    row.Get<RewardsElement>()->SetAmount(0, 0);
    row.Get<RewardsElement>()->SkipAnimation();
    EXPECT_EQ(row.Find("score/bar/fill")->Get<engine::Image>()->FillAmount(), 0.0f);
}

TEST_F(RaceScreensTest, OnlyAFriendsEntryIsRecoloured) {
    LoadRace();
    const engine::Object& entry = *UIManager::Canvas()->Find("ResultsAndRewards/results/stage/sheet/entry");
    const auto colourFor = [&](bool p_isPlayer) {
        entry.Get<FacebookScoreComponent>()->SetScoreComponent({}, p_isPlayer);
        return entry.Get<engine::Image>()->GetColor();
    };
    const engine::Color own = entry.Get<engine::Image>()->GetColor();
    // The player's case runs first, while the entry still has its own colour; after a friend's it
    // could have kept the other one.
    EXPECT_EQ(colourFor(true), own);
    EXPECT_NE(colourFor(false), own);
}

TEST_F(RaceScreensTest, TheLeadersMarkerStandsInForARivalButNeverForThePlayer) {
    UseRivals(2);
    StartRace();
    const MinimapController& minimap = *GxApplication::Instance()->UI()->Minimap();
    const auto isOnTheMap = [](const engine::Object& p_marker) {
        // A marker that is not in use is parked far away instead of being hidden, so distance
        // tells whether it is on the map.
        return glm::length(p_marker.LocalPosition()) < 1000.0f;
    };
    const auto ownMarkers = [&] {
        return std::ranges::count_if(minimap.EvaluatorCarPairs(),
                                     [&](const auto& p_pair) { return isOnTheMap(*p_pair.MinimapCar); });
    };
    EXPECT_TRUE(isOnTheMap(*minimap.FirstPlaceMinimapCar()));
    // Three cars race, but a rival leads and the leader's marker replaces its own, which leaves
    // two: the player's and the other rival's.
    EXPECT_EQ(ownMarkers(), 2);

    Drive("autopilot ace\nwait 15");
    // The counts below hold only with the player in the lead, where the leader's marker leaves and
    // all three cars show their own.
    ASSERT_EQ(Player().RacePosition(), 0);
    EXPECT_FALSE(isOnTheMap(*minimap.FirstPlaceMinimapCar()));
    EXPECT_EQ(ownMarkers(), 3);
}

TEST_F(RaceScreensOnAPhoneTest, OnlyTheDriverCampaignHasACockpitButtonAndHintsAtItOnce) {
    Launch();
    ASSERT_TRUE(StepUntil([] { return UserProfilePersistence::Instance().GetUserProfile() != nullptr; }));
    const auto countOf = [&](GameModeType p_mode) {
        // The mode has to be set before the scene loads, because the views decide by it whether
        // they stay.
        StaticData::SetGameModeData(GameModes::Make(p_mode));
        const engine::Scene& scene =
            LoadScene("[{name: button, FirstPersonButtonView: {}}, {name: hint, FirstPersonTutorialView: {}}]");
        // The views that do not belong to the mode are gone from the scene only after a step.
        Step();
        return scene.Root().ChildCount();
    };
    EXPECT_EQ(countOf(GameModeType::WorldTour), 0);
    // The career shows the button and the hint. The championship comes afterwards and gets the
    // button alone, because the hint has been given; in the reverse order the counts would change.
    EXPECT_EQ(countOf(GameModeType::MarvekCareer), 2);
    EXPECT_EQ(countOf(GameModeType::MarvekChampionship), 1);
}

TEST_F(RaceScreensTest, TheCheckReportsACallThatNoTriggerBears) {
    LoadRace();
    const engine::Object& hud = *UIManager::Canvas()->Find("HUD");
    // Renames the object that the HUD expects for third place. The check must name the missing
    // call, and ElementsAre with a single matcher allows no other fault.
    hud.Find("calls/_call_endrace_3rd")->SetName("_call_endrace_3th");
    engine::CheckReport report;
    hud.Get<HudView>()->Check(report);
    EXPECT_THAT(report.Faults(), testing::ElementsAre(testing::HasSubstr("_call_endrace_3rd")));
}

TEST_F(RaceScreensTest, RunningDryOffersARetry) {
    LoadRace();
    // Drains the tank within moments. It is set before the race runs and the throttle goes down.
    Configuration().FuelDepletionRate = 100.0f;
    Drive("until race racing\nkey Up down\nuntil text \"Out of fuel\"\nkey Up up\nwait 1");
    EXPECT_TRUE(Shows("Map"));
    EXPECT_FALSE(Shows("Main menu"));
    Drive("key Return\nuntil race countdown");
}

TEST_F(RaceScreensTest, ALineIsSaidOnceAndNeverWithSpeechOff) {
    StartRace();
    const std::string line = TextLocalization::Localize("speech_cruiser_out_of_nitros");
    const auto says = [&] {
        // Gives an earlier line time to leave the screen, so that it is not taken for a new one.
        StepSeconds(5.0f);
        GxApplication::Instance()->UI()->Speech()->DisplayMessage(SpeechController::SpeechType::OutOfNitros);
        StepSeconds(0.5f);
        return Shows(line);
    };
    Profile().SpeechOn = false;
    // A line suppressed by the switch does not count as said, or the next call, with speech on,
    // would stay silent too.
    EXPECT_FALSE(says());
    Profile().SpeechOn = true;
    EXPECT_TRUE(says());
    EXPECT_FALSE(says());
}

}  // namespace
}  // namespace velmora
