/*
 * Checks how frame times become game steps, how SDL gamepad events reach Input, and which
 * addresses Platform agrees to open. The pacer tests are plain arithmetic, while the gamepad test
 * attaches a virtual SDL device and drives it through Devices.
 */
#include <SDL.h>

#include "engine/platform/Devices.h"
#include "engine/platform/MainLoop.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(StepPacer, KeepsTheGamesSpeedAtAnyRefreshRate) {
    for (const double rate : {24.0, 50.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
        StepPacer pacer;
        int steps = 0;
        // Simulates 100 seconds, for example 5994 frames at 59.94 Hz. Time left over in a frame
        // has to be carried on, or the total would drift by more than one step.
        for (int frame = 0; frame < std::lround(rate * 100.0); ++frame) {
            steps += pacer.Advance(1.0 / rate);
        }
        EXPECT_NEAR(steps, 100 * kStepsPerSecond, 1) << rate << " Hz";
    }
}

TEST(StepPacer, GivesEachJitteryFrameOneStepAndDoesNotChaseAStall) {
    StepPacer pacer;
    EXPECT_EQ(pacer.Advance(10.0), StepPacer::kMostStepsInAFrame);
    // Half a step in hand absorbs the jitter: 0.5 + 0.9 gives one step and leaves 0.4, then 0.4 +
    // 1.1 gives one and leaves 0.5.
    pacer.Advance(0.5 / kStepsPerSecond);
    for (int frame = 0; frame < 100; ++frame) {
        ASSERT_EQ(pacer.Advance((frame % 2 == 0 ? 0.9 : 1.1) / kStepsPerSecond), 1) << frame;
    }
}

using PlatformTest = EngineTest;

TEST_F(PlatformTest, AGamepadCanComeAndGoAtAnyMoment) {
    // Without this hint SDL drops joystick input while no window of the program has focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    {
        Devices devices;
        const auto pump = [&] {
            for (SDL_Event event; SDL_PollEvent(&event);) {
                devices.Take(event, 1.0f);
            }
            Step();
        };
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        pump();
        ASSERT_TRUE(Input::IsGamepadConnected());

        // SDL finds a joystick by instance only once it is open, so the pump above must have let
        // Devices open it.
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        pump();
        EXPECT_TRUE(Input::WasPressed(PadButton::South));

        // The button is still down here, and no release is sent by the test.
        SDL_JoystickDetachVirtual(index);
        pump();
        EXPECT_FALSE(Input::IsHeld(PadButton::South));
    }
    SDL_Quit();
}

TEST_F(PlatformTest, OnlyWebLinksAreOpened) {
    EXPECT_TRUE(Platform::OpenLink("https://example.org/a?b=c"));
    for (const char* address : {"file:///etc/passwd", "--help", "", "http://a b", "javascript:http://"}) {
        EXPECT_FALSE(Platform::OpenLink(address)) << address;
    }
}

}  // namespace
}  // namespace engine
