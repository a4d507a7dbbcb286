/*
 * Loads small scenes written as YAML and drives the framework's components through them: message
 * dispatchers, animators, the loading manager and attachments. The fixture registers the framework
 * and the local test types before a scene can name them. Each test then sends a message, moves an
 * object or starts a load, steps the engine so the effects spread, and reads the animators or the
 * object tree.
 */
#include "engine/scene/Registry.h"
#include "framework/Register.h"
#include "framework/animation/AnimatorStatePreserver.h"
#include "framework/animation/StateMachineEventDispatcher.h"
#include "framework/attachments/Attachments.h"
#include "framework/events/MessageDispatchers.h"
#include "framework/scenes/LoadingManager.h"
#include "support/EngineTest.h"

namespace Fenwold {
namespace {

using engine::FindObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The scene text and an expected error message spell out these names, so renaming one means
// changing those too.
enum class Mount { Clip, Bolt };
enum class Side { Roof, Boot };
struct Rack : Attachments::BaseAttachmentSlot<Mount, Side> {};
struct Hook : Attachments::BaseAttachmentPoint<Mount> {};
struct Luggage : Attachments::BaseAttachmentRoot<Mount, Side> {};

struct StateCounter : engine::Component, Animation::IAnimatorStateEnterHandler {
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& p_state, int) override {
        // Entries into other states, such as shut, are ignored.
        entries += p_state.IsName("open") ? 1 : 0;
    }
    int entries = 0;
};

class SceneComponents : public engine::EngineTest {
protected:
    SceneComponents() {
        RegisterFramework(engine::Registry::Instance());
        engine::Registry::Instance().Add<Rack, Hook, Luggage, StateCounter>();
    }

    // Builds house, door and knob, nested in that order, each with its own counter, so a test can
    // see whether a state change is passed up or down the tree. On the door, the unlock message
    // sets ajar, which moves the animator from shut to open.
    engine::Animator& LoadDoor() {
        LoadScene(R"(
- name: house
  StateCounter:
  children:
    - name: door
      Animator: {parameters: {ajar: bool, knocks: integer}, start: shut,
                 states: {shut: {when: {ajar: open}}, open: {when: {not ajar: shut}}}}
      StateMachineEventDispatcher: {call_in_parents: true}
      StateCounter:
      SetAnimatorBoolOnStringMessage: {message: unlock, parameter_to_set: ajar, value_to_set: true}
      SetAnimatorIntOnStringMessage: {message: knock, parameter_to_set: knocks, get_value_from_message: true}
      StringMessageDispatcher: {message_names: [open, spare], messages_to_send: [{message_to_send: unlock}]}
      children: [{name: knob, StateCounter: }]
)");
        return *FindObject("door")->Get<engine::Animator>();
    }
};

TEST_F(SceneComponents, AMessageRaisedByNameMovesAnAnimatorWhoseHandlersHearOfItOnce) {
    LoadDoor();
    // The name is second in the list, but only one message is configured, so there is nothing to
    // send for it.
    FindObject("door")->Send("DispatchMessage", engine::Node::Scalar("spare"));
    // Names match whatever their case. The message sent is unlock, which opens the door; its entry
    // is then heard by the door and its parent but not by the knob.
    FindObject("door")->Send("DispatchMessage", engine::Node::Scalar("OPEN"));
    Step(2);
    const auto entries = [](const char* p_name) { return FindObject(p_name)->Get<StateCounter>()->entries; };
    EXPECT_THAT((std::array{entries("house"), entries("door"), entries("knob")}), ElementsAre(1, 1, 0));
}

TEST_F(SceneComponents, AContactRaisesOnlyItsFlaggedMessage) {
    const engine::Animator& door = LoadDoor();
    // Adds to the loaded scene rather than replacing it: the door reference is still read
    // afterwards.
    LoadScene(R"(
- {name: visitor, ContactBody: , BoxCollider: }
- name: mat
  BoxCollider:
  StringMessageDispatcherOnCollisionWithIntParam:
    message_on_trigger_enter: {message_to_send: knock, param: 3}
    message_on_trigger_exit: {dispatch_message: true, message_to_send: knock, param: 7}
)");
    Step();
    // The contact has begun, but the enter message lacks the dispatch flag, so its 3 never reaches
    // the animator.
    EXPECT_EQ(door.GetInteger("knocks"), 0);
    // Deactivating the visitor ends the contact, which raises the flagged exit message with 7.
    FindObject("visitor")->SetActive(false);
    Step();
    EXPECT_EQ(door.GetInteger("knocks"), 7);
}

TEST_F(SceneComponents, APreserverPutsBackTheFirstStateThatWasPushed) {
    engine::Animator& door = LoadDoor();
    Animation::AnimatorStatePreserver preserver(door);
    preserver.PushAnimatorState();
    door.SetBool("ajar", true);
    Step(2);
    // The door is open by now. A second push warns and keeps the first saved state, so the pop
    // returns to shut, without a step in between.
    preserver.PushAnimatorState();
    preserver.PopAnimatorState();
    EXPECT_EQ(door.CurrentState().name, "shut");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Stacking multiple states")));
}

TEST_F(SceneComponents, TheLoaderChangesScenesBehindItsScreenOneLoadAtATime) {
    WriteContent("scenes/target.yaml", "[]");
    WriteContent("scenes/extra.yaml", "[]");
    // The Fade parameter moves the animator between hidden and shown, and entering each state
    // calls back into the loading manager. Both transitions and both callbacks have to stay for
    // the screen to come and go.
    LoadScene(R"(
- name: loader
  FenwoldLoadingManager: {loading_modes: [{loading_mode_key: slow, in_bool: Fade, delay_before_load: 1}]}
  Animator: {parameters: {Fade: bool}, start: hidden, states: {
    hidden: {when: {Fade: shown}, on_enter: .SetLoadScreenOff}, shown: {when: {not Fade: hidden}, on_enter: .SetLoadScreenOn}}}
)");
    bool extraWasThere = false;
    const engine::Operation load =
        Scenes::LoadingManager::Load("slow", "target", {"extra"}, Scenes::LoadingManager::CallActionRoutine([&] {
                                         // Records whether the extra scene was already loaded when
                                         // the routine ran, which can only be seen from inside it.
                                         extraWasThere = static_cast<bool>(engine::Scenes::Find("extra"));
                                     }));
    // A load requested while another runs is refused with a warning and returns an operation that
    // is already done.
    EXPECT_TRUE(Scenes::LoadingManager::Load("slow", "extra").IsDone());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("before being done with the first")));

    // Just short of the 1 second delay, so the target scene must not be there yet.
    StepSeconds(0.9f);
    EXPECT_FALSE(engine::Scenes::Find("target"));
    ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }, 1.0f));
    EXPECT_EQ(engine::Scenes::Active().Name(), "target");
    EXPECT_TRUE(extraWasThere);
    EXPECT_FALSE(FindObject("loader")->Get<engine::Animator>()->GetBool("Fade"));

    const auto fail = [] { throw std::runtime_error("no grid"); };
    const engine::Operation failing =
        Scenes::LoadingManager::Load("slow", "extra", {}, Scenes::LoadingManager::CallActionRoutine(fail));
    ASSERT_TRUE(StepUntil([&] { return failing.IsDone(); }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no grid")));
    EXPECT_FALSE(FindObject("loader")->Get<engine::Animator>()->GetBool("Fade"));
    // Being accepted shows that the failed routine did not leave the manager busy; the earlier
    // refusal returned a finished operation instead.
    EXPECT_TRUE(Scenes::LoadingManager::Load("slow", "target").IsRunning());
}

TEST_F(SceneComponents, AnAttachmentLandsOnItsSlotAndDetachingDestroysOnlyItsPivot) {
    LoadScene(R"(
- {name: car, children: [{name: rack, position: [0, 2, 0], Rack: {slot_type: bolt}}]}
- name: shelf
  children:
    - {name: case, Luggage: {target_root: car}, children: [{name: hook, position: [1, 0, 0], Hook: {slot_type: bolt}}]}
)");
    Luggage& luggage = *FindObject("case")->Get<Luggage>();
    // Detaching before anything was attached must leave the case where it is, under the shelf.
    luggage.Detach();
    Step();
    ASSERT_TRUE(FindObject("shelf/case"));

    // The second call also succeeds but must not add another pivot, as the child count confirms.
    ASSERT_TRUE(luggage.Attach() && luggage.Attach());
    Step();
    EXPECT_EQ(FindObject("rack")->ChildCount(), 1);
    // The hook, not the case, lands on the slot. It sits 1 unit along x inside the case, so the
    // case itself ends up at (-1, 2, 0).
    EXPECT_EQ(FindObject("rack/pivot/case/hook")->Position(), engine::Vec3(0, 2, 0));
    luggage.Detach();
    Step();
    EXPECT_TRUE(FindObject("case") && !FindObject("pivot"));

    // The car has no slot at this location, so attaching returns false and logs both the location
    // and the target's name.
    luggage.TargetLocation = Side::Boot;
    EXPECT_FALSE(luggage.Attach());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[AttachmentRoot] Slot Boot not found in target: car")));
}

}  // namespace
}  // namespace Fenwold
