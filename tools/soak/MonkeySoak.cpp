/*
 * Spreads random play over processes: RunMonkey starts one child for each device, and that child
 * starts another for each launch. In a launch, bursts of random input alternate with a search for
 * a way out of wherever the monkey has ended up. Place names travel up from the launch to
 * PlayOnOneDevice, which counts them, while failures travel up as findings. The launch's seed
 * settles its device, screen size, progress and inputs, so one number is enough to repeat it.
 */
#include "soak/MonkeySoak.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

#include "core/time/TimeManager.h"
#include "drive/GameProbe.h"
#include "drive/Monkey.h"
#include "drive/TemporaryFolder.h"
#include "engine/base/Enum.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "soak/ChildProcess.h"
#include "soak/HeadlessGame.h"
#include "soak/WayOut.h"

namespace velmora::soak {
namespace {

using engine::Device;

constexpr std::array kDevices{Device::Pc, Device::Phone, Device::Tv};
constexpr std::array<std::pair<int, int>, 3> kScreens{{{640, 360}, {512, 384}, {840, 360}}};
constexpr std::array kRacesWon{0, 4, 12, 99, 1, 24};
constexpr int kInputsPerLaunch = 2000;
constexpr int kInputsPerBurst = 200;
/// Left to itself, the monkey would spend nearly all its time in races.
constexpr float kBackToMenuShare = 0.6f;
constexpr unsigned kSecondsPerBurst = 600;
// Keeps the launches of neighbouring run seeds apart: run seed 2 starts at 60000 and run seed 3 at
// 90000. It has to stay a multiple of the number of devices, so that the first seed plus the
// device's index still picks that device.
constexpr std::uint64_t kLaunchesPerSeed = 30'000;

/// No monkey gets round a track, so the autopilot takes over now and then to bring it to the results.
constexpr float kHandOverChance = 0.004f;
constexpr int kLongestRace = 400 * engine::kStepsPerSecond;

/// A device that has had this many inputs must have been at each of these places.
constexpr int kInputsToGetEverywhere = 30'000;
constexpr std::array kImportantPlaces{"race racing",       "race paused",       "race results",
                                      "challenge racing",  "challenge results", "main_menu WEEKLY_CHALLENGES",
                                      "main_menu Options", "map CarSelection"};

// Must not return an empty list, as RequireWayOut takes a random number modulo its size.
std::vector<Controller> ControllersOf(Device p_device) {
    switch (p_device) {
        case Device::Pc:
            return {Controller::Keys, Controller::Pointer, Controller::Gamepad};
        case Device::Tv:
            return {Controller::Keys, Controller::Gamepad};
        case Device::Phone:
            break;
    }
    return {Controller::Pointer};
}

/// One run of the game, from its launch to its exit. Everything about it follows from its seed.
class MonkeyLaunch {
public:
    MonkeyLaunch(std::uint64_t p_seed, const std::filesystem::path& p_folder)
        : m_random(p_seed), m_game(SettingsFor(p_seed, p_folder), p_seed) {
        m_game.Launch();
        // The seeds of one device lie three apart, so they are divided by three first. Without
        // that, a device would meet only two of the six amounts. Seed 60007 gives device 1, the
        // phone, and 60007 / 3 % 6 = 4, which is one race won.
        HeadlessGame::WinRaces(kRacesWon.at(p_seed / kDevices.size() % kRacesWon.size()), m_random.Value() < 0.5f);
    }

    /// Tells the parent the place of each input.
    void Play(int p_inputs) {
        for (int made = 0; made < p_inputs; made += kInputsPerBurst) {
            // Renewed for each burst, so the limit applies to a burst with its search and not to
            // the launch as a whole.
            ChildProcess::ExpectProgressWithin(kSecondsPerBurst);
            MakeBurst(std::min(kInputsPerBurst, p_inputs - made));
            m_game.Drive(fmt::format("shot {}", (engine::Platform::DataFolder() / "screen.png").string()));
            RequireWayOut();
        }
        m_game.Quit();
    }

private:
    static engine::PlatformSettings SettingsFor(std::uint64_t p_seed, const std::filesystem::path& p_folder) {
        const auto [width, height] = kScreens.at(engine::Random(p_seed).Next() % kScreens.size());
        return {
            .device = kDevices.at(p_seed % kDevices.size()), .dataFolder = p_folder, .width = width, .height = height};
    }

    // A paused race still reports "racing", hence the second test.
    static bool IsDriving() { return drive::RaceStateName() == "racing" && !TimeManager::isPaused(); }

    void MakeBurst(int p_inputs) {
        for (int made = 0; made < p_inputs; ++made) {
            if (IsDriving() && m_random.Value() < kHandOverChance) {
                FinishRace();
            }
            // Told before the input is made, since the input may lead somewhere else.
            ChildProcess::Tell(NamePlace());
            drive::MakeRandomInput(m_random, m_game.App(), [this](int p_steps) { m_game.Step(p_steps); });
            // An input may have asked the game to quit, and the launch has to go on.
            engine::Platform::CancelQuit();
            m_game.RequireNoErrors();
        }
    }

    void FinishRace() {
        // Lets go of whatever the monkey still holds, so that it doesn't mix with the autopilot's
        // steering. Reaching the step limit is no finding: the monkey just takes over again.
        engine::InputFeed::ReleaseAll();
        m_game.Drive(m_random.Value() < 0.5f ? "autopilot ace" : "autopilot casual");
        for (int left = kLongestRace; left > 0 && IsDriving(); --left) {
            m_game.Step();
        }
        m_game.Drive("autopilot off");
    }

    /// Where a copy of the process does the search, the monkey stays as deep in the game as it has come.
    void RequireWayOut() {
        const std::vector<Controller> controllers = ControllersOf(engine::Platform::GetDevice());
        const Controller controller = controllers.at(m_random.Next() % controllers.size());
        engine::InputFeed::ReleaseAll();
        // In this share of the cases the search runs in the launch itself, so play goes on from
        // just beyond the main menu.
        if (m_random.Value() < kBackToMenuShare) {
            FindWayOut(m_game, controller, m_random);
            return;
        }
        const auto search = [&] {
            ChildProcess::ExpectProgressWithin(kSecondsPerBurst);
            // The search may save, so it works on a copy of the data folder. Otherwise it would
            // change the files under the launch that is still playing.
            const drive::TemporaryFolder ownSaves;
            engine::PlatformSettings settings = engine::Platform::Settings();
            std::filesystem::copy(settings.dataFolder, ownSaves.Path(), std::filesystem::copy_options::recursive);
            settings.dataFolder = ownSaves.Path();
            settings.cloudFolder.clear();
            engine::Platform::Configure(settings);
            FindWayOut(m_game, controller, m_random);
        };
        // The search draws its random numbers in the copied process, so the launch's own sequence
        // goes on as if there had been no search.
        ChildProcess(search, ChildProcess::Ending::Abrupt).Finish();
    }

    engine::Random m_random;
    HeadlessGame m_game;
};

/// The place of each input.
std::vector<std::string> PlayLaunch(std::uint64_t p_seed, int p_inputs) {
    // Owned by this process and not by the child, so the folder outlasts a child that crashes.
    const drive::TemporaryFolder folder;
    try {
        return ChildProcess([&] { MonkeyLaunch(p_seed, folder.Path()).Play(p_inputs); }).Finish();
    } catch (const Finding& finding) {
        throw Finding(fmt::format("{} (to repeat it: velmora-soak repeat {})", finding.what(), p_seed));
    }
}

void PlayOnOneDevice(std::uint64_t p_firstSeed, int p_inputs) {
    std::map<std::string, int> inputsByPlace;
    int findings = 0;
    std::uint64_t seed = p_firstSeed;
    // Steps of three keep the device the same. With 5000 inputs, the launches get 2000, 2000 and
    // 1000. A launch that fails adds no places to the count, but the others still run.
    for (int made = 0; made < p_inputs; made += kInputsPerLaunch, seed += kDevices.size()) {
        try {
            for (const std::string& place : PlayLaunch(seed, std::min(kInputsPerLaunch, p_inputs - made))) {
                ++inputsByPlace[place];
            }
        } catch (const Finding& finding) {
            fmt::print(stderr, "{}\n", finding.what());
            ++findings;
        }
    }

    // The loop has moved the seed on, but only by multiples of three, so it still names this
    // device.
    const std::string_view device = engine::EnumName(kDevices.at(seed % kDevices.size()));
    fmt::print("{}: {} inputs\n", device, p_inputs);
    for (const auto& [place, inputs] : inputsByPlace) {
        fmt::print("{:>8}  {}\n", inputs, place);
    }
    if (findings > 0) {
        throw Finding(fmt::format("{}: {} launch(es) failed", device, findings));
    }
    if (p_inputs < kInputsToGetEverywhere) {
        fmt::print("{}: not checked that every important place was reached, which takes {} inputs a device\n", device,
                   kInputsToGetEverywhere);
        return;
    }
    for (const char* place : kImportantPlaces) {
        if (!inputsByPlace.contains(place)) {
            throw Finding(fmt::format("{}: the monkey never reached \"{}\"", device, place));
        }
    }
}

}  // namespace

void RunMonkey(int p_inputs, std::uint64_t p_seed) {
    constexpr int kDeviceCount = std::ssize(kDevices);
    std::deque<ChildProcess> devices;
    for (int device = 0; device < kDeviceCount; ++device) {
        // The shares add up to the whole despite the rounding: 10 inputs become 3, 3 and 4.
        const int share = (p_inputs + device) / kDeviceCount;
        // All children are started before the first is waited for, so the devices play side by
        // side. A deque doesn't move its elements as it grows at the end.
        devices.emplace_back([=] { PlayOnOneDevice(p_seed * kLaunchesPerSeed + device, share); });
    }
    std::string findings;
    for (ChildProcess& device : devices) {
        // Caught for each device, so that one failure doesn't hide what the others found.
        try {
            device.Finish();
        } catch (const Finding& finding) {
            findings += fmt::format("{}. ", finding.what());
        }
    }
    if (!findings.empty()) {
        throw Finding(findings);
    }
}

void RepeatMonkeyLaunch(std::uint64_t p_launchSeed) {
    // Plays the full length even if the failed launch was a shorter last one. The inputs up to the
    // failure are the same.
    PlayLaunch(p_launchSeed, kInputsPerLaunch);
}

}  // namespace velmora::soak
