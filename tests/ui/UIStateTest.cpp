/*
 * Exercises the UI's state machine, the views that follow it and the components built on it. The
 * fixture registers states on two layers and records each announced change as previous>next, and
 * many tests compare that list. Layers keep their states apart, so opening POPUP leaves a state on
 * layer 0 as it is. The recording starts only after the scene has run a frame, so a state entered
 * while loading is not in the list.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Controls.h"
#include "support/MenuTest.h"
#include "ui/screens/UIStateManager.h"
#include "ui/state/AbstractView.h"

namespace velmora {
namespace {

using namespace Fenwold::UI::Base;
using testing::ElementsAre;
using testing::HasSubstr;

class UIStateTest : public MenuTest {
protected:
    /// Registers A, B and C on layer 0 and POPUP on layer 5, with these objects below the configuration.
    void Load(std::string_view p_children = "[]", std::string_view p_settings = "") {
        // Doubled braces become single ones in the formatted text. Empty settings leave a comma
        // before the closing brace, which YAML allows.
        LoadScene(
            fmt::format("- UIConfiguration: {{state_map: [{{layer: 0, state_list: [A, B, C]}}, "
                        "{{layer: 5, state_list: [POPUP]}}], {}}}\n  name: ui\n  Canvas: {{}}\n  children: {}",
                        p_settings, p_children));
        Step();
        // Added as an unrecorded listener, which keeps the fixture itself out of the record of
        // listeners.
        Machine().OnAfterViewStateChange.Unrecorded().Add(
            [this](const StateChange& p_change) { m_changes.push_back(p_change.Previous + ">" + p_change.Next); });
    }

    static UIManager& Machine() { return *UIManager::Instance(); }
    static bool IsOn(std::string_view p_name) { return Find(p_name).IsActiveSelf(); }
    static void Click(std::string_view p_name) { engine::UiEvents::Send(Find(p_name), engine::UiEvent::PointerClick); }

    std::vector<std::string> m_changes;
};

TEST_F(UIStateTest, OnlyARealChangeOfStateOrContextIsAnnounced) {
    Load();
    const auto context = std::make_shared<UIContext>();
    Machine().ChangeState("A");
    Machine().ChangeState("A");
    // The state is the same but the context is new, so this is announced as A>A. The repeat with
    // the same context is not.
    Machine().ChangeState("A", false, context);
    Machine().ChangeState("A", false, context);
    Machine().ChangeState("POPUP");
    EXPECT_EQ(UIStateManager::GetTopActiveState(), "POPUP");
    // The first 5 closes POPUP and the second finds the layer empty. -1 and 32 lie outside the
    // layers and must be ignored.
    for (const int layer : {5, 5, -1, 32}) {
        Machine().DisableLayer(layer);
    }
    EXPECT_THAT(m_changes, ElementsAre("NONE>A", "A>A", "NONE>POPUP", "POPUP>NONE"));
    // Layer 0 still holds A, and the name is found whatever its case.
    EXPECT_TRUE(UIStateManager::IsStateActive("a"));
}

TEST_F(UIStateTest, BadRegistrationsAreWarnedAboutAndChangeNothing) {
    Load();
    // Drops whatever loading has logged, so that the exact list below holds only the warnings
    // caused here.
    TakeWarnings();
    Machine().RegisterState(2, "A");
    Machine().RegisterState(32, "FAR");
    // The refused registration must leave no trace, so FAR is an unknown state here.
    Machine().ChangeState("FAR");
    EXPECT_THAT(TakeWarnings(), ElementsAre("Cant register A in layer 2, it was already registered in layer 0",
                                            HasSubstr("FAR in layer 32"), "STATE NOT FOUND: FAR"));
    EXPECT_TRUE(m_changes.empty());
}

TEST_F(UIStateTest, ACooldownKeepsOnlyTheLastRequestOfItsOwnLayer) {
    Load("[]", "state_change_cooldown: 0.5");
    // A is entered at once and starts the cooldown. B has to wait and is replaced by C, while
    // POPUP is on a layer of its own and does not wait. After 0.6 s the change is A>C, and B was
    // never entered.
    for (const char* state : {"A", "B", "C", "POPUP"}) {
        Machine().ChangeState(state);
    }
    EXPECT_THAT(m_changes, ElementsAre("NONE>A", "NONE>POPUP"));
    StepSeconds(0.6f);
    EXPECT_EQ(m_changes.back(), "A>C");
}

TEST_F(UIStateTest, AViewStaysWhileAnotherLayerHoldsOneOfItsStates) {
    Load(R"([
      {name: loyal, EmptyView: {}, ViewConfiguration: {show_on_state_list: [A, POPUP]}},
      {name: fickle, EmptyView: {},
       ViewConfiguration: {show_on_state_list: [A, POPUP], only_hide_when_exiting_all_states: false}},
      {name: late, EmptyView: {}, ViewConfiguration: {show_on_state_list: [A], intro_delay: 0.3}}])",
         "force_active_views: true, default_state: [{state: A}]");
    EXPECT_TRUE(IsOn("loyal"));
    Machine().ChangeState("POPUP");
    // A ends here while POPUP stays. That is enough to keep loyal on, but fickle goes as soon as
    // one of its states is left. The 0.3 s delay of late has not run out yet, and its intro must
    // not start afterwards.
    Machine().ChangeState("B");
    StepSeconds(1.0f);
    EXPECT_TRUE(IsOn("loyal"));
    EXPECT_FALSE(IsOn("fickle"));
    EXPECT_FALSE(IsOn("late")) << "it was hidden during its intro's delay";
}

TEST_F(UIStateTest, AnOutroKeepsItsViewOnAndCanBlockRequests) {
    Load("[{name: screen, use: menus/screen, with: {state: A}}]", "block_state_change_during_transitions: true");
    Machine().ChangeState("A");
    // Lets the intro finish first, since a transition still running would block the request for B
    // as well.
    StepSeconds(0.5f);
    Machine().ChangeState("B");
    Machine().ChangeState("C");
    // Two frames into the outro the view is still on; half a second later it is off.
    Step(2);
    EXPECT_TRUE(IsOn("screen"));
    StepSeconds(0.5f);
    EXPECT_FALSE(IsOn("screen"));
    EXPECT_EQ(m_changes.back(), "A>B") << "a blocked request is dropped, not queued";
}

TEST_F(UIStateTest, ShowingDuringAnOutroCompletesItFirst) {
    Load("[{name: screen, use: menus/screen, with: {state: A}}]");
    Machine().ChangeState("A");
    StepSeconds(0.5f);
    std::vector<bool> reports;
    // Added after the intro, so that the list holds only what the next two changes cause.
    Find("screen").Get<AbstractView>()->VisibilityChange.Add(
        [&](AbstractView&, bool p_on) { reports.push_back(p_on); });
    Machine().ChangeState("B");
    Step(2);
    // Asked for in the middle of the outro. The view must first report that it is hidden and then
    // that it is shown, and end in its entering animation.
    Machine().ChangeState("A");
    StepSeconds(1.0f);
    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_EQ(Find("screen").Get<engine::Animator>()->CurrentState().name, "entering");
}

TEST_F(UIStateTest, AValidatorMayRefuseAStateOrPutAnotherInItsPlace) {
    struct Doorman : IUIStateValidator {
        bool ValidateState(std::span<const std::string>, std::string& p_state) override {
            // The state is passed by reference, so the validator replaces it in place: A becomes B
            // and is accepted, while C is refused.
            p_state = p_state == "A" ? "B" : p_state;
            return p_state != "C";
        }
    };
    Load();
    TakeWarnings();
    Machine().SetUIStateValidator(std::make_shared<Doorman>());
    // A null validator is refused with a warning and Doorman stays in charge. Otherwise A would be
    // entered under its own name and C would be let in.
    Machine().SetUIStateValidator(nullptr);
    Machine().ChangeState("A");
    Machine().ChangeState("C");
    EXPECT_THAT(m_changes, ElementsAre("NONE>B"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("uiStateValidator can't be null.", "STATE NOT VALID: C"));
}

TEST_F(UIStateTest, AControllerStopsListeningWhenDisabledAndGoesWithItsLastView) {
    Load("[{name: screen, EmptyView: {}, ViewConfiguration: {show_on_state_list: [A]}}]");
    const engine::Handle<BaseController> controller = Machine().FindController<BaseController>();
    controller->DisableController();
    Machine().ChangeState("A");
    EXPECT_FALSE(IsOn("screen"));

    controller->AddListeners();
    // A is still the current state, and asking for it again would announce nothing. The way
    // through B makes it a real change.
    Machine().ChangeState("B");
    Machine().ChangeState("A");
    EXPECT_TRUE(IsOn("screen"));

    engine::Destroy(Find("screen"));
    Step();
    LoadScene("- {name: elsewhere}");
    // The handle does not keep the controller alive and reads as false once it is gone.
    EXPECT_FALSE(controller);
}

TEST_F(UIStateTest, TheListenersOfAStateChangeAreRecordedUntilTheyLeave) {
    // Declared before the event that is given it, so it is destroyed after the event.
    Fenwold::Debugging::DebugListenersEditorStrategy record;
    StateChangeEvent event("Change", record);
    engine::Object& listener = engine::Object::Create("listener");
    event.Add(
        &listener, [](const StateChange&) {}, "OnChange");
    event.Unrecorded().Add([](const StateChange&) {});
    // Two listeners were added, but the unrecorded one leaves no entry. Removing the other by its
    // owner and name empties the record.
    EXPECT_THAT(*record.GetItems(), ElementsAre(testing::FieldsAre("Change", "Object", "OnChange", 1)));
    event.RemoveAll(listener, "OnChange");
    EXPECT_TRUE(record.GetItems()->empty());
}

TEST_F(UIStateTest, BackButtonsReturnToWhereThePlayerCameFrom) {
    Load(R"([{name: flow, StateFlowComponent: {state_flow_list: [{from_state: C, to_state: "A, B"}]}},
             {name: stack, StateStackComponent: {possible_state_list: [A, B, C]}}])");
    const auto visit = [this] {
        for (const char* state : {"A", "B", "C"}) {
            Machine().ChangeState(state);
        }
        m_changes.clear();
    };
    visit();
    // The stack leads from C to B and then to A. The third press has nowhere left to go and
    // changes nothing.
    for (int press = 0; press < 3; ++press) {
        Click("stack");
    }
    EXPECT_THAT(m_changes, ElementsAre("C>B", "B>A"));
    visit();
    // The flow lists A and B as targets from C and picks B, which was visited last. It has no
    // entry for leaving B, so the second click only logs an error.
    Click("flow");
    Click("flow");
    EXPECT_THAT(m_changes, ElementsAre("C>B"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not find a state to go to"));
}

TEST_F(UIStateTest, TheBusCarriesEvenASilentToggleChange) {
    // The follower names a behaviour for on alone, so it is expected to stay on when the leader
    // goes off again. The value is quoted because some YAML readers take a plain on for true.
    Load(R"([{name: leader, Toggle: {}, ToggleEventDispatcher: {event_type: lights}},
             {name: follower, Toggle: {},
              ToggleEventListenerOnToggle: {event_list: [{event_type: lights, on_behavior: "on"}]}}])");
    Find("leader").Get<engine::Toggle>()->SetOnWithoutNotifying(true);
    Step();
    Find("leader").Get<engine::Toggle>()->SetOn(false);
    EXPECT_TRUE(Find("follower").Get<engine::Toggle>()->IsOn());
}

TEST_F(UIStateTest, TheDebuggerSetsStatesAndClosesFromItsOwnRow) {
    Load("[{use: menus/state_debugger}]");
    // The debugger is opened by its key and sets POPUP with a click. Clicking the row of layer 31
    // closes the debugger itself, so its rows are gone while POPUP stays open.
    Drive("key [\nwait 0.1\nclick \"POPUP\"\nwait 0.1\nclick \"Layer 31\"\nwait 0.1");
    EXPECT_THAT(Machine().CurrentStates(), ElementsAre("POPUP"));
    EXPECT_FALSE(Shows("Layer 5"));
}

}  // namespace
}  // namespace velmora
