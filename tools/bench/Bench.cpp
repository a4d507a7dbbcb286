#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>
#include <sstream>
#include <tuple>
#include <vector>

#include "app/Game.h"
#include "bench/Allocations.h"
#include "bench/Survey.h"
#include "drive/GameProbe.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "progression/items/GameItemContainer.h"

namespace velmora::bench {
namespace {

constexpr int kSurveyFrames = 5;
constexpr int kMeasuredFrames = 1200;
constexpr int kFramesBetweenYardsticks = 20;
/// Most of a race: the start, where the cars are close together, and the laps after it.
constexpr int kMeasuredSteps = 120 * engine::kStepsPerSecond;
constexpr int kStepsBetweenYardsticks = 5 * engine::kStepsPerSecond;
/// Between two stretches of the race, which take about as long as two or three yardsticks.
constexpr int kTimesBetweenStretches = 3;
/// On either side of a single piece of work, such as a load, which takes as long as many stretches of the race.
constexpr int kTimesBesideWork = 15;
constexpr int kFewRaces = 5;
constexpr int kManyRaces = 50;
constexpr std::string_view kSurveyHeader =
    "# Each track's median frame in processor milliseconds, and its triangles, heaviest first.\n"
    "# The benchmark measures the first. Take it again after adding tracks: ./run bench --survey > "
    "tools/bench/survey.txt\n";

template <class Work>
double Milliseconds(Work&& p_work) {
    const auto start = std::chrono::steady_clock::now();
    p_work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Summed over all threads. Unlike the time on the clock, it hardly depends on what else the machine is doing.
template <class Work>
double ProcessorMilliseconds(Work&& p_work) {
    const std::clock_t start = std::clock();
    p_work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double Percentile(std::vector<double> p_values, double p_share) {
    std::ranges::sort(p_values);
    return p_values.at(static_cast<std::size_t>(p_share * static_cast<double>(p_values.size() - 1)));
}

double Median(std::vector<double> p_values) {
    return Percentile(std::move(p_values), 0.5);
}

/// A line of the kernel's account of this process.
double MemoryInMegabytes(std::string_view p_label) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0.0;
    for (std::string word; status >> word;) {
        if (word == p_label) {
            status >> kilobytes;
        }
    }
    return kilobytes / 1024.0;
}

std::vector<std::string> AllRaces() {
    return engine::Assets::List({"tracks", ".yaml"});
}

/// A race loads by its id, in its own campaign; a circuit of the driver campaign is raced as a championship race.
std::string RaceLine(const std::string& p_race) {
    const bool isCircuit = GameItemContainer::MarvekInstance().GetRaceById(p_race) != nullptr;
    return "race " + p_race + (isCircuit ? " medium" : "");
}

}  // namespace

Bench::Bench()
    : m_application({.dataFolder = m_data.Path(), .headless = true}, ContentRoots()),
      m_display("velmora-bench"),
      m_driver(m_application) {
    engine::WallClock::Simulate(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1));
    StartGame();
}

void Bench::Draw() {
    m_display.GetRenderer().Draw(engine::Screen::Width(), engine::Screen::Height());
    m_display.GetRenderer().Finish();
}

void Bench::RunFrame() {
    m_driver.Step();
    Draw();
}

void Bench::LoadRace(const std::string& p_race) {
    m_driver.RunLine("autopilot off");
    m_driver.RunLine(RaceLine(p_race));
    m_driver.RunLine("until scene " + p_race);
    Draw();
}

void Bench::StartRacing() {
    m_driver.RunLine("autopilot ace");
    m_driver.RunLine("until race racing");
}

void Bench::Survey() {
    std::vector<std::tuple<double, std::string, int>> surveyed;
    for (const std::string& race : AllRaces()) {
        LoadRace(race);
        StartRacing();
        std::vector<double> frames;
        for (int frame = 0; frame < kSurveyFrames; ++frame) {
            m_driver.RunLine("wait 4");
            Draw();
            frames.push_back(ProcessorMilliseconds([&] { RunFrame(); }));
        }
        surveyed.emplace_back(Median(frames), race, m_display.GetRenderer().Triangles());
        engine::LogInfo("{}: {:.2f} ms of processor time", race, Median(frames));
    }
    std::ranges::stable_sort(surveyed, std::greater{}, [](const auto& p_entry) { return std::get<0>(p_entry); });
    fmt::print("{}", kSurveyHeader);
    for (const auto& [milliseconds, race, triangles] : surveyed) {
        fmt::print("{} {:.2f} {}\n", race, milliseconds, triangles);
    }
}

void Bench::Report(std::string_view p_name, double p_value, int p_decimals) {
    Keep(p_name, fmt::format("{:.{}f}", p_value, p_decimals));
}

void Bench::Keep(std::string_view p_name, const std::string& p_printed) {
    fmt::print("{} {}\n", p_name, p_printed);
    // As printed, so that a target is checked against the figure that the reader sees.
    m_figures.insert_or_assign(std::string(p_name), std::stod(p_printed));
}

Bench::Timed Bench::Timed::Beside(double p_seconds, double p_before, double p_after) {
    return {.seconds = p_seconds,
            .yardsticks = p_seconds / std::midpoint(p_before, p_after),
            .steady = AtOneSpeed(p_before, p_after)};
}

void Bench::ReportTimed(std::string_view p_name, const Timed& p_timed) {
    Report(std::string(p_name) + "_s", p_timed.seconds, 3);
    Report(std::string(p_name) + "_x", p_timed.yardsticks, 1);
    m_steady = m_steady && p_timed.steady;
}

void Bench::ReportYardstick() {
    Report("yardstick_ms", m_yardstick.Seconds() * 1000.0, 3);
}

void Bench::ReportSteadiness() const {
    fmt::print("{} {}\n", kSteadiness, m_steady ? 1 : 0);
}

Bench::Timed Bench::TimeBesideYardstick(const std::function<void()>& p_work) {
    const double before = m_yardstick.Take(kTimesBesideWork);
    const double seconds = Milliseconds(p_work) / 1000.0;
    return Timed::Beside(seconds, before, m_yardstick.Take(kTimesBesideWork));
}

Bench::Timed Bench::LoadFromTheTitle(const std::string& p_race) {
    m_driver.RunLine("until scene title");
    m_driver.RunLine("wait 2");
    Draw();
    return TimeBesideYardstick([&] { LoadRace(p_race); });
}

void Bench::MeasureLoad(const std::string& p_race) {
    ReportTimed("race_load", LoadFromTheTitle(p_race));
}

void Bench::MeasureFrames(const std::string& p_race) {
    engine::Renderer& renderer = m_display.GetRenderer();
    engine::Audio::SetMode(engine::AudioMode::Loopback);
    LoadRace(p_race);
    StartRacing();

    std::vector<double> fills;
    std::vector<double> frames;
    std::vector<double> drawCalls;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        frames.push_back(Milliseconds([&] { RunFrame(); }));
        drawCalls.push_back(renderer.DrawCalls());
        // Taken along the way, so that a machine that is busy for a while slows both alike.
        if (frame % kFramesBetweenYardsticks == 0) {
            fills.push_back(Milliseconds([&] {
                renderer.DrawYardstick(engine::Screen::Width(), engine::Screen::Height());
                renderer.Finish();
            }));
        }
    }
    engine::Audio::SetMode(engine::AudioMode::Silent);

    const double frame = Median(frames);
    Report("fill_ms", Median(fills), 2);
    Report("frame_ms", frame, 2);
    Report("frame_x", frame / Median(fills), 2);
    Report("frame_p99_ms", Percentile(frames, 0.99), 2);
    Report("frame_p99_x", Percentile(frames, 0.99) / frame, 2);
    Report("draw_calls", Median(drawCalls), 0);
}

void Bench::MeasureFirstFrame(std::chrono::steady_clock::time_point p_launch) {
    const auto running = std::chrono::steady_clock::now();
    // The start is the work, so its yardstick is taken before the game exists. The yardstick's first time in a new
    // process also takes its pages from the system, which makes the core seem slower than it is: it is left out.
    Yardstick yardstick;
    yardstick.Take(1);
    const double before = yardstick.Take(kTimesBesideWork);
    const auto start = std::chrono::steady_clock::now();
    RegisterEverything();
    Bench bench;
    bench.RunFrame();
    const double seconds =
        std::chrono::duration<double>((running - p_launch) + (std::chrono::steady_clock::now() - start)).count();
    bench.ReportTimed("first_frame", Timed::Beside(seconds, before, yardstick.Take(kTimesBesideWork)));
    bench.ReportSteadiness();
}

void Bench::MeasureSimulation(const std::string& p_race) {
    LoadRace(p_race);
    StartRacing();
    std::vector<double> allocations;
    allocations.reserve(kMeasuredSteps);
    double elapsed = 0.0;
    double yardsticks = 0.0;
    // Of the stretches with the core at one speed on either side, which alone count where there are any.
    double steadyRaceSeconds = 0.0;
    double steadyYardsticks = 0.0;
    const auto racing = [&] { return std::ssize(allocations) < kMeasuredSteps && drive::RaceStateName() == "racing"; };
    // In stretches, each over the yardstick taken on either side of it, so that a machine that is busy for a while
    // slows both alike.
    const auto stretch = [&] {
        for (int step = 0; step < kStepsBetweenYardsticks && racing(); ++step) {
            const std::size_t count = AllocationCount();
            m_driver.Step();
            allocations.push_back(static_cast<double>(AllocationCount() - count));
        }
    };
    for (double before = m_yardstick.Take(kTimesBetweenStretches); racing();) {
        const std::size_t stepsBefore = allocations.size();
        const double seconds = Milliseconds(stretch) / 1000.0;
        const double after = m_yardstick.Take(kTimesBetweenStretches);
        const Timed timed = Timed::Beside(seconds, before, after);
        elapsed += seconds;
        yardsticks += timed.yardsticks;
        if (timed.steady) {
            steadyRaceSeconds += static_cast<double>(allocations.size() - stepsBefore) / engine::kStepsPerSecond;
            steadyYardsticks += timed.yardsticks;
        }
        before = after;
    }
    const double raceSeconds = static_cast<double>(allocations.size()) / engine::kStepsPerSecond;
    Report("sim_speed", raceSeconds / elapsed, 0);
    // Race seconds in the time of one yardstick.
    Report("sim_x", steadyYardsticks > 0.0 ? steadyRaceSeconds / steadyYardsticks : raceSeconds / yardsticks, 3);
    Report("step_allocations", Median(allocations), 0);
}

void Bench::MeasureScript(std::istream& p_script) {
    constexpr std::string_view kWait = "wait ";
    int number = 0;
    for (std::string line; std::getline(p_script, line);) {
        ++number;
        const float seconds =
            line.starts_with(kWait) ? engine::ParseFloat(line.substr(kWait.size())).value_or(0.0f) : 0.0f;
        if (seconds <= 0.0f) {
            m_driver.RunLine(line);
            continue;
        }
        std::vector<double> frames(static_cast<std::size_t>(engine::CeilToInt(seconds * engine::kStepsPerSecond)));
        std::ranges::generate(frames, [&] { return Milliseconds([&] { RunFrame(); }); });
        fmt::print("line {} scene {} frame_ms {:.1f} worst_ms {:.1f} draw_calls {}\n", number,
                   engine::Scenes::Active().Name(), Median(frames), std::ranges::max(frames),
                   m_display.GetRenderer().DrawCalls());
    }
}

void Bench::MeasureMemoryGrowth() {
    const std::vector<std::string> races = AllRaces();
    for (int count = 1; count <= kManyRaces; ++count) {
        // Both readings follow the same race, since tracks differ in size.
        LoadRace(races.at(count == kManyRaces ? kFewRaces : static_cast<std::size_t>(count) % races.size()));
        StartRacing();
        for (int look = 0; look < kSurveyFrames; ++look) {
            m_driver.RunLine("wait 10");
            Draw();
        }
        m_driver.RunLine("until race results 300");
        m_driver.RunLine("wait 5");
        Draw();
        if (count == kFewRaces || count == kManyRaces) {
            fmt::print("rss_after_{}_races_mb {:.1f}\n", count, MemoryInMegabytes("VmRSS:"));
        }
    }
}

namespace {

/// The tracks of the kept survey, heaviest first.
std::vector<std::string> SurveyedRaces() {
    std::vector<std::string> surveyed;
    std::istringstream lines{std::string(kSurvey)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && !line.starts_with('#')) {
            surveyed.push_back(line.substr(0, line.find(' ')));
        }
    }
    return surveyed;
}

bool IsIn(const std::vector<std::string>& p_list, const std::string& p_race) {
    return std::ranges::find(p_list, p_race) != p_list.end();
}

}  // namespace

std::string HeaviestSurveyedRace() {
    const std::vector<std::string> surveyed = SurveyedRaces();
    const std::vector<std::string> races = AllRaces();
    if (surveyed.empty() || !IsIn(races, surveyed.front())) {
        throw std::runtime_error(fmt::format("the survey's heaviest track \"{}\" does not exist; take the survey again",
                                             surveyed.empty() ? "" : surveyed.front()));
    }
    const auto unseen =
        std::ranges::count_if(races, [&](const std::string& p_race) { return !IsIn(surveyed, p_race); });
    if (unseen > 0) {
        fmt::print(stderr, "the survey has not seen {} of the {} tracks; take it again with --survey\n", unseen,
                   races.size());
    }
    return surveyed.front();
}

bool SurveyListsEveryTrack() {
    const std::vector<std::string> surveyed = SurveyedRaces();
    const std::vector<std::string> races = AllRaces();
    bool complete = true;
    for (const std::string& race : races) {
        if (!IsIn(surveyed, race)) {
            fmt::print(stderr, "the survey has no line for the track {}; take it again with --survey\n", race);
            complete = false;
        }
    }
    for (const std::string& race : surveyed) {
        if (!IsIn(races, race)) {
            fmt::print(stderr, "the survey lists {}, which is no track; take it again with --survey\n", race);
            complete = false;
        }
    }
    return complete;
}

std::vector<std::string> AllTracks() {
    return AllRaces();
}

double PeakMemoryInMegabytes() {
    return MemoryInMegabytes("VmHWM:");
}

}  // namespace velmora::bench
