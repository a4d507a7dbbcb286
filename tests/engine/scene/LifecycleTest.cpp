/*
 * Checks the order in which components, scenes, transforms, pooled objects and routines do their
 * work over the frames. Diarists and routines write to one shared list, g_calls; a test steps the
 * engine, then takes the list and mostly compares it whole, so that a missing, extra or misplaced
 * call shows. The transform tests compare numbers instead, some to the last bit, because a cached
 * matrix must not differ from a fresh one.
 */
#include <functional>

#include "engine/scene/ObjectPool.h"
#include "engine/scene/Registry.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> g_calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(g_calls, {});
}

/// Notes each lifecycle call, and may misbehave in one of them.
class Diarist : public Component {
public:
    static void Describe(Schema<Diarist>& p_schema) {
        p_schema.Field("throws_in", &Diarist::m_throwsIn);
        p_schema.Field("dies_in", &Diarist::m_diesIn);
    }

private:
    // A death comes before the note, so the disable and destroy it causes are listed ahead of the
    // call that caused them, and a throw comes after it. Name() is still used after DestroyNow, so
    // the component has to outlive its destruction until the call returns.
    void Note(const std::string& p_call) {
        if (p_call == m_diesIn) {
            DestroyNow(GetObject());
        }
        g_calls.push_back(Name() + " " + p_call);
        if (p_call == m_throwsIn) {
            throw std::runtime_error("thrown on purpose");
        }
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string m_throwsIn;
    std::string m_diesIn;
};

class Lifecycle : public EngineTest {
protected:
    Lifecycle() { Registry::Instance().Add<Diarist>(); }

    /// A base, an arm and a hand, each turned, scaled and placed askew, so that every matrix of the chain matters.
    struct Chain {
        Object& Base;
        Object& Arm;
        Object& Hand;
    };
    Chain LoadSkewedChain() {
        LoadScene(
            "[{name: base, position: [0.3, -7.1, 12.9], rotation: [13, 71, -29], scale: [1.7, 0.9, 2.3], children: "
            "[{name: arm, position: [1.1, 0.7, -3.3], rotation: [-41, 8, 97], scale: 0.61, children: [{name: "
            "hand}]}]}]");
        return {*FindObject("base"), *FindObject("base/arm"), *FindObject("base/arm/hand")};
    }
};

TEST_F(Lifecycle, CallsComeInOrderAndOnlyForActiveObjects) {
    LoadScene(R"(
- {name: a, Diarist: , children: [{name: hidden, active: false, Diarist: }]}
- {name: b, Diarist: {enabled: false}}
)");
    // The hidden child gets no call at all, while a disabled component on an active object is
    // created but not enabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "b create"));
    FindObject("b")->Get<Diarist>()->SetEnabled(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("b enable", "a start", "b start", "a update", "b update", "a late", "b late"));

    const Handle<Object> a = FindObject("a");
    // Destroy waits for the end of the frame, so a is still updated once; SetActive(false) acts at
    // once, and b gets no update.
    Destroy(*a);
    FindObject("b")->SetActive(false);
    EXPECT_TRUE(a);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("b disable", "a update", "a late", "a disable", "a destroy"));
    EXPECT_FALSE(a);
}

TEST_F(Lifecycle, AComponentThatThrowsOrDestroysItselfLeavesTheRestRunning) {
    LoadScene(R"(
- {name: doomed, Diarist: {dies_in: update}}
- {name: faulty, Diarist: {throws_in: update}}
- {name: stillborn, Diarist: {dies_in: create}}
)");
    EXPECT_FALSE(FindObject("stillborn"));
    TakeCalls();
    Step();
    // The doomed one dies within its update and gets no late call. The faulty one throws in its
    // update, yet its late call still follows.
    EXPECT_THAT(TakeCalls(), ElementsAre("doomed start", "faulty start", "doomed disable", "doomed destroy",
                                         "doomed update", "faulty update", "faulty late"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Diarist::Update on \"faulty\": thrown on purpose")));
}

TEST_F(Lifecycle, LoadsFinishInOrderAndABrokenOneChangesNothing) {
    WriteContent("scenes/first.yaml", "[{name: old}, {name: kept}]");
    WriteContent("scenes/second.yaml", "[{name: two, Diarist: }]");
    WriteContent("scenes/third.yaml", "[{name: three, Diarist: }]");
    WriteContent("scenes/broken.yaml", "[{name: x, Nonsense: }]");
    Scenes::LoadNow("first");
    KeepAcrossScenes(*FindObject("kept"));

    const Operation broken = Scenes::Load("broken");
    Step();
    EXPECT_TRUE(broken.HasFailed());
    EXPECT_TRUE(FindObject("old"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("content/scenes/broken.yaml:1")));

    // Both loads are asked for before either has finished. The second scene replaces the old one,
    // sparing what was kept, and the third is added to it.
    Scenes::Load("second");
    const Operation third = Scenes::Load("third", LoadMode::Additive);
    ASSERT_TRUE(StepUntil([&] { return third.IsDone(); }));
    EXPECT_EQ(TakeCalls().front(), "two create");
    EXPECT_EQ(Scenes::Active().Name(), "second");
    EXPECT_FALSE(FindObject("old"));
    EXPECT_TRUE(FindObject("kept") && FindObject("three"));
}

TEST_F(Lifecycle, WorldPositionsFollowTheParentsAndSurviveReparenting) {
    LoadScene(
        "[{name: arm, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: hand, position: [0, 0, "
        "1]}]}]");
    Object& hand = *FindObject("arm/hand");
    // The turn sends the hand's z to x and the scale doubles it: 1 + 2 * 1 = 3.
    EXPECT_LT(glm::distance(hand.Position(), Vec3(3, 0, 0)), 1e-5f);
    FindObject("arm")->SetLocalPosition({0, 5, 0});
    hand.SetParent({});
    // Leaving the parent keeps the world position, (0, 5, 0) + (2, 0, 0), as the new local one.
    EXPECT_LT(glm::distance(hand.LocalPosition(), Vec3(2, 5, 0)), 1e-5f);
    EXPECT_LT(glm::distance(hand.Forward(), kRight), 1e-5f);
}

TEST_F(Lifecycle, AWorldPositionIsSetThroughTheParentsLatestTurn) {
    LoadScene("[{name: arm, position: [1, 0, 0], children: [{name: hand}]}]");
    Object& arm = *FindObject("arm");
    Object& hand = *FindObject("arm/hand");
    const Vec3 target{1, 0, 2};
    hand.SetPosition(target);
    EXPECT_EQ(hand.LocalPosition(), Vec3(0, 0, 2));
    // A quarter turn about y takes z to x and -x to z, so the same target now lies at (-2, 0, 0)
    // for the hand. An inverse kept from before the turn would give (0, 0, 2) again.
    arm.SetLocalEuler({0, 90, 0});
    hand.SetPosition(target);
    EXPECT_LT(glm::distance(hand.LocalPosition(), Vec3(-2, 0, 0)), 1e-5f) << "turned";
    arm.SetLocalEuler({0, 0, 0});
    arm.SetLocalPosition({0, 0, 1});
    hand.SetPosition(target);
    EXPECT_EQ(hand.LocalPosition(), Vec3(1, 0, 1)) << "turned back, then moved";
}

TEST_F(Lifecycle, APositionReadBeforeTheMatrixIsTheMatrixsOwnToTheBit) {
    auto [base, arm, hand] = LoadSkewedChain();
    // Each move leaves a different part of the chain stale when the hand is asked where it is.
    const std::vector<std::pair<Object*, Vec3>> moves = {{&hand, {0.37f, -2.9f, 5.3f}},
                                                         {&arm, {-0.01f, 33.3f, 0.7f}},
                                                         {&base, {101.7f, 0.2f, -9.9f}},
                                                         {&hand, {-1e-3f, 4e4f, 7.77f}},
                                                         {&base, {-0.5f, -0.25f, 1e-6f}}};
    for (const auto& [moved, place] : moves) {
        moved->SetLocalPosition(place);
        // The position is read before the matrix, since asking for the matrix first could bring
        // the chain up to date and hide a wrong shortcut.
        const Vec3 asked = hand.Position();
        EXPECT_EQ(asked, Vec3(hand.WorldMatrix()[3])) << moved->Name() << " moved";
        EXPECT_EQ(hand.Position(), asked);
        EXPECT_EQ(arm.Position(), Vec3(arm.WorldMatrix()[3]));
    }
}

TEST_F(Lifecycle, AMatrixKeptAcrossMovesIsTheOneComposedAfreshToTheBit) {
    auto [base, arm, hand] = LoadSkewedChain();
    const auto composed = [](const Object& p_object) {
        return ComposeMatrix(p_object.LocalPosition(), p_object.LocalRotation(), p_object.LocalScale());
    };
    // Moves alone keep the axes of the matrices below them; a turn or a new scale between them does not.
    const std::vector<std::function<void()>> changes = {
        [&] { hand.SetLocalPosition({0.37f, -2.9f, 5.3f}); },  [&] { arm.SetLocalPosition({-0.01f, 33.3f, 0.7f}); },
        [&] { base.SetLocalPosition({101.7f, 0.2f, -9.9f}); }, [&] { arm.SetLocalEuler({3.0f, -77.0f, 12.5f}); },
        [&] { hand.SetLocalPosition({-1e-3f, 4e4f, 7.77f}); }, [&] { base.SetLocalScale({0.5f, 3.0f, 1.25f}); },
        [&] { base.SetLocalPosition({-0.5f, -0.25f, 1e-6f}); }};
    for (std::size_t index = 0; index < changes.size(); ++index) {
        changes[index]();
        // The product runs from the left, (base * arm) * hand. With floats another grouping may
        // differ in the last bits, and the comparison is exact.
        EXPECT_EQ(hand.WorldMatrix(), composed(base) * composed(arm) * composed(hand)) << "after change " << index;
        EXPECT_EQ(arm.WorldMatrix(), composed(base) * composed(arm)) << "after change " << index;
    }
}

TEST_F(Lifecycle, APoolReusesACopyThatWasReturnedOnce) {
    WriteContent("templates/prop.yaml", "Diarist:");
    const Object& prop = *Assets::LoadTemplate("prop");
    ObjectPool& pool = Object::Create("pool").Add<ObjectPool>();
    const Handle<Object> first = pool.Spawn(prop);
    EXPECT_TRUE(ObjectPool::Return(*first));
    // A second return is refused. Were the copy in the pool twice, the last Spawn could hand out
    // the object already in use.
    EXPECT_FALSE(ObjectPool::Return(*first));
    EXPECT_EQ(pool.Spawn(prop), first);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("prop(Clone) create", "prop(Clone) enable", "prop(Clone) disable", "prop(Clone) enable"));
    EXPECT_NE(pool.Spawn(prop), first);
}

class Routines : public EngineTest {
protected:
    Component& NewOwner() { return Object::Create("owner").Add<Component>(); }
};

// The note is taken by value, so it lives in the routine's own frame after the caller's expression
// has ended.
Routine NoteAfter(float p_seconds, std::string p_note) {
    co_await Seconds(p_seconds);
    g_calls.push_back(fmt::format("{} at {}", p_note, Time::Frame()));
}

Routine Nest(Operation p_other) {
    g_calls.emplace_back("at once");
    co_await NoteAfter(0.1f, "inner");
    co_await p_other;
    co_await EndOfFrame();
    g_calls.push_back(fmt::format("outer at {}", Time::Frame()));
}

TEST_F(Routines, RunAtOnceAndResumeOnTimeInStartOrder) {
    Component& owner = NewOwner();
    const Operation slow = owner.Start(NoteAfter(0.2f, "slow"));
    owner.Start(NoteAfter(0.1f, "quick"));
    owner.Start(Nest(slow));
    Step(20);
    // 0.1 s ends in frame 6 and 0.2 s in frame 12. Within a frame the routine started first goes
    // first, and Nest, which waits for `slow` and then for the end of the frame, still finishes in
    // frame 12.
    EXPECT_THAT(TakeCalls(), ElementsAre("at once", "quick at 6", "inner at 6", "slow at 12", "outer at 12"));
}

Routine EndByOwnHand(std::function<void()> p_end) {
    // Read after p_end has ended the routine, so the frame that holds it must survive until the
    // next wait. At 40 characters it exceeds the short-string buffer of common libraries and lies
    // on the heap.
    const std::string local(40, 'x');
    co_await NextFrame();
    p_end();
    g_calls.push_back(local.substr(0, 3));
    co_await NextFrame();
    g_calls.emplace_back("resumed");
}

TEST_F(Routines, MayStopThemselvesOrDestroyTheirOwner) {
    Component& stopper = NewOwner();
    Component& destroyer = NewOwner();
    Component& sleeper = NewOwner();
    stopper.Start(EndByOwnHand([&] { stopper.StopAllRoutines(); }));
    const Operation destroyed = destroyer.Start(EndByOwnHand([&] { DestroyNow(destroyer.GetObject()); }));
    // Switching the object off ends its routines, and switching it on again does not bring them
    // back, so "resumed" is not noted.
    sleeper.Start(EndByOwnHand([&] {
        sleeper.GetObject().SetActive(false);
        sleeper.GetObject().SetActive(true);
    }));
    Step(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("xxx", "xxx", "xxx"));
    EXPECT_TRUE(destroyed.IsDone());
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("thrown on purpose");
}

Routine CallThrow() {
    // The exception passes from the inner routine into this one and ends it here, so the line
    // below is not reached.
    co_await Throw();
    g_calls.emplace_back("went on");
}

TEST_F(Routines, AnExceptionEndsTheWholeRoutineAndIsLoggedOnce) {
    const Operation routine = NewOwner().Start(CallThrow());
    Step(2);
    EXPECT_TRUE(routine.HasFailed());
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("thrown on purpose")));
}

TEST_F(Routines, DelayedCallsRepeatUntilCancelledAndDieWithTheirOwner) {
    Component& owner = NewOwner();
    Component& doomed = NewOwner();
    int count = 0;
    // Fires at 0.1, 0.6 and 1.1 s, three times before it is cancelled; the call of the destroyed
    // owner would have added 100.
    CallRepeating(0.1f, 0.5f, {&owner, [&] { ++count; }});
    CallLater(0.1f, {&doomed, [&] { count += 100; }});
    DestroyNow(doomed);
    StepSeconds(1.1f);
    CancelAllCalls(owner);
    StepSeconds(1.0f);
    EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace engine
