/*
 * Runs the same menu journeys three times, with the keyboard, the gamepad and the pointer. Each
 * step goes through Act, which picks the script line of the current device, and Choose, which
 * first brings the focus to a control when there is no pointer. GoOnTo repeats such steps until a
 * scene has settled, and notes the scenes it passes for the tests to check. AfterRestart quits the
 * running game and reads the state of a second process on the same data folder, so it has to come
 * after all steps in the first one.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "core/flow/LoadingManager.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/UiEvents.h"
#include "engine/platform/Files.h"
#include "menus/challenges/DailyChallengesController.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "support/TourTest.h"

namespace velmora {
namespace {

// Act uses the value as an index into its script lines, so the order here must match the order
// there.
enum class Hands { Keyboard, Gamepad, Pointer };

/// Plays from a first launch, and works the menus with one device alone. The autopilot does the driving.
class OneDevice : public TourTest, public testing::WithParamInterface<Hands> {
protected:
    void SetUp() override {
        MenuTest::SetUp();  // not the tour's, which would switch the hints off
        Launch();
        Drive(GetParam() == Hands::Gamepad ? "pad connect\nwait 3" : "wait 3");
        Act("Return", "a", "invitation");
        Drive("until scene main_menu\nwait 0.5");
    }

    // Asks whether the pointer could hit the target now. The keyboard and gamepad runs use it too,
    // to learn what is on the screen.
    static bool CanClick(std::string_view p_target) { return engine::CanvasProbe::AimAt(p_target).Point.has_value(); }

    // Only the pointer uses the target; the other devices act on whatever has the focus. A call
    // without a target therefore suits only steps that the pointer run never reaches, as in
    // Highlight.
    void Act(std::string_view p_key, std::string_view p_button, std::string_view p_target = {}) {
        const std::array lines{fmt::format("key {}", p_key), fmt::format("pad {}", p_button),
                               fmt::format("click \"{}\"", p_target)};
        Drive(lines.at(static_cast<std::size_t>(GetParam())) + "\nwait 0.8");
    }

    void GoBack() { Act("Escape", "b", "Back"); }

    /// Clicks the control, or walks the focus to it and confirms.
    void Choose(std::string_view p_path) {
        // For the pointer this returns at once, since Act clicks the path directly.
        Highlight(p_path);
        Act("Return", "a", p_path);
    }

    /// Presses the direction in which the control lies on the screen, and another where that has led nowhere.
    void Highlight(std::string_view p_path) {
        struct Direction {
            std::string_view key, button;
            engine::Vec2 way;
        };
        // The y axis points up, so Down is negative.
        const std::array<Direction, 4> directions{{{"Down", "dpdown", {0, -1}},
                                                   {"Up", "dpup", {0, 1}},
                                                   {"Left", "dpleft", {-1, 0}},
                                                   {"Right", "dpright", {1, 0}}}};
        const auto middleOf = [](const engine::Object& p_object) {
            return p_object.Get<engine::Box>()->ScreenArea().Center();
        };

        // Counts the presses of each direction from each focused control, so that a press that led
        // nowhere is not repeated for ever.
        std::map<std::pair<std::string, std::string_view>, int> tries;
        // Allows twelve presses; the thirteenth round throws if the focus is still elsewhere. It
        // throws at once when nothing is selected or the control does not exist, because no
        // direction can be worked out then.
        for (int left = 12; GetParam() != Hands::Pointer && engine::UiEvents::Selected() != engine::FindObject(p_path);
             --left) {
            if (left == 0 || !engine::UiEvents::Selected() || !engine::FindObject(p_path)) {
                throw std::runtime_error(fmt::format("no way to {} in {}", p_path, State().dump()));
            }
            const engine::Vec2 way = middleOf(*engine::FindObject(p_path)) - middleOf(*engine::UiEvents::Selected());
            // The fewest tries win, and the dot product only decides between equals. For a control
            // 300 to the right and 100 below, Right scores -300 and Down -100, so Right goes
            // first. If the focus comes back to the same place, Right has one try against none,
            // and Down is next.
            const Direction best = std::ranges::min(directions, {}, [&](const Direction& p_direction) {
                return std::pair(tries[{Focus(), p_direction.key}], -glm::dot(p_direction.way, way));
            });
            // Has to come before the press, which may move the focus and so change the key.
            ++tries[{Focus(), best.key}];
            Act(best.key, best.button);
        }
    }

    /// Takes the way forward through results, rewards, celebrations and dialogs, until a menu of that scene is at rest.
    void GoOnTo(std::string_view p_scene) {
        constexpr int kLooksAtRest = 3;  // a dialog may wait for the map's animation
        // The looks at rest must follow one another: any action, loading or other scene sets the
        // count back to zero.
        for (int look = 0, atRest = 0; atRest < kLooksAtRest; ++look) {
            const nlohmann::ordered_json state = State();
            if (look == 100) {
                throw std::runtime_error("stuck at " + state.dump());
            }
            m_scenesSeen.insert(state["scene"].get<std::string>());
            const bool hasArrived = state["scene"] == p_scene && !LoadingManager::IsLoading();
            // On arrival only dialogs are closed. Pressing forward there would confirm a menu item
            // and leave the scene again.
            const bool hasActed = hasArrived ? CloseDialog() : PressForward();
            atRest = hasArrived && !hasActed ? atRest + 1 : 0;
            Drive("wait 0.8");
        }
    }

    bool CloseDialog() {
        // The captions tell whether a dialog is open; the keyboard and gamepad then cancel it,
        // while the pointer clicks the caption found.
        for (const char* caption : {"OK", "Close", "Not now"}) {
            if (CanClick(caption)) {
                Act("Escape", "b", caption);
                return true;
            }
        }
        return false;
    }

    bool PressForward() {
        // The flag is set only when "install" can be clicked, because && skips the exchange
        // otherwise. The first such look picks offer_1 and the next one presses "install"; later
        // offers go straight to "install".
        const bool isChoosingUpgrade = CanClick("install") && !std::exchange(m_hasPickedUpgrade, true);
        for (const char* target : {isChoosingUpgrade ? "offer_1" : "install", "OK", "Next", "Continue", "Skip"}) {
            if (!LoadingManager::IsLoading() && CanClick(target)) {
                Act("Return", "a", target);
                return true;
            }
        }
        return false;
    }

    /// From the car selection.
    void RaceAndGoOnTo(std::string_view p_scene) {
        Choose("start_race");
        // Waits for the grid before the autopilot takes over, and switches it off after the
        // results so that it does not act in the menus.
        Drive("until race grid\nautopilot ace\nuntil race results 400\nautopilot off\nwait 2");
        GoOnTo(p_scene);
    }

    /// From the map's current page or from race cards, up to the car selection.
    void ChooseRace(const std::shared_ptr<Race>& p_race) {
        // After a race the cards may already be open at the wanted race, and then no page needs to
        // be opened.
        const bool isOffered = Shows("Choose a race") && StaticData::GetRace() == p_race;
        if (!isOffered) {
            if (Shows("Choose a race")) {
                GoBack();
            }
            Choose("pages/" + p_race->CupId + "/" + p_race->CityId);
            GoOnTo("map");
        }
        // At most two steps to the right, enough to reach the third card from the first.
        for (int card = 1; card < 3 && StaticData::GetRace() != p_race; ++card) {
            Act("Right", "dpright", TextLocalization::Localize(p_race->ItemName));
        }
        // A failed ASSERT leaves only this method. A caller that must stop as well wraps the call
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(StaticData::GetRace()->ItemId, p_race->ItemId);
        Act("Return", "a", "to_cars");
    }

    // Stops after ten presses without failing, so a text that never appears shows up in the
    // caller's next step.
    void TurnPageUntil(std::string_view p_text, bool p_right) {
        for (int press = 0; press < 10 && !Shows(p_text); ++press) {
            p_right ? Act("Right", "dpright", "next_cup") : Act("Left", "dpleft", "previous_cup");
            Drive("wait 0.5");
        }
    }

    /// What the game shows once it is closed and started again on the same data folder.
    std::string AfterRestart(std::string_view p_script) {
        // A test may restart more than once, but its own game can be quit only the first time.
        if (!m_hasQuit) {
            Drive("wait 1");
            Quit();  // a copy that still ran would hold the folder
            m_hasQuit = true;
        }
        // The driver program is expected in the same folder as the running test binary, which is
        // found through Linux's /proc.
        const std::filesystem::path tool =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora-drive";
        const std::filesystem::path output = TempFolder() / "restart.json";
        // The script stands within single quotes in the shell, so it must not contain one itself.
        // The closing "state" command prints the JSON that is returned.
        const std::string command = fmt::format(
            "echo 'wait 3\nkey Return\nuntil scene main_menu\nwait 0.5\n{}\nstate' | '{}' --data-dir '{}' - > '{}'",
            p_script, tool.string(), Settings().dataFolder.string(), output.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return engine::ReadFile(output).value_or("");
    }

    std::set<std::string> m_scenesSeen;
    bool m_hasPickedUpgrade = false;
    bool m_hasQuit = false;
};

// Adds up how far the upgraded fill exceeds the car's own in the five bars; zero means that no
// upgrade shows. The car selection must be open, since missing objects are not checked for.
float UpgradeShareOfTheBars() {
    float share = 0.0f;
    for (const std::string stat : {"speed", "acceleration", "steering", "nitro", "fuel"}) {
        share += engine::FindObject(stat + "/gauge/upgraded")->Get<engine::Image>()->FillAmount() -
                 engine::FindObject(stat + "/gauge/own")->Get<engine::Image>()->FillAmount();
    }
    return share;
}

TEST_P(OneDevice, TheFirstCupOpensItsCitiesGivesAnUpgradeAndIsThereAfterARestart) {
    Choose("world_tour");
    GoOnTo("map");
    const auto races = GameItemContainer::Instance().GetItemsOfType<Race>(
        [](const Race& p_race) { return p_race.CupId == "01_california"; });
    for (const std::shared_ptr<Race>& race : races) {
        SCOPED_TRACE(race->ItemId);
        if (!Shows("Choose a race")) {
            TurnPageUntil("San Francisco", false);  // the map flies to a cup as it opens
        }
        ASSERT_NO_FATAL_FAILURE(ChooseRace(race));
        // Checked before each race is driven, so the upgrade may come only after the cup's last
        // race.
        EXPECT_EQ(UpgradeShareOfTheBars(), 0.0f);
        RaceAndGoOnTo("map");
    }
    EXPECT_THAT(m_scenesSeen, testing::Contains("01_congratulations_california"));

    if (Shows("Choose a race")) {
        GoBack();
    }
    TurnPageUntil("Atacama", true);
    ChooseRace(GameItemContainer::Instance().GetRaceById("atacama_01"));
    EXPECT_GT(UpgradeShareOfTheBars(), 0.0f);

    // Read before AfterRestart, which quits the game that holds this profile.
    const int tokens = Profile().NumberOfTokens;
    const auto restarted = nlohmann::json::parse(AfterRestart("key Return\nuntil scene map\nwait 1"));
    EXPECT_EQ(restarted["tokens"], tokens);
    // The opening quote ties the match to the start of a text, so "10% COMPLETE" would not count
    // as "0% COMPLETE".
    EXPECT_THAT(restarted["texts"].dump(), testing::Not(testing::HasSubstr("\"0% COMPLETE")));
}

TEST_P(OneDevice, TheLastRaceLeadsThroughTheCreditsToTheEndScene) {
    GameItemContainer& items = GameItemContainer::Instance();
    const std::shared_ptr<Cup> lastCup = items.GetValidCups().back();
    std::vector<std::shared_ptr<City>> cities = items.GetCitiesOf(*lastCup);
    // Bonus and special cities are left out, so the last race is that of the last regular city.
    std::erase_if(cities, [](const auto& p_city) { return p_city->IsBonus || p_city->IsSpecial; });
    const std::shared_ptr<City> lastCity = cities.back();
    const std::shared_ptr<Race> last = items.GetRaceById(lastCity->RacesIds.back());
    // All the other races are finished without driving, which leaves one to be played.
    for (const std::shared_ptr<Race>& race : GameItemContainer::Instance().GetItemsOfType<Race>()) {
        if (race != last) {
            Finish(race->ItemId, 1, 100);
        }
    }
    Choose("world_tour");
    GoOnTo("map");
    TurnPageUntil(TextLocalization::Localize(lastCity->ItemName), true);
    // Forgets the scenes passed so far, so that only those after this point can satisfy the check.
    m_scenesSeen.clear();
    ChooseRace(last);
    RaceAndGoOnTo("map");
    // Puts the word in at the first underscore: "01_california" becomes
    // "01_congratulations_california".
    const std::size_t underscore = lastCup->ItemId.find('_');
    const std::string congratulations =
        lastCup->ItemId.substr(0, underscore) + "_congratulations" + lastCup->ItemId.substr(underscore);
    EXPECT_THAT(m_scenesSeen,
                testing::IsSupersetOf({congratulations, std::string("credits"), std::string("game_over")}));
}

TEST_P(OneDevice, FourChallengesWonGiveTheDaysPaint) {
    // Races that the autopilot cannot lose, however the rivals are tuned.
    for (int pool = 1; pool <= DailyChallengesController::kPoolCount; ++pool) {
        // With a single race in each pool, the draw of the day has no choice. The files must be
        // written before the challenges are opened.
        WriteContent(
            fmt::format("data/challenges/DC_Race_{}.yaml", pool),
            fmt::format(
                "type: ChallengePool\nraces: [{{name: lap_{}, base_race_id: san_francisco_01, number_of_laps: 1, "
                "fuel_depletion_rate: 0.5, rivals: [{{amount: 2, speed_factor: 0.5, acceleration: 9}}]}}]",
                pool));
    }
    Choose("challenges_tile");
    for (int race = 1; race <= DailyChallengesController::kPoolCount; ++race) {
        EXPECT_TRUE(Shows(fmt::format("{}/4", race - 1)));
        Choose(fmt::format("race_{}", race));
        Act("Return", "a", "Choose car");
        RaceAndGoOnTo("main_menu");
    }
    // GoOnTo has already closed any dialog with a caption known to CloseDialog, so the prize must
    // still be standing after that.
    EXPECT_TRUE(Shows("This paint is yours"));
    EXPECT_TRUE(Persistence().HasCarSkinUnlocked(DailyChallengesController::Instance()->CurrentPrizeSkin()));
    GoBack();
    EXPECT_TRUE(Shows("4/4"));
}

TEST_P(OneDevice, EverySettingSurvivesARestart) {
    Choose("options_button");
    // The order matters for the last two: "to_units" leads to the choice of "kilometers".
    for (const char* control : {"switches/music", "switches/effects", "switches/speech", "to_units", "kilometers"}) {
        Choose(control);
    }
    GoBack();
    Choose("to_controls");
    GoBack();
    Choose("to_language");
    Choose("languages/de");
    // GoBack would have the pointer click "Back", but the caption is German by now.
    Act("Escape", "b", "Zurück");
    Drive("until scene title");

    const auto options = nlohmann::json::parse(AfterRestart("click Optionen\nwait 0.5"));
    // One "AUS" for each of the three switches turned off above.
    EXPECT_THAT(options["texts"], testing::Contains("AUS").Times(3));
    EXPECT_THAT(AfterRestart("click challenges_tile\nwait 1"), testing::HasSubstr("\"km\""));
}

TEST_P(OneDevice, TheAchievementsCoverTheMainMenuAndGiveItBack) {
    Choose("achievements_button");
    ASSERT_TRUE(Shows("Not a single scratch"));
    GoBack();
    // The one Escape must close the achievements only, and not reach the main menu below, where it
    // would ask about quitting.
    EXPECT_FALSE(Shows("Not a single scratch") || Shows("Leaving already?"));
    Choose("achievements_button");
    // Leaves by confirming the focused "Back" instead of cancelling. The quit button afterwards
    // shows that the main menu takes input again.
    Act("Return", "a", "Back");
    EXPECT_FALSE(Shows("Not a single scratch"));
    Choose("quit_button");
    EXPECT_TRUE(Shows("Leaving already?"));
}

// Names a run by its position, so the array must keep the order of the values in
// INSTANTIATE_TEST_SUITE_P.
std::string NameOf(const testing::TestParamInfo<Hands>& p_run) {
    return std::array{"Keyboard", "Gamepad", "Pointer"}.at(p_run.index);
}

INSTANTIATE_TEST_SUITE_P(By, OneDevice, testing::Values(Hands::Keyboard, Hands::Gamepad, Hands::Pointer), NameOf);

}  // namespace
}  // namespace velmora
