/*
 * Runs a table of menu walks, each once with keys and once with a gamepad, and compares the object
 * that has the focus at the end. `Script` turns the moves of a case into a drive script: it
 * expands the named ways, translates the shorthands and looks up the rest in the table of the
 * current device. A new case therefore needs just a row, as long as its moves exist in both device
 * tables.
 */
#include <map>

#include "engine/base/Strings.h"
#include "support/MenuTest.h"

namespace velmora {
namespace {

/// Where the focus must be after moves from the main menu. A move is `up`, `down`, `left`, `right`, `confirm`, `back`
/// or `pause`, as each device sends it; `click=NAME` is the pointer on an object, `wait=S` lets a screen load,
/// `race=ID` loads a race and waits for its start, and a name of `kWays` is the way to that screen.
struct FocusCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string_view Name;
    std::string_view Moves;
    // Compared with the object's name exactly.
    std::string_view Focus;
};

constexpr std::string_view kToStory = "right right confirm wait=1 confirm wait=1";
// Starts with the same moves as `kToStory`, then goes back and confirms twice more.
constexpr std::string_view kToCareer = "right right confirm wait=1 confirm wait=1 back confirm wait=1 confirm wait=1";
// `career` is itself a name of `kWays`, which `Script` expands in turn. A way must not lead back
// to itself, or the expansion would never end.
constexpr std::string_view kToStrategy = "career confirm wait=1";
constexpr std::string_view kToOptions = "down right right confirm";
constexpr std::string_view kToChallenges = "right confirm wait=1";
constexpr std::string_view kRace = "race=san_francisco_01";
/// The ways to the screens that several cases start from.
const std::map<std::string_view, std::string_view> kWays{{"story", kToStory},           {"career", kToCareer},
                                                         {"strategy", kToStrategy},     {"options", kToOptions},
                                                         {"challenges", kToChallenges}, {"race", kRace}};

// clang-format off
const FocusCase kCases[] = {
    {"MainMenuDownFromWorldTour",        "down",                                             "quit_button"},
    {"MainMenuDownFromChallenges",       "right down",                                       "achievements_button"},
    {"MainMenuUpFromTheTrophy",          "right down up",                                    "challenges_tile"},
    {"MainMenuUpFromOptions",            "down right right up",                              "campaigns_tile"},
    {"ChallengesBackFromTheCars",        "challenges right down confirm wait=1 back wait=1", "next_button"},
    {"ChallengesBackFromThePrize",       "challenges right confirm wait=1 back wait=1",      "prize_button"},
    {"OptionsBackFromControls",          "options right down down confirm back",             "to_controls"},
    {"OptionsBackAfterClickingControls", "options click=to_controls back",                   "to_controls"},
    {"PauseBackFromControls",            "race pause down down confirm back",                "to_controls"},
    {"PauseNoToRetry",                   "race pause down confirm confirm",                  "retry"},
    {"PauseNoToQuit",                    "race pause up confirm confirm",                    "quit"},
    {"EachNewPauseStartsOnResume",       "race pause down down back wait=2 pause",           "resume"},
    {"StoryBackFromPageOne",             "story back down",                                  "story"},
    {"StoryBackFromPageTwo",             "story confirm back down",                          "story"},
    {"StoryBackFromPageThree",           "story confirm confirm back down",                  "story"},
    {"StoryCloseOnPageTwo",              "story confirm left confirm down",                  "story"},
    {"StoryBackFromItsButton",           "story back down confirm wait=1 back",              "story"},
    {"CareerBackFromTheProgress",        "career down confirm wait=1 back wait=1",           "progress_button"},
    {"CareerBackFromTheStrategy",        "career confirm wait=1 back wait=1",                "button_1"},
    {"StrategyDown",                     "strategy down",                                    "card_2"},
    {"StrategyUpFromTheTopCard",         "strategy up",                                      "card_3"},
    {"StrategyLeftAndRightStillStep",    "strategy right right left",                        "card_2"},
};
// clang-format on

/// What each device sends for a move.
struct Hands {
    std::string_view Name;
    // Keyed by the move's word. Both devices need the same keys, because each case runs on both.
    std::map<std::string_view, std::string_view> Lines;
};

// `back` and `pause` are the same key here but different buttons on the gamepad, so the cases must
// use the word that fits the situation, even where the keyboard would not notice.
const Hands kKeys{"Keys",
                  {{"up", "key Up"},
                   {"down", "key Down"},
                   {"left", "key Left"},
                   {"right", "key Right"},
                   {"confirm", "key Return"},
                   {"back", "key Escape"},
                   {"pause", "key Escape"}}};
const Hands kGamepad{"Gamepad",
                     {{"up", "pad dpup"},
                      {"down", "pad dpdown"},
                      {"left", "pad dpleft"},
                      {"right", "pad dpright"},
                      {"confirm", "pad a"},
                      {"back", "pad b"},
                      {"pause", "pad start"}}};

using Param = std::tuple<FocusCase, const Hands*>;

class FocusCasesTest : public MenuTest, public testing::WithParamInterface<Param> {
protected:
    // The device travels as a pointer, so the test can recognise the gamepad by its address.
    static const Hands& Device() { return *std::get<1>(GetParam()); }

    /// The drive script of the moves, with the shorthands for the ways to a screen spelt out.
    static std::string Script(std::string_view p_moves) {
        std::string script;
        for (const std::string& move : engine::Split(p_moves, ' ')) {
            // The whole word is looked up before the prefixes are tried: `race` is a way, while
            // `race=san_francisco_01` is not in the map and reaches its own branch below.
            if (const auto way = kWays.find(move); way != kWays.end()) {
                // `strategy` gives `career confirm wait=1`, and `career` then gives its own moves,
                // so the result holds plain drive lines only.
                script += Script(way->second);
            } else if (move.starts_with("wait=")) {
                // Drops the five characters of `wait=`: `wait=1` becomes `wait 1`.
                script += fmt::format("wait {}\n", move.substr(5));
            } else if (move.starts_with("click=")) {
                script += fmt::format("click {}\nwait 0.6\n", move.substr(6));
            } else if (move.starts_with("race=")) {
                // The pause menu cases start from here, so the script waits out the countdown and
                // one second more.
                script += fmt::format("race {}\nuntil race racing\nwait 1\n", move.substr(5));
            } else {
                // `down` becomes `key Down` or `pad dpdown`, followed by a pause for the menu to
                // react. A misspelt move makes `at` throw, so a typing error fails the case
                // instead of being skipped.
                script += fmt::format("{}\nwait 0.6\n", Device().Lines.at(move));
            }
        }
        return script;
    }
};

TEST_P(FocusCasesTest, TheFocusIsWhereThePlayerExpectsIt) {
    const FocusCase& focusCase = std::get<0>(GetParam());
    Launch();
    // The gamepad is connected before the main menu opens, so the whole walk happens with it
    // present.
    if (&Device() == &kGamepad) {
        Drive("pad connect\nwait 1");
    }
    OpenMainMenu();
    Drive(Script(focusCase.Moves));
    // The moves go into the message because the test's name alone does not tell the path.
    EXPECT_EQ(Focus(), focusCase.Focus) << "after " << focusCase.Moves;
}

// The empty first argument leaves the suite without a prefix. `Combine` pairs each case with each
// device, so one row makes two tests.
INSTANTIATE_TEST_SUITE_P(, FocusCasesTest,
                         testing::Combine(testing::ValuesIn(kCases), testing::Values(&kKeys, &kGamepad)),
                         [](const testing::TestParamInfo<Param>& p_info) {
                             // Gives names such as `StrategyDown_Keys` and `StrategyDown_Gamepad`;
                             // without the device, the two would clash.
                             return fmt::format("{}_{}", std::get<0>(p_info.param).Name,
                                                std::get<1>(p_info.param)->Name);
                         });

}  // namespace
}  // namespace velmora
