/*
 * Feeds raw device events through InputFeed and checks what Input reports after each engine step.
 * Events wait until a step takes them, so several may be fed between two steps.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, EveryTapBetweenTwoStepsIsSeenByExactlyOneStep) {
    for (int tap = 0; tap < 2; ++tap) {
        InputFeed::SetKey(Key::Space, true);
        InputFeed::SetKey(Key::Space, false);
        InputFeed::SetTouch(0, TouchPhase::Began, {5, 5});
        InputFeed::SetTouch(0, TouchPhase::Ended, {5, 5});
    }
    std::string keys;
    std::string touches;
    // Two taps make four changes, and a step takes one change per key or finger. Four steps
    // therefore show press, release, press, release, and the fifth shows nothing left over.
    for (int step = 0; step < 5; ++step) {
        Step();
        keys += Input::WasPressed(Key::Space) ? 'v' : (Input::WasReleased(Key::Space) ? '^' : '-');
        touches += Input::Touches().empty() ? '-' : (Input::Touches()[0].phase == TouchPhase::Began ? 'v' : '^');
    }
    EXPECT_EQ(keys, "v^v^-");
    EXPECT_EQ(touches, "v^v^-");
}

TEST_F(InputTest, AnAxisRisesSlowlyAndSnapsOnAReversal) {
    InputFeed::SetKey(Key::Right, true);
    Step(10);
    EXPECT_NEAR(Input::GetAxis(Axis::Horizontal), 0.5f, 1e-4f);
    InputFeed::SetKey(Key::Right, false);
    InputFeed::SetKey(Key::A, true);
    Step();
    // Ten steps gave 0.5, so one step is worth 0.05. The reversal drops to zero first and then
    // takes one step to the left; without the drop this would be 0.45.
    EXPECT_NEAR(Input::GetAxis(Axis::Horizontal), -0.05f, 1e-4f);
}

TEST_F(InputTest, PullingOutAGamepadLetsGoOfEverything) {
    InputFeed::SetGamepadConnected(true);
    InputFeed::SetPadAxis(PadAxis::LeftX, -1.0f);
    Step();
    ASSERT_TRUE(Input::WasPressed(PadButton::StickLeft));
    ASSERT_EQ(Input::LastUsedDevice(), InputDevice::Gamepad);
    // No event returns the stick to the centre, so the disconnection itself has to clear it.
    InputFeed::SetGamepadConnected(false);
    Step();
    EXPECT_FALSE(Input::IsHeld(PadButton::StickLeft));
    EXPECT_EQ(Input::GetAxisRaw(Axis::Horizontal), 0.0f);
}

}  // namespace
}  // namespace engine
