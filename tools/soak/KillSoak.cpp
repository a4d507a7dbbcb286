/*
 * Each round starts a child that plays on the same data folder and saves without end, kills it
 * after a random delay, and lets the witness check the files. The witness lives in the parent, so
 * the committed numbers carry over from one round to the next.
 */
#include "soak/KillSoak.h"

#include <chrono>
#include <thread>

#include "drive/TemporaryFolder.h"
#include "soak/ChildProcess.h"
#include "soak/HeadlessGame.h"
#include "soak/SaveWitness.h"

namespace velmora::soak {
namespace {

using Clock = std::chrono::steady_clock;

/// The launch writes too, so some of the kills fall into it.
constexpr int kKillsPerLaunchKill = 5;
constexpr int kRacesWon = 12;
constexpr unsigned kLongestLife = 300;  // seconds

/// Waits until the game has made one more save, and answers how long that took.
Clock::duration AwaitSave(ChildProcess& p_game, SaveWitness& p_witness) {
    const Clock::time_point start = Clock::now();
    for (const int before = p_witness.Committed(); p_witness.Committed() == before;) {
        // No line means that the child has ended. Finish comes first, so that a finding of the
        // child's own is thrown rather than the general one.
        const std::optional<std::string> line = p_game.Hear();
        if (!line) {
            p_game.Finish();
            throw Finding("the game stopped saving");
        }
        p_witness.Note({*line});
    }
    return Clock::now() - start;
}

}  // namespace

void RunKills(int p_kills, std::uint64_t p_seed) {
    const drive::TemporaryFolder folder;
    SaveWitness witness(folder.Path());
    const auto saveForEver = [&] {
        ChildProcess::ExpectProgressWithin(kLongestLife);
        HeadlessGame game({.dataFolder = folder.Path()});
        game.Launch();
        HeadlessGame::WinRaces(witness.Committed() == 0 ? kRacesWon : 0, false);
        while (true) {
            witness.SaveProgress(game);
        }
    };

    engine::Random random(p_seed);
    Clock::duration launchTime{};
    int cutShort = 0;
    for (int kill = 1; kill <= p_kills; ++kill) {
        ChildProcess game(saveForEver);
        if (kill % kKillsPerLaunchKill == 0) {
            // Rounds 1 to 4 measure the launch up to its first save, and round 5 sleeps for a
            // random part of the latest measurement.
            std::this_thread::sleep_for(launchTime * random.Value());
        } else {
            launchTime = AwaitSave(game, witness);
            // Up to twice the time of the last save: after one of 40 ms, the kill comes within 80
            // ms.
            std::this_thread::sleep_for(AwaitSave(game, witness) * random.Range(0.0f, 2.0f));
        }
        // Takes in what the child told before it died, or the check would ask for too little.
        witness.Note(game.Kill());
        cutShort += kill % kKillsPerLaunchKill != 0 && witness.SeesUnfinishedWrite() ? 1 : 0;
        witness.RequireNothingLost();
    }
    fmt::print("{} kills, at least {} of them inside a write; {} saves committed, none lost\n", p_kills, cutShort,
               witness.Committed());
}

}  // namespace velmora::soak
