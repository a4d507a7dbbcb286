#pragma once

#include <chrono>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "bench/Targets.h"
#include "bench/Yardstick.h"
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
    /// From the title, the work of loading the race and drawing its first frame.
    void MeasureLoad(const std::string& p_race);
    void MeasureSimulation(const std::string& p_race);
    /// From this process's launch, at that moment of the steady clock, through the game's start to the first frame
    /// that it finishes, beside the yardstick taken just before the start and just after that frame. Registers
    /// everything and starts the game itself, since that is what it measures.
    static void MeasureFirstFrame(std::chrono::steady_clock::time_point p_launch);
    /// Plays a drive script, drawing every frame of each `wait`, and prints how long they take.
    void MeasureScript(std::istream& p_script);
    /// Compares the memory in use after 5 races with that after 50.
    void MeasureMemoryGrowth();

    /// The time of some work, and that time over the yardstick's just before and just after it.
    struct Timed {
        double seconds;
        double yardsticks;
        /// Whether the yardstick found the core at one speed on both sides of the work.
        bool steady;

        static Timed Beside(double p_seconds, double p_before, double p_after);
    };
    /// Prints a figure and keeps it for the targets.
    void Report(std::string_view p_name, double p_value, int p_decimals);
    /// Prints a figure as another run printed it, and keeps it for the targets.
    void Keep(std::string_view p_name, const std::string& p_printed);
    /// Prints the seconds, and after them the same as a multiple of the yardstick.
    void ReportTimed(std::string_view p_name, const Timed& p_timed);
    /// The median of all the yardstick's times, for comparing machines.
    void ReportYardstick();
    /// Prints whether every time reported so far was steady, as the line `steady 1` or `steady 0`.
    void ReportSteadiness() const;
    const Figures& Measured() const { return m_figures; }

private:
    Timed TimeBesideYardstick(const std::function<void()>& p_work);
    void Draw();
    void LoadRace(const std::string& p_race);
    void StartRacing();
    /// In seconds.
    Timed LoadFromTheTitle(const std::string& p_race);

    drive::TemporaryFolder m_data;
    engine::Application m_application;
    engine::Display m_display;
    drive::Driver m_driver;
    Yardstick m_yardstick;
    Figures m_figures;
    bool m_steady = true;
};

/// The name of the line of `ReportSteadiness`.
inline constexpr std::string_view kSteadiness = "steady";

double PeakMemoryInMegabytes();
/// The ids of all the tracks that are installed.
std::vector<std::string> AllTracks();

/// The heaviest track of the survey kept beside this program's source, so that two runs measure the same track.
/// Warns of the tracks that the survey has not seen, and fails for one that no longer exists.
std::string HeaviestSurveyedRace();
/// Whether the kept survey lists every track and no other, printing each that it lacks or has too many.
bool SurveyListsEveryTrack();

}  // namespace velmora::bench
