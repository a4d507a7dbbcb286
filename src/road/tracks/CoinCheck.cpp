#include "road/tracks/CoinCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/CheckReport.h"
#include "engine/scene/Scene.h"
#include "progression/items/GameItemContainer.h"
#include "road/props/RaceCollectible.h"
#include "road/spline/SplineElements.h"
#include "road/tracks/TrackFile.h"
#include "road/view/TrackManager.h"

namespace velmora {

namespace {

/// Coins that lie this far apart across the road can be taken in one pass: the car's width and a coin's.
constexpr float kSweepMetres = 4.2f;
/// In curve units. A car at speed gets nowhere across the road in less.
constexpr float kSwerveDistance = 3.0f;

struct Coin {
    float along = 0.0f;   // curve units from the line
    float across = 0.0f;  // metres to the right of the centre
};

/// From left to right.
std::vector<Coin> CoinsOf(const TrackFile& p_track) {
    const float length = p_track.Layout().Length();
    std::vector<Coin> coins;
    for (const PickupRun& run : p_track.Pickups()) {
        const float side = run.lane == PickupLane::Centre ? 0.0f : run.lane == PickupLane::Left ? -1.0f : 1.0f;
        const float outerLane =
            static_cast<float>(p_track.SectionAt(run.start).lanes - 1) * TrackManager::OFFSET_PER_LANE;
        for (int index = 0; run.kind == PickupKind::Coin && index < run.count; ++index) {
            coins.push_back({run.start * length + static_cast<float>(index) * PickupRun::kSpacing, side * outerLane});
        }
    }
    std::ranges::stable_sort(coins, {}, &Coin::across);
    return coins;
}

/// How often a car has to come by for the coins from this place on, up to where it could have swerved.
int PassesNeededAt(float p_along, const std::vector<Coin>& p_coins, float p_lapLength) {
    int passes = 0;
    float sweptUpTo = -INFINITY;
    for (const Coin& coin : p_coins) {
        if (engine::Repeat(coin.along - p_along, p_lapLength) < kSwerveDistance && coin.across > sweptUpTo) {
            sweptUpTo = coin.across + kSweepMetres;
            ++passes;
        }
    }
    return passes;
}

/// A missed coin is still there on the next lap, so coins may lie side by side while there are laps for them.
void CheckCoinsAreInReach(const TrackFile& p_track, engine::CheckReport& p_report) {
    const float length = p_track.Layout().Length();
    const std::vector<Coin> coins = CoinsOf(p_track);
    for (const Coin& coin : coins) {
        const int passes = PassesNeededAt(coin.along, coins, length);
        if (passes > p_track.Summary().NumberOfLaps) {
            p_report.Add(p_track.Source()["coins"].Where(),
                         fmt::format("the coins near {:.0f} % lie side by side, and take {} laps to collect",
                                     100.0f * coin.along / length, passes));
            return;
        }
    }
}

void CheckCoinsAreCounted(const Race& p_race, const engine::Scene& p_scene, engine::CheckReport& p_report) {
    int placed = 0;
    for (const auto& prop : p_scene.Root().GetAllInChildren<SplineProp>(engine::Search::IncludeInactive)) {
        const SplinePropSettings& rule = prop->Settings;
        placed += rule.PropPrefab && rule.PropPrefab->Get<RaceCoin>() ? rule.Amount : 0;
    }
    if (placed != p_race.NumberOfCoins) {
        p_report.Add(p_race.Source, fmt::format("the track of \"{}\" places {} coins, but lists {} under \"coins\"",
                                                p_race.ItemId, placed, p_race.NumberOfCoins));
    }
}

}  // namespace

void CheckCoinsOfRace(const engine::Scene& p_scene, engine::CheckReport& p_report) {
    const std::shared_ptr<Race> race = GameItemContainer::WorldTourInstance().GetRaceById(p_scene.Name());
    if (race && HasTrack(race->ItemId)) {
        CheckCoinsAreCounted(*race, p_scene, p_report);
        CheckCoinsAreInReach(*engine::Assets::Load<TrackFile>(race->ItemId), p_report);
    }
}

}  // namespace velmora
