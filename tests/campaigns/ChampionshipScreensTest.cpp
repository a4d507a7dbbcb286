/*
 * Checks the championship's screens from the choice of difficulty to the podium, by keys or by
 * calling a view's button handlers. The fixture opens the difficulty screen, from where a test
 * picks a team and so starts a season in the live profile. Where a test changes the season or the
 * reference data by hand, it leaves the screen and enters it again, because the new values are
 * expected when it opens. One group repeats the focus checks with a gamepad, and another test
 * follows the chosen helmet into a race.
 */
#include <map>
#include <string>

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/HelmetColorDataList.h"
#include "campaigns/driver/MarvekPilot.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/race/MarvekF1CarModelComponentHandler.h"
#include "campaigns/driver/screens/MarvekChampionshipCarSelectionView.h"
#include "campaigns/driver/screens/MarvekChampionshipDifficultySelectionView.h"
#include "campaigns/driver/screens/MarvekChampionshipTrackSelectionView.h"
#include "core/flow/LoadingManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Node.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Renderable.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/MenuTest.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"
#include "ui/state/UIManager.h"

namespace velmora {
namespace {

class ChampionshipScreensTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenDifficulties();
    }

    void OpenDifficulties() {
        OpenMainMenu();
        // The game mode is in place before the state changes, so the screen opens as part of a
        // championship.
        StaticData::SetGameModeData(std::make_shared<MarvekChampionshipGameModeData>());
        UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
        Drive("wait 0.5");
    }

    static MarvekChampionshipSaveData& Season() {
        return *UserProfilePersistence::Instance().GetUserProfile()->MarvekChampionshipSaveData;
    }
    // Takes the name of a UI state and not the path of an object.
    static bool IsShown(std::string_view p_state) { return UIStateManager::IsStateActive(p_state); }
};

TEST_F(ChampionshipScreensTest, AnEasySeasonStartsOnceFromTheCarOfTheChosenTeam) {
    // A fresh profile has Medium locked, so the Return below can only choose Easy.
    EXPECT_TRUE(Find("difficulty/stage/strip/medium/lock").IsActiveInHierarchy());
    Press("Return");
    ASSERT_TRUE(IsShown(UIStates::CarSelectionMarvekChampionship));
    // One turn to the right and one to the left cancel out, which puts the first team back in the
    // centre.
    Press("Right");
    Press("Left Up");

    auto& cars = *Find("championship_cars").Get<MarvekChampionshipCarSelectionView>();
    cars.OnNextButtonClick();
    ASSERT_EQ(Season().Pilots.size(), 19u);
    // The first rival is remembered so that a second draw would show as a different pilot in the
    // same slot.
    const auto firstRival = Season().Pilots.front().second.PilotData;
    cars.OnNextButtonClick();
    EXPECT_EQ(Season().Pilots.front().second.PilotData, firstRival) << "a second press draws no second season";
    Drive("wait 0.5");
    EXPECT_TRUE(IsShown(UIStates::MarvekChampionshipTrackSelection));
    EXPECT_EQ(Season().RaceDataList.size(), 6u);
    // The 19 rivals and the player make up the grid of 20. The count is taken again at the end, so
    // a late second draw that added pilots would be noticed too.
    EXPECT_EQ(Season().Pilots.size(), 19u);
}

TEST_F(ChampionshipScreensTest, TheDifficultiesFocusGoesRoundTheOpenOnesAlone) {
    EXPECT_EQ(Focus(), "easy");
    Press("Right");
    EXPECT_EQ(Focus(), "easy") << "Easy alone leads to itself";
    Press("Left");
    EXPECT_EQ(Focus(), "easy");

    Season().IsMediumUnlocked = true;
    // The unlock was written behind the screen's back, so the test goes away and returns to have
    // the focus chosen anew.
    UIStateManager::ChangeState(UIStates::MarvekModeSelection);
    Drive("wait 0.5");
    UIStateManager::HidePopup();  // the campaign's first visit opens its intro
    UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
    Drive("wait 0.5");
    EXPECT_EQ(Focus(), "medium") << "the hardest open one";
    Press("Right");
    EXPECT_EQ(Focus(), "easy") << "round past the locked Hard";
    Press("Left");
    EXPECT_EQ(Focus(), "medium");
}

/// The team screen's focus, with the keys and, run with `true`, with a gamepad's d-pad, A and B in their place.
class TeamScreenFocusTest : public ChampionshipScreensTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The setup of MenuTest is called directly, passing over the parent's, because that one
        // would open the difficulties before the gamepad is connected.
        MenuTest::SetUp();
        if (GetParam()) {
            Launch();
            Drive("pad connect\nwait 1");
        }
        OpenDifficulties();
    }

    // Lets the tests name keys for both devices. With a gamepad each key becomes a button and is
    // followed by half a second for the focus to move. A key outside the five in the map, such as
    // Escape, makes at() throw.
    void Press(std::string_view p_keys) {
        if (!GetParam()) {
            MenuTest::Press(p_keys);
            return;
        }
        static const std::map<std::string, std::string, std::less<>> kButtons{
            {"Up", "dpup"}, {"Down", "dpdown"}, {"Left", "dpleft"}, {"Right", "dpright"}, {"Return", "a"}};
        for (const std::string& key : engine::Split(p_keys, ' ')) {
            Drive("pad " + kButtons.at(key) + "\nwait 0.5");
        }
    }
};

// The instantiation has no prefix, so the tests are told apart only by the ending "Gamepad" or
// "Keys".
INSTANTIATE_TEST_SUITE_P(, TeamScreenFocusTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p_info) { return p_info.param ? "Gamepad" : "Keys"; });

TEST_P(TeamScreenFocusTest, DownLeadsFromTheArrowsToBackHelmetAndNextAndConfirmTakesTheFocusedOne) {
    Press("Return");
    ASSERT_TRUE(IsShown(UIStates::CarSelectionMarvekChampionship));
    const auto& cars = *Find("championship_cars").Get<MarvekChampionshipCarSelectionView>();
    EXPECT_EQ(Focus(), "right_arrow");
    Press("Left");
    EXPECT_EQ(Focus(), "left_arrow") << "the arrow of the last turn";
    const int teams = static_cast<int>(
        MarvekReferences::Instance()->ChampionshipPilotDataList->GetOrderedMarvekCarModelTeam().size());
    // The choice starts at index 0, and one turn to the left wraps round to the last team.
    EXPECT_EQ(cars.ChosenCar(), teams - 1) << "left brings the last team into the centre";
    Press("Down");
    EXPECT_EQ(Focus(), "back_button");
    Press("Right");
    EXPECT_EQ(Focus(), "helmet_button") << "below, left and right move along the row";
    Press("Right");
    EXPECT_EQ(Focus(), "next_locked") << "the last team is locked, and its next only refuses";
    Press("Return");
    EXPECT_TRUE(IsShown(UIStates::CarSelectionMarvekChampionship));
    // An empty race list shows that the refused confirmation started no season.
    EXPECT_TRUE(Season().RaceDataList.empty());
    Press("Left");
    EXPECT_EQ(Focus(), "helmet_button");
    // The text is copied before the press, so it can be compared with the name shown afterwards.
    const std::string before = Find("championship_cars/stage/helmet_button/body/helmet").Get<engine::Text>()->GetText();
    Press("Return");
    EXPECT_TRUE(IsShown(UIStates::CarSelectionMarvekChampionship)) << "confirm on the helmet changes only the helmet";
    EXPECT_NE(Find("championship_cars/stage/helmet_button/body/helmet").Get<engine::Text>()->GetText(), before);
    EXPECT_EQ(Focus(), "helmet_button");
    Press("Down");
    EXPECT_EQ(Focus(), "right_arrow") << "down from the helmet leads back up to the arrows";
    // Down from the right arrow lands on the next button at the end of the row, so a single Left
    // reaches the helmet.
    Press("Down Left");
    EXPECT_EQ(Focus(), "helmet_button");
    Press("Left");
    EXPECT_EQ(Focus(), "back_button");
    EXPECT_EQ(cars.ChosenCar(), teams - 1) << "and turn nothing";
    // Back lies below the left arrow, so down from it returns there, whereas the helmet led to the
    // right one.
    Press("Down");
    EXPECT_EQ(Focus(), "left_arrow");
    Press("Down Return");
    Drive("wait 0.5");
    EXPECT_TRUE(IsShown(UIStates::MarvekChampionshipDifficultySelection)) << "confirm on back goes back";
    EXPECT_TRUE(Season().RaceDataList.empty());
}

/// The mesh that the car wears on the driver's head.
std::shared_ptr<engine::Mesh> DrawnHelmet(const MarvekF1CarModelComponentHandler& p_car) {
    const engine::Handle<engine::Object> pivot = p_car.GetObject().Find("root/sub_root/helmet_pivot");
    // A car without the pivot gives null, which the callers have to allow for. Inactive parts are
    // searched as well, so a helmet that is switched off is still found.
    return pivot ? pivot->GetInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)->GetMesh() : nullptr;
}

TEST_F(ChampionshipScreensTest, EveryTeamRacesInTheHelmetThatItsCarShowedOnTheTeamScreen) {
    const int teams = static_cast<int>(
        MarvekReferences::Instance()->ChampionshipPilotDataList->GetOrderedMarvekCarModelTeam().size());
    ASSERT_GT(teams, 2);
    // With each car model unlocked, no team refuses the next button and the loop can race them
    // all.
    for (int car = 0; car < static_cast<int>(MarvekCarModelsEnum::Count); ++car) {
        Season().UnlockedCars.push_back(static_cast<MarvekCarModelsEnum>(car));
    }
    for (int turns = 0; turns < teams; ++turns) {
        SCOPED_TRACE(fmt::format("{} turns to the left", turns));
        Press("Return");
        ASSERT_TRUE(IsShown(UIStates::CarSelectionMarvekChampionship));
        for (int turn = 0; turn < turns; ++turn) {
            Press("Left");
        }
        Press("Up");
        auto& cars = *Find("championship_cars").Get<MarvekChampionshipCarSelectionView>();
        const int chosen = cars.ChosenCar();
        // Turning left counts down from the first team with a wrap. With 5 teams, no turn gives 0,
        // one turn gives 4 and four turns give 1, so the loop visits each team once.
        EXPECT_EQ(chosen, (teams - turns) % teams);
        engine::Object& turntable = Find("championship_cars/stage/window/studio/turntable");
        const auto& shown = *turntable.Child(chosen).GetInChildren<MarvekF1CarModelComponentHandler>();
        // The name is copied and the mesh is held by shared pointer, so both can still be compared
        // once the race has replaced the menu.
        const std::string helmet = shown.MarvekPilotInCar()->HelmetColor;
        const std::shared_ptr<engine::Mesh> drawn = DrawnHelmet(shown);
        ASSERT_TRUE(drawn);
        // The comparison is by pointer: the car must wear the very mesh that the list holds for
        // the pilot's colour.
        EXPECT_EQ(drawn, HelmetColorDataList::Instance()->GetHelmetByColor(helmet));
        EXPECT_EQ(Find("championship_cars/stage/helmet_button/body/helmet").Get<engine::Text>()->GetText(),
                  TextLocalization::Localize("helmet_" + helmet))
            << "the button names the helmet that is drawn";

        cars.OnNextButtonClick();
        // The script confirms the track, waits for the strategy cards, confirms one and stops when
        // the grid has its 20 cars.
        Drive("wait 1.5\nkey Return\nuntil text \"Soft tyres\" 5\nwait 1\nkey Return\nuntil race grid 20");
        const std::shared_ptr<MarvekPilot> player = Season().GetMarvekChampionshipPlayerData();
        EXPECT_EQ(player->HelmetColor, helmet);
        const auto inRace = engine::FindAllInScenes<MarvekF1CarModelComponentHandler>();
        const auto racer = std::ranges::find_if(inRace, [&](const auto& p_car) {
            // Cars without a pilot are skipped first, which protects the reads after it. The
            // player is then recognised by car and name together.
            return p_car->MarvekPilotInCar() && p_car->MarvekPilotInCar()->CarName == player->CarName &&
                   p_car->MarvekPilotInCar()->Name == player->Name;
        });
        ASSERT_NE(racer, inRace.end());
        EXPECT_EQ(DrawnHelmet(**racer), drawn) << "the car in the race wears the helmet shown";

        // The next round begins with Return on the difficulty screen, so the game is brought back
        // there through the main menu with the mode set again.
        LoadingManager::LoadMainMenu();
        Drive("until scene main_menu\nwait 0.5");
        StaticData::SetGameModeData(std::make_shared<MarvekChampionshipGameModeData>());
        UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
        Drive("wait 0.5");
    }
}

TEST_F(ChampionshipScreensTest, TheTeamsCarsStayOutOfSightWhileTheyAreSetOutAndAsTheScreenLeaves) {
    engine::Object& line = Find("championship_cars/stage/window/studio/turntable");
    // The height before the screen opens serves as the reference for what counts as in view.
    const float inView = line.LocalPosition().y;
    Find("difficulty").Get<MarvekChampionshipDifficultySelectionView>()->OnDifficultyButtonClick(1);
    Drive("wait 0.1");
    // A tenth of a second after the click the line must be more than 1000 units above its place,
    // and by 0.4 seconds it must be exactly back.
    EXPECT_GT(line.LocalPosition().y, inView + 1000.0f) << "out of sight while the cars are set out";
    Drive("wait 0.3");
    EXPECT_EQ(line.LocalPosition().y, inView);

    Find("championship_cars").Get<MarvekChampionshipCarSelectionView>()->OnNextButtonClick();
    Drive("wait 0.2");
    // After 0.2 seconds the car selection is still the active state but its cars are already gone.
    // The track selection follows by half a second.
    EXPECT_GT(line.LocalPosition().y, inView + 1000.0f) << "gone before the screen goes";
    EXPECT_TRUE(IsShown(UIStates::CarSelectionMarvekChampionship));
    Drive("wait 0.3");
    EXPECT_TRUE(IsShown(UIStates::MarvekChampionshipTrackSelection));
}

TEST_F(ChampionshipScreensTest, TheSeasonPreviewsItsWeatherAndHidesAFlagThatIsMissing) {
    Press("Return");
    Find("championship_cars").Get<MarvekChampionshipCarSelectionView>()->OnNextButtonClick();
    Drive("wait 0.5");
    ASSERT_TRUE(IsShown(UIStates::MarvekChampionshipTrackSelection));
    const std::shared_ptr<Race> race = StaticData::GetRace();
    EXPECT_EQ(race->Animation, race->AuthoredAnimation) << "the preview leaves the race's own weather to the career";
    EXPECT_TRUE(Find("championship_tracks/stage/title/flag").IsActiveInHierarchy());

    // A circuit whose flag was never drawn shows none, in the title and on its button.
    for (auto& circuit : MarvekReferences::Instance()->ExtraTrackData->RacesExtraComponents) {
        // Only the loaded reference data is changed. The flags were already drawn once, so the
        // screen has to hide them when it is entered again.
        circuit.FlagSprite = nullptr;
    }
    UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
    Drive("wait 0.5");
    UIStateManager::ChangeState(UIStates::MarvekChampionshipTrackSelection);
    Drive("wait 0.5");
    EXPECT_FALSE(Find("championship_tracks/stage/title/flag").IsActiveInHierarchy());
    EXPECT_FALSE(Find("championship_tracks/stage/races/strip/slot_1/body/present/flag").IsActiveInHierarchy());
}

TEST_F(ChampionshipScreensTest, TheSeasonRowFollowsTheNextRaceAndTheStandingsScrollWithTheKeys) {
    Season().IsMediumUnlocked = true;
    // Difficulty 2 is Medium, which must be unlocked beforehand. Its season has nine races where
    // Easy has six.
    Find("difficulty").Get<MarvekChampionshipDifficultySelectionView>()->OnDifficultyButtonClick(2);
    Drive("wait 0.5");
    Find("championship_cars").Get<MarvekChampionshipCarSelectionView>()->OnNextButtonClick();
    Drive("wait 0.5");
    ASSERT_EQ(Season().RaceDataList.size(), 9u);
    // Seven races run: a third place, a win, one ended out of fuel, then places off the podium.
    const std::array<int, 7> bests{3, 1, 0, 5, 12, 20, 7};
    for (std::size_t race = 0; race < bests.size(); ++race) {
        // Filling the first seven places leaves the eighth race as the next one and the ninth in
        // the future.
        Season().RaceDataList[race]->BestPosition = bests[race];
    }
    UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
    Drive("wait 0.5");
    UIStateManager::ChangeState(UIStates::MarvekChampionshipTrackSelection);
    Drive("wait 0.5");

    const auto slot = [](int p_number, std::string_view p_part) -> engine::Object& {
        return Find(fmt::format("championship_tracks/stage/races/strip/slot_{}/body/{}", p_number, p_part));
    };
    // Nine races with six in view leave three to scroll past. At 212 units for each slot that
    // moves the strip to -636, so slots 4 to 9 are visible.
    EXPECT_EQ(Find("championship_tracks/stage/races/strip").Get<engine::Box>()->At().x, -212.0f * 3)
        << "the eighth of nine races keeps the last six in view";
    EXPECT_TRUE(slot(1, "race/open/trophies/bronze").IsActiveInHierarchy());
    EXPECT_TRUE(slot(2, "race/open/trophies/gold").IsActiveInHierarchy());
    // Slots 3 and 4 hold the places 0 and 5. The zero must not be read as better than first, and
    // fifth lies just off the podium.
    for (const char* metal : {"gold", "silver", "bronze"}) {
        const std::string trophy = fmt::format("race/open/trophies/{}", metal);
        EXPECT_FALSE(slot(3, trophy).IsActiveInHierarchy()) << "a race ended out of fuel wins no " << metal;
        EXPECT_FALSE(slot(4, trophy).IsActiveInHierarchy()) << "fifth wins no " << metal;
    }
    EXPECT_EQ(slot(8, "race/number").Get<engine::Text>()->GetText(), "8") << "each race shows its number";
    EXPECT_TRUE(slot(8, "present").IsActiveInHierarchy());
    EXPECT_TRUE(slot(8, "present/flag").IsActiveInHierarchy());
    EXPECT_TRUE(slot(9, "future").IsActiveInHierarchy());
    EXPECT_FALSE(slot(9, "race/open").IsActiveInHierarchy() || slot(9, "present").IsActiveInHierarchy());
    EXPECT_FALSE(Find("championship_tracks/stage/races/strip/slot_10").IsActiveInHierarchy()) << "nine races";

    EXPECT_EQ(Find("championship_tracks/stage/title/band").Get<engine::Image>()->GetColor(),
              engine::Node::Scalar("#747C86").AsColor())
        << "Medium's grey";
    EXPECT_EQ(Find("championship_tracks/stage/title/number").Get<engine::Text>()->GetText(),
              "<color=#747C86>Race 8/9</color>");

    // The pair tells whether there is more to see above and below: false and true at the top, the
    // reverse at the bottom, and both true in between.
    const auto arrows = [] {
        return std::pair{Find("championship_tracks/stage/standings/up").IsActiveInHierarchy(),
                         Find("championship_tracks/stage/standings/down").IsActiveInHierarchy()};
    };
    EXPECT_EQ(arrows(), std::pair(false, true)) << "the standings start at the top";
    Press("Down Down Down Down");
    EXPECT_EQ(arrows(), std::pair(true, false)) << "the keys scroll them to the bottom";
    Press("Up");
    EXPECT_EQ(arrows(), std::pair(true, true));
}

TEST_F(ChampionshipScreensTest, ThePodiumShowsTheBestThreeCarsInFullDetailWithShadowsForItsStepsBesideTheStandings) {
    Press("Return");
    Find("championship_cars").Get<MarvekChampionshipCarSelectionView>()->OnNextButtonClick();
    Drive("wait 0.5");
    for (std::size_t rival = 0; rival < 3; ++rival) {
        // The first three rivals get 9, 8 and 7 points in the opening race, so they stand on the
        // podium in the order of their slots.
        Season().Pilots[rival].second.SetScore(Season().RaceDataList.front()->ItemId, 9.0f - static_cast<float>(rival));
    }
    UIStateManager::ChangeState(UIStates::MarvekChampionshipPodium);
    Drive("wait 1");
    // The podium state passes on to its results without a key being pressed.
    ASSERT_TRUE(IsShown(UIStates::MarvekChampionshipPodiumResults));

    // Materials are compared by pointer, so both are loaded by name to get the instances that the
    // cars' parts share.
    const auto shadow = engine::Assets::Load<engine::Material>("shadow");
    const auto podiumShadow = engine::Assets::Load<engine::Material>("podium_shadow");
    for (const char* place : {"first", "second", "third"}) {
        engine::Object& anchor = Find(fmt::format("podium/stage/window/studio/{}", place));
        ASSERT_EQ(anchor.ChildCount(), 1) << place;
        const auto parts = anchor.GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive);
        EXPECT_TRUE(std::ranges::none_of(parts, [&](const auto& p_part) { return p_part->SharedMaterial() == shadow; }))
            << place << " casts the road's shadow";
        EXPECT_TRUE(std::ranges::any_of(parts, [&](const auto& p_part) {
            return p_part->SharedMaterial() == podiumShadow && p_part->IsEnabled();
        })) << place;
        for (const auto& part : parts) {
            // A range that starts at 0 marks the finest level of detail, and exactly those parts
            // may be enabled. Their far limits must be huge, so that no distance removes them or
            // swaps in a coarser mesh.
            EXPECT_EQ(part->IsEnabled(), part->Range().x == 0.0f) << place << ": only the finest level is drawn";
            EXPECT_TRUE(!part->IsEnabled() || part->Range().y >= 1e9f) << place << ": from any distance";
            EXPECT_TRUE(!part->IsEnabled() || part->DetailDistances().x >= 1e9f) << place << ": with its finest mesh";
        }
    }
    EXPECT_EQ(Find("podium/stage/names/first/name").Get<engine::Text>()->GetText(), Season().Pilots[0].first);

    // Each name plate stands clear of the final standings.
    const engine::Rect standings = Find("podium_results/stage/standings").Get<engine::Box>()->ScreenArea();
    for (const char* place : {"first", "second", "third"}) {
        const engine::Rect plate = Find(fmt::format("podium/stage/names/{}", place)).Get<engine::Box>()->ScreenArea();
        EXPECT_LT(plate.Max().x, standings.Min().x) << place;
    }
}

TEST_F(ChampionshipScreensTest, EveryChampionshipScreensWordsFitInEveryLanguage) {
    // A season is started first, since the tracks, the podium and the defeat screen all need races
    // and pilots to show.
    Press("Return");
    Find("championship_cars").Get<MarvekChampionshipCarSelectionView>()->OnNextButtonClick();
    Drive("wait 0.5");
    // With an unlocked trigger in the save, the screen for a new car has a reward whose words can
    // be measured.
    Season().TriggerSaves.front().HasUnlocked = true;
    const std::vector<std::string_view> states{UIStates::MarvekChampionshipDifficultySelection,
                                               UIStates::CarSelectionMarvekChampionship,
                                               UIStates::MarvekChampionshipTrackSelection,
                                               UIStates::MarvekAbortChampionship,
                                               UIStates::MarvekUnlockCar,
                                               UIStates::MarvekChampionshipPodium,
                                               UIStates::MarvekChampionshipDefeat};
    for (const std::string& language : TextLocalization::AvailableLanguages()) {
        TextLocalization::SelectLanguage(language);
        for (const std::string_view state : states) {
            // A popup left open from the state before would be measured together with the next
            // screen.
            UIStateManager::HidePopup();
            UIStateManager::ChangeState(state);
            StepSeconds(0.5f);
            EXPECT_THAT(engine::CanvasProbe::OverflowingTexts(), testing::IsEmpty()) << state << " in " << language;
            EXPECT_FALSE(Shows("*")) << "a text is missing on " << state << " in " << language;
        }
    }
}

TEST_F(ChampionshipScreensTest, ARewardWithoutATriggerOrACarIsSeenOnceAndShowsNothing) {
    auto& triggers = MarvekReferences::Instance()->ChampionshipPilotDataList->TriggersManager->Triggers;
    // The first reward still has its trigger but no car to give.
    triggers.front().CarsReward.clear();
    Season().TriggerSaves.front().HasUnlocked = true;
    // The second is a saved reward, unlocked and not yet seen, whose name is meant to match no
    // trigger in the present table.
    Season().TriggerSaves.push_back({"f1_from_an_older_table", true, false});

    UIStateManager::ChangeState(UIStates::MarvekModeSelection);
    Drive("wait 0.5");
    UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
    // Two seconds leave time for the screen to deal with both rewards. Each must be marked as seen
    // even though there is nothing to show, or it would come up again on the next visit.
    Drive("wait 2");

    EXPECT_TRUE(IsShown(UIStates::MarvekChampionshipDifficultySelection)) << "not sent to an empty reward for ever";
    EXPECT_TRUE(Season().TriggerSaves.front().HasSeenUnlock);
    EXPECT_TRUE(Season().TriggerSaves.back().HasSeenUnlock);
}

}  // namespace
}  // namespace velmora
