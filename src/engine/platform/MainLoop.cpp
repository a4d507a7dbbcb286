/*
 * Runs the game at a fixed step rate on top of SDL. Each pass takes the waiting events, asks the
 * pacer how many steps the elapsed time is worth, runs them, and draws once enough steps have gone
 * undrawn. Events come first, so that the steps of the same pass see their input. Quitting is a
 * flag, checked before each pass and each step.
 */
#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/base/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Devices.h"
#include "engine/platform/Display.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Other events keep other data in the same union, so the key's fields are read only once the type
// has matched.
bool IsFullscreenKey(const SDL_Event& p_event) {
    const SDL_Keysym& key = p_event.key.keysym;
    return p_event.type == SDL_KEYDOWN && (key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT)));
}

void TakeWindowEvent(const SDL_WindowEvent& p_event, Application& p_application, Display& p_display) {
    if (p_event.event == SDL_WINDOWEVENT_FOCUS_GAINED || p_event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        p_application.SetFocused(p_event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    } else if (p_event.event == SDL_WINDOWEVENT_SIZE_CHANGED || p_event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
        p_display.MeasureScreen();
    }
}

void TakeEvents(Application& p_application, Display& p_display, Devices& p_devices) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Platform::RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            TakeWindowEvent(event.window, p_application, p_display);
        } else if (!IsFullscreenKey(event)) {
            // The press that toggles fullscreen never reaches the game. Its repeats are dropped
            // too, so holding F11 toggles once.
            p_devices.Take(event, p_display.PixelsPerPoint());
        } else if (!event.key.repeat) {
            p_display.ToggleFullscreen();
        }
    }
}

/// The pointer hides while the player is on the keys or a gamepad.
void UpdateCursor() {
    if (Input::DidMouseMove()) {
        SDL_ShowCursor(SDL_ENABLE);
    } else if (Input::WasAnythingPressed() && Platform::GetDevice() != Device::Phone) {
        SDL_ShowCursor(Input::LastUsedDevice() == InputDevice::Mouse ? SDL_ENABLE : SDL_DISABLE);
    }
}

int StepsInAFrame() {
    // The division rounds down: at 60 steps a second, a target of 30 draws every second step, and
    // 45 draws every step. A target above the step rate would give 0, hence the minimum of 1.
    return Platform::TargetFrameRate() > 0 ? std::max(1, kStepsPerSecond / Platform::TargetFrameRate()) : 1;
}

}  // namespace

int StepPacer::Advance(double p_elapsedSeconds) {
    // A 60 Hz display's frames come a little early or late. Each must still get exactly one step, or the road stutters,
    // so a frame that is close to a whole number of steps gets that number while the debt stays within a step.
    constexpr double kJitter = 0.25;
    const double elapsedSteps = p_elapsedSeconds * kStepsPerSecond;
    const double nearest = std::round(elapsedSteps);
    // The cap drops the rest of a stall for good: 20 steps' worth of time leaves a debt of 6.
    m_owedSteps = std::min(m_owedSteps + elapsedSteps, double{kMostStepsInAFrame});
    const bool isSteady =
        nearest > 0.0 && std::abs(elapsedSteps - nearest) < kJitter && std::abs(m_owedSteps - nearest) < 1.0;
    // Frames worth 1.1 steps get 1 each, until the debt reaches 2 and one frame gets 2. Frames
    // worth 0.4 get 0, then 1, which leaves the debt at -0.2, so it can be negative for a while.
    const double steps = isSteady ? nearest : std::max(0.0, std::floor(m_owedSteps + 0.5));
    m_owedSteps -= steps;
    return static_cast<int>(steps);
}

void RunMainLoop(Application& p_application, Display& p_display) {
    p_application.Step();
    p_display.Present();

    Devices devices;
    StepPacer pacer;
    // The clock starts after the first step and drawing, so a slow start is not owed as steps.
    Clock::time_point last = Clock::now();
    int undrawnSteps = 0;
    while (!Platform::IsQuitRequested()) {
        TakeEvents(p_application, p_display, devices);
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
        for (int due = pacer.Advance(elapsed.count()); due > 0 && !Platform::IsQuitRequested(); --due) {
            p_application.Step();
            UpdateCursor();
            ++undrawnSteps;
        }
        // Steps go on while the window can't be seen, and their count stays, so the first pass
        // that finds it visible draws at once.
        if (undrawnSteps >= StepsInAFrame() && p_display.IsVisible()) {
            p_display.Present();
            undrawnSteps = 0;
        } else {
            SDL_Delay(1);
        }
    }
}

}  // namespace engine
