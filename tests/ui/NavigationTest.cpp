/*
 * Builds small scenes from YAML, presses keys and checks where the focus lands and which callbacks
 * ran. Many of the tests share a scene of six buttons that write their names into one list when
 * clicked, so the order and number of clicks are checked along with the focus; others write a
 * scene of their own or start from the main menu. The dialog tests put their answers into the same
 * list. Keys are sent only after a scene is loaded and has run for a moment.
 */
#include "engine/assets/CheckReport.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Controls.h"
#include "support/MenuTest.h"
#include "ui/modals/ConnectionFeedbackManager.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/FocusCheck.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavContextManager.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NavigationTest : public MenuTest {
protected:
    /// A screen with the buttons a to f, whose clicks are recorded, and an empty second screen.
    void Load(std::string_view p_context) {
        Launch();
        // The text goes through fmt::format, so doubled braces become single ones and the one
        // empty pair is replaced by the test's context. That context sits six spaces deep, and a
        // second line in it must bring the same indentation itself.
        WriteContent("scenes/stage.yaml", fmt::format(R"(
- name: root
  Canvas: {{}}
  GxScene: {{}}
  UINavContextManager: {{initial_context: screen}}
  children:
    - name: screen
      {}
      children:
        - {{each: [a, b, c, d, e, f], name: $item, use: widgets/button, UINavControlButton: {{}}}}
    - {{name: other, UINavContext: {{id: pause_menu, activate_on_enable: false}}}}
    - {{use: dialogs/modal_queue, ModalManager: {{activate_on_start: true}}}})",
                                                      p_context));
        engine::Scenes::LoadNow("stage");
        for (const engine::Handle<engine::Object>& button : Find("root/screen").Children()) {
            button->Get<engine::Button>()->onClick.Add(Recorder(button->Name()));
        }
        StepSeconds(0.5f);
    }

    // The callback copies the name but points to the fixture, so it must not run after the test
    // has ended.
    engine::Callback<> Recorder(std::string p_name) {
        return [this, p_name] { m_calls.push_back(p_name); };
    }

    /// Where the focus is after each key.
    std::string Walk(std::initializer_list<std::string_view> p_keys) {
        // Names are joined without a separator, which stays readable because the buttons have
        // one-letter names. A key that leaves no focus adds nothing.
        std::string path;
        for (const std::string_view key : p_keys) {
            Press(key);
            path += Focus();
        }
        return path;
    }

    static UINavContextManager& Manager() { return *UINavContextManager::Instance(); }

    std::vector<std::string> m_calls;
};

TEST_F(NavigationTest, AGridReadsLikeTextAndKeepsTheColumn) {
    Load("UINavContext: {id: options, rows: [[a, ~, b], [c], [], [d, e, f]]}");
    // From a, Right skips the gap to b, then goes on to c and over the empty row to d; Left
    // retraces this to b. Up from the top row wraps to the last one and keeps the third column,
    // which gives f. The next row up has only c, and from its first column Up leads to a.
    EXPECT_EQ(Walk({"Right", "Right", "Right", "Left", "Left", "Up", "Up", "Up"}), "bcdcbfca");
}

TEST_F(NavigationTest, ATableStaysInItsRowAndSkipsGaps) {
    Load("UINavContextTable: {id: options, rows: [[a, b], [c], [d, e]]}");
    // Left and Up at a do nothing, as a table does not wrap. Down from b passes over c's row,
    // which has no second column, and lands on e; the second Down stays there. Left gives d, and
    // Up from the first column finds c.
    EXPECT_EQ(Walk({"Left", "Up", "Right", "Right", "Down", "Down", "Left", "Up"}), "aabbeedc");
}

TEST_F(NavigationTest, SpatialControlsLeadToTheNearestOneThatWayAndUpOrDownToTheOthers) {
    // a and b above, c below b, d far right; e and f are buttons along the bottom, in the rows alone.
    Launch();
    WriteContent("scenes/stage.yaml", R"(
- name: root
  Canvas: {}
  GxScene: {}
  UINavContextManager: {initial_context: screen}
  children:
    - name: screen
      UINavContext: {id: options, rows: [[e, f], [a, b, c, d]], spatial: [a, b, c, d]}
      children:
        - each: [{name: a, at: [-600, 200]}, {name: b, at: [0, 250]}, {name: c, at: [100, -100]},
                 {name: d, at: [700, -150]}, {name: e, at: [-700, -400]}, {name: f, at: [600, -400]}]
          name: $name
          use: widgets/button
          Box: {at: $at, size: 100}
          UINavControlButton: {}
    - {use: dialogs/modal_queue, ModalManager: {activate_on_start: true}})");
    engine::Scenes::LoadNow("stage");
    StepSeconds(0.5f);
    // Positions decide among a to d. From b, c lies 100 to the right but 350 below, so Right goes
    // on to d while Down finds c. Nothing lies above b, so Up falls back on the rows: b is second
    // in its row, and the second control in the row above is f.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // The nearest of the spatial controls that way, or none.
        {"a", "Right", "b"},
        {"b", "Right", "d"},
        {"b", "Down", "c"},
        {"c", "Left", "a"},
        {"c", "Up", "b"},
        {"d", "Left", "c"},
        {"a", "Left", "a"},
        {"d", "Right", "d"},
        // Up and down reach the other controls, and follow the rows when none lies that way.
        {"a", "Down", "e"},
        {"c", "Down", "f"},
        {"b", "Up", "f"},
        {"e", "Right", "f"},
    };
    for (const auto& [from, key, to] : cases) {
        // The focus is placed directly, so a case does not depend on where the one before it
        // ended.
        Manager().ActiveContext()->SetActiveControl(Find(from).Get<UINavControl>());
        Press(key);
        EXPECT_EQ(Focus(), to) << key << " from " << from;
    }
}

TEST_F(NavigationTest, RowsWithoutSlotsTakeNoFocus) {
    Load("UINavContext: {id: options, rows: [[], []]}");
    // The five keys each add an empty name, so the whole path is empty. Return is included to try
    // a confirm while no control has the focus.
    EXPECT_EQ(Walk({"Down", "Right", "Up", "Left", "Return"}), "");
}

TEST_F(NavigationTest, AHeldArrowRepeatsFiveTimesASecond) {
    Load("UINavContext: {id: options, rows: [[a, b, c, d, e, f]]}");
    // The press itself moves from a to b, and the repeats at 0.2 s and 0.4 s reach c and d. The
    // key is released before the one at 0.6 s, which would give e.
    Drive("key Right down\nwait 0.55\nkey Right up");
    EXPECT_EQ(Focus(), "d");
}

TEST_F(NavigationTest, ADefaultActionRunsOnlyWhenTheControlLetsTheButtonThrough) {
    Load("UINavContext: {id: options, rows: [[a, b]], actions: {confirm: [e.Press], cancel: [f.Press]}}");
    // Return is used up by the focused button a, so the context's own confirm action, e, does not
    // run. Escape means nothing to a button and falls through to f. Once the inputs are suspended,
    // another Return adds nothing.
    Press("Return Escape");
    Manager().ActiveContext()->SetSuspendInputs(true);
    Press("Return");
    EXPECT_THAT(m_calls, ElementsAre("a", "f"));
}

TEST_F(NavigationTest, ACompositeStopsAtTheChildThatConsumesAndOtherwiseLetsTheFocusMove) {
    // The context hands Right to the composite on the same object. Here e consumes the press, so f
    // is not run and the focus stays on a. Without the stop setting, further down, both run and,
    // as the composite itself consumes nothing, the focus moves on to b.
    Load(R"(UINavContext: {id: options, rows: [[a, b, c]], actions: {right: .}}
      UINavActionComposite: {consume_event: false, stop_on_child_consume_event: true, child_actions: [[e.Press], [f.Press]]})");
    EXPECT_EQ(Walk({"Right"}), "a");
    EXPECT_THAT(m_calls, ElementsAre("e"));

    // The list belongs to the fixture and is not emptied by a second Load.
    m_calls.clear();
    Load(R"(UINavContext: {id: options, rows: [[a, b, c]], actions: {right: .}}
      UINavActionComposite: {consume_event: false, child_actions: [[e.Press], [f.Press]]})");
    EXPECT_EQ(Walk({"Right"}), "b");
    EXPECT_THAT(m_calls, ElementsAre("e", "f"));
}

TEST_F(NavigationTest, OverlappingActivationsLeaveOneListener) {
    Load("UINavContext: {id: options, rows: [[a]]}");
    // A change of context and two activations overlap before any time has passed. A listener left
    // over from one of them would record a second click for the single Return.
    Manager().ChangeContext(UINavContextId::PauseMenu);
    Manager().ActivateManager();
    Manager().ActivateManager();
    StepSeconds(1.0f);
    Press("Return");
    EXPECT_THAT(m_calls, ElementsAre("a"));

    Manager().OnGamepadDisconnected();
    EXPECT_EQ(Focus(), "a") << "a PC shows the focus with or without a gamepad";
}

TEST_F(NavigationTest, DialogsQueueByPriorityAndGiveTheFocusBack) {
    Load("UINavContext: {id: options, rows: [[a, b]]}");
    Press("Right");
    // The lower number goes first, and equal numbers keep the order in which they were added:
    // first, second, last. The dialog added first is therefore shown at the end.
    ModalManager::AddModal("last", "", Recorder("last"), 2);
    ModalManager::AddModal("first", "", Recorder("yes"), Recorder("no"), 1);
    ModalManager::AddModal("second", "", Recorder("second"), 1, Recorder("before"));
    StepSeconds(1.0f);
    // One Return answers the first dialog. The second runs its opening callback, but the remaining
    // presses cannot answer it until Acknowledge is called.
    Press("Right Return Return Return");
    EXPECT_THAT(m_calls, ElementsAre("yes", "before")) << "the second waits to be acknowledged";

    ModalManager::Acknowledge();
    Drive("wait 1\nkey Return\nwait 1.5\nkey Escape\nwait 1.5");
    EXPECT_THAT(m_calls, ElementsAre("yes", "before", "second", "last"));
    EXPECT_EQ(Focus(), "b");
}

TEST_F(NavigationTest, TheFirstAnswerDisarmsTheOther) {
    Load("UINavContext: {id: options}");
    ModalManager::AddModal("question", "", Recorder("yes"), Recorder("no"), 1);
    StepSeconds(1.0f);
    // Both buttons are clicked directly, one frame apart, so the second click reaches its button
    // whatever the focus is doing by then.
    Find("yes_button").Get<engine::Button>()->Click();
    Step();
    Find("no_button").Get<engine::Button>()->Click();
    EXPECT_THAT(m_calls, ElementsAre("yes"));
}

TEST_F(NavigationTest, AConnectionThatNeverAnswersFailsAndLeaves) {
    OpenMainMenu();
    LoadScene("- {use: dialogs/connection}");
    ConnectionFeedbackManager::ShowSmallFeedback();
    // The checks lie 0.2 s before and 0.2 s after the timeout. They use the class's own constant,
    // so they still hold when the timeout is changed.
    StepSeconds(ConnectionFeedbackManager::TIMEOUT - 0.2f);
    EXPECT_TRUE(Shows("Starting engines"));
    StepSeconds(0.4f);
    EXPECT_TRUE(Shows("Playing offline"));
    StepSeconds(2.0f);
    EXPECT_FALSE(Shows("Playing offline"));
}

TEST_F(NavigationTest, AScrollContextWithOneChildRestsAtItsStart) {
    Launch();
    LoadScene(R"(
- name: list
  Canvas: {}
  GxScene: {}
  UINavContextManager: {initial_context: .}
  ScrollView: {content: strip}
  UINavScrollContext: {id: options, scroll: ., rows: [[only]]}
  children:
    - {name: strip, Box: {anchor: left, at: [-500, 0], size: 4000}, children: [{name: only, UINavControl: {}}]})");
    StepSeconds(2.0f);
    // The strip starts at -500 and has to come back to 0. The tolerance accepts a strip that has
    // all but arrived after two seconds.
    EXPECT_NEAR(Find("strip").Get<engine::Box>()->At().x, 0.0f, 2.0f);
}

TEST_F(NavigationTest, ConfirmAfterAPointerSelectionClicksOneButton) {
    OpenMainMenu();
    for (const char* name : {"world_tour", "quit_button"}) {
        Find(name).Get<engine::Button>()->onClick.Add(Recorder(name));
    }
    // Only the pointer's press is sent, not a click, so it selects the button without adding to
    // the list. The Return that follows must then be the single entry, with none from world_tour.
    engine::UiEvents::Send(Find("quit_button"), engine::UiEvent::PointerDown);
    StepSeconds(0.5f);
    Press("Return");
    EXPECT_THAT(m_calls, ElementsAre("quit_button"));
    EXPECT_EQ(UIStateManager::GetTopActiveState(), "MAIN_MENU_QUIT") << "the press that opens it must not close it";
}

TEST_F(NavigationTest, TheCheckReportsControlsThatTheFocusCannotReach) {
    WriteContent("scenes/lost.yaml", R"(
- name: old
  UINavContext: {id: options, rows: [[listed]]}
  children: [{each: [listed, unlisted], name: $item, UINavControl: {}}]
- name: new
  ViewController: {selected_button: first}
  children:
    - {name: first, Button: {}, GamepadInputNav: {down: second}}
    - {name: second, Button: {}, GamepadInputNav: {}}
    - {name: island, Button: {}, GamepadInputNav: {up: first}})");
    engine::CheckReport report;
    CheckFocusReach(*engine::Scenes::Build("lost"), report);
    // In the first tree, unlisted is missing from the rows. In the second, the selected button
    // leads down to second, but nothing leads to island; its own link up to first does not make it
    // reachable. ElementsAre also rules out a report about the other controls.
    EXPECT_THAT(report.Faults(), ElementsAre(HasSubstr("old/unlisted"), HasSubstr("new/island")));
}

}  // namespace
}  // namespace velmora
