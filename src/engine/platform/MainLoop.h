#pragma once

namespace engine {

class Application;
class Display;

/// Turns the real time between frames into whole steps, so that the game runs at one speed on any display.
class StepPacer {
public:
    /// After a longer stall the game slows down rather than jumping ahead.
    static constexpr int kMostStepsInAFrame = 6;

    /// How many steps are due now that this much time has passed since the last call.
    int Advance(double p_elapsedSeconds);

private:
    double m_owedSteps = 0.0;
};

/// Reads the devices, steps and draws until the game or the player asks to quit.
void RunMainLoop(Application& p_application, Display& p_display);

}  // namespace engine
