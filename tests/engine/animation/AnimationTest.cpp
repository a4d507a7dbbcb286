/*
 * Tests the three ways of moving things: clips, state machines and tweens. Each test loads an
 * actor from YAML, steps the engine at sixty steps a second, and compares the pose and the notes
 * rung on its Bell with values worked out by hand. The Bell stands in for a game component, with a
 * field that a track can set and a method that events can call.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/CheckReport.h"
#include "engine/scene/Registry.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Bell : Component {
    static void Describe(Schema<Bell>& p_schema) {
        p_schema.Field("word", &Bell::word);
        p_schema.Method("Ring", &Bell::Ring);
    }
    void Ring(const std::string& p_note) { notes.push_back(p_note); }

    std::string word;
    std::vector<std::string> notes;
};

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        Registry::Instance().Add<Bell>();
        EngineTest::SetUp();
    }

    template <class T>
    T& Load(const std::string& p_yaml) {
        // The given text continues the mapping of the actor, so its keys have to be indented by
        // two spaces. The object is kept in m_object for X and Notes, which can't be used before
        // this call.
        m_object = LoadScene("- name: actor\n  Bell: {}\n" + p_yaml).Root().Child(0);
        return *m_object->Get<T>();
    }

    float X() const { return m_object->LocalPosition().x; }
    const std::vector<std::string>& Notes() const { return m_object->Get<Bell>()->notes; }

    Handle<Object> m_object;
};

TEST_F(AnimationTest, AClipRunsEitherWayAndKeepsItsLastPose) {
    ClipPlayer& player = Load<ClipPlayer>(R"(
  ClipPlayer:
    clips:
      slide:
        tracks: {position.x: {0: 0, 1: 60}, "lamp:active": {0: false, 0.9: true}, Bell.word: {0: far, 0.5: near}}
        events: {0: {.Ring: start}, 1: {.Ring: end}}
  children: [{name: lamp}])");
    player.PlayForward("slide");
    Step(45);
    EXPECT_NEAR(X(), 45.0f, 0.01f);
    // Forty-five steps are 0.75 seconds, short of the key at 0.9 but past the one at 0.5 that sets
    // the word.
    EXPECT_FALSE(m_object->Find("lamp")->IsActiveSelf()) << "a switch jumps at its key, not half way there";
    EXPECT_EQ(m_object->Get<Bell>()->word, "near");
    Step(15);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(X(), 60.0f);

    // A negative speed starts at the far edge. At double speed the clip of one second runs back in
    // 30 steps, and calls the event at its end first.
    player.PlayFromEdge("slide", -2.0f);
    Step(30);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(X(), 0.0f);
    EXPECT_THAT(Notes(), ElementsAre("start", "end", "end", "start"));
}

TEST_F(AnimationTest, LoopsCallTheirEventsOnEveryRound) {
    Load<ClipPlayer>(
        "  ClipPlayer: {play: tick, clips: {tick: {wrap: loop, length: 0.5, events: {0.2: {.Ring: tick}}}}}");
    StepSeconds(1.4f);
    // The event falls at 0.2, 0.7 and 1.2 seconds.
    EXPECT_EQ(Notes().size(), 3u);
}

TEST_F(AnimationTest, AnEventMayRestartItsOwnClip) {
    ClipPlayer& player = Load<ClipPlayer>(R"(
  ClipPlayer: {play: again, clips: {again: {events: {0.1: [.Ring: round, .PlayForward: again]}}}})");
    // A round lasts 0.1 seconds, or six steps, because the event starts the clip over. Three
    // rounds take 18 steps, and one is left for rounding.
    Step(19);
    EXPECT_EQ(Notes().size(), 3u);
    EXPECT_TRUE(player.IsPlaying());
    m_object->SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimationTest, HigherLayersTakeTheirShareFirstAndAdditiveClipsComeOnTop) {
    ClipPlayer& player = Load<ClipPlayer>(R"(
  ClipPlayer:
    clips:
      low: {wrap: clamp, tracks: {position.x: 100}}
      rival: {wrap: clamp, tracks: {position.x: 0}}
      high: {wrap: clamp, layer: 2, tracks: {position.x: 20}}
      extra: {wrap: clamp, layer: 3, tracks: {position.x: {0: 5, 0.01: 6}}})");
    player.Play("low");
    player.Play("high");
    // At full weight the higher layer leaves no share for the lower one.
    EXPECT_EQ(X(), 20.0f);
    player.Find("high")->SetWeight(0.25f);
    player.Find("extra")->SetBlendMode(BlendMode::Additive);
    player.Play("extra");
    Step();
    // The layer above takes a quarter of 20 and leaves three quarters for 100, which makes 80. The
    // additive clip adds only its change since its first key, 6 - 5, so the sum is 81.
    EXPECT_FLOAT_EQ(X(), 0.25f * 20.0f + 0.75f * 100.0f + 1.0f);

    player.Stop("high");
    player.Stop("extra");
    player.CrossFade("rival", 0.5f);
    Step(15);
    // Halfway through the fade the rival's 0 and the 100 of low count equally.
    EXPECT_NEAR(X(), 50.0f, 0.1f);
    // Now 31 steps have passed, one more than the fade needs, and the faded clip must have
    // stopped.
    Step(16);
    EXPECT_FALSE(player.IsPlaying("low"));
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(AnimationTest, TheCheckNamesTheLinesOfBadPathsAndStates) {
    WriteContent("templates/broken.yaml", R"(ClipPlayer: {clips: {a: {tracks: {"ghost:scale": 1}}}}
Animator:
  start: idle
  states: {idle: {when: {go: nowhere}}})");
    CheckReport report;
    // Loading accepts these faults, and they come to light only when each component is asked to
    // check itself.
    for (const auto& component : Assets::LoadTemplate("broken")->Components()) {
        component->Check(report);
    }
    EXPECT_THAT(report.Faults(), ElementsAre(HasSubstr("broken.yaml:1"), HasSubstr(":4: there is no state 'nowhere'"),
                                             HasSubstr("there is no parameter 'go'")));
}

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    Animator& animator = Load<Animator>(R"(
  Animator:
    parameters: {close: trigger, count: integer, locked: bool}
    start: opening
    any: {count > 2: full}
    states:
      opening: {clip: {tracks: {position.x: {0: 0, 0.5: 10}}}, when: {end: open}}
      open: {when: {close & not locked: closing}}
      closing: {clip: {tracks: {position.x: {0: 0, 0.5: 10}}}, speed: -1, when: {end: opening}}
      full: {on_enter: {.Ring: full}})");
    // The trigger is set while the animator is still opening, where no transition asks for it, so
    // it has to be kept.
    animator.SetTrigger("close");
    animator.SetBool("locked", true);
    StepSeconds(1.0f);
    EXPECT_EQ(animator.CurrentState().name, "open");

    animator.SetBool("locked", false);
    // Unlocking lets the waiting trigger through. The clip then runs backwards from 10 and is at 5
    // after a quarter of a second.
    Step(15);
    EXPECT_NEAR(X(), 5.0f, 0.01f);
    StepSeconds(2.0f);
    // Closing led to opening and on to open. Had the trigger not been used up, the animator would
    // have closed again.
    EXPECT_EQ(animator.CurrentState().name, "open");

    animator.SetInteger("count", 3);
    Step(5);
    EXPECT_THAT(Notes(), ElementsAre("full")) << "a condition that stays true enters its state only once";

    m_object->SetActive(false);
    m_object->SetActive(true);
    // No step has run since, so it is the activation itself that goes back to the start state.
    EXPECT_EQ(animator.CurrentState().name, "opening");
}

TEST_F(AnimationTest, ATweenArrivesExactlyAndDiesWithItsOwner) {
    float kept = 0.0f;
    float orphaned = 0.0f;
    const Tracked owner;
    auto doomed = std::make_unique<Tracked>();
    const Operation move = TweenValue(
        owner, 0.1f, 0.7f, 0.5f, [&](float p_value) { kept = p_value; }, Ease::OutBack);
    // The returned Operation is dropped, yet the tween runs on: its life depends on the owner
    // alone.
    TweenValue(
        *doomed, 0.0f, 1.0f, 0.5f, [&](float p_value) { orphaned = p_value; }, Ease::Linear);
    Step(15);
    doomed.reset();
    // The two stretches make 35 steps, more than the 30 a tween needs, so the orphan would have
    // reached 1 had it gone on.
    Step(20);
    EXPECT_TRUE(move.IsDone());
    // OutBack overshoots on its way, and the last call must still give the exact end value,
    // without rounding.
    EXPECT_EQ(kept, 0.7f);
    EXPECT_NEAR(orphaned, 0.5f, 0.04f);
}

}  // namespace
}  // namespace engine
