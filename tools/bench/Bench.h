#pragma once

#include <istream>
#include <string>

#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"

namespace velmora::bench {

/// The real game, started from an empty data folder and drawn off screen. Each measurement prints `name value` lines.
class Bench {
public:
    Bench();

    /// Steps the game, draws it and waits until the picture is finished.
    void RunFrame();

    /// Draws a few frames of every track, and prints them heaviest first, in the form of the kept survey.
    void Survey();
    void MeasureFrames(const std::string& p_race);
    void MeasureSimulation(const std::string& p_race);
    /// Plays a drive script, drawing every frame of each `wait`, and prints how long they take.
    void MeasureScript(std::istream& p_script);
    /// Compares the memory in use after 5 races with that after 50.
    void MeasureMemoryGrowth();

private:
    void Draw();
    void LoadRace(const std::string& p_race);
    void StartRacing();

    drive::TemporaryFolder m_data;
    engine::Application m_application;
    engine::Display m_display;
    drive::Driver m_driver;
};

double PeakMemoryInMegabytes();

/// The heaviest track of the survey kept beside this program's source, so that two runs measure the same track.
/// Warns of the tracks that the survey has not seen, and fails for one that no longer exists.
std::string HeaviestSurveyedRace();

}  // namespace velmora::bench
