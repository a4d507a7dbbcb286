#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "road/spline/RubberBandingData.h"
#include "road/spline/SplineEnemies.h"

namespace velmora {

class GlobalConfiguration;
class RaceDataManager;
class UpgradeManager;

/// One race of a challenge pool: a race of the world tour, and what is different about it. See docs/challenges.md.
struct ChallengeOverrideContent {
    static void Describe(engine::Schema<ChallengeOverrideContent>& p_schema);

    void Override(GlobalConfiguration& p_configuration, UpgradeManager& p_upgrades, RaceDataManager& p_raceData) const;
    /// One flag for each upgrade that a challenge can switch, in the order of the upgrade manager's list.
    std::vector<bool> UpgradeFlags() const;

    /// For authoring: takes over the upgrades that are switched on in the manager.
    void ReadUpgrades(const UpgradeManager& p_upgrades);
    /// For authoring: an entry to paste into a pool's file. The rivals and their banding are not part of it.
    std::string GetJson(bool p_pretty) const;

    /// Part of the key of the player's record.
    std::string Name;
    std::string BaseRaceId;
    int NumberOfLaps = 0;
    bool NoEnemyCars = false;
    /// Without any, and without banding, the base race keeps its own.
    std::vector<RivalGroup> Rivals;
    std::shared_ptr<RubberBandingData> RubberBanding;
    /// The ids of the upgrades that the player's car has for this race, in place of the player's own.
    std::vector<std::string> Upgrades;

    float FuelDepletionRate = 2.0f;
    float FuelNitroDepletionFactor = 1.1f;
    float FuelLowThreshold = 0.3f;
    float PropCollisionFuelLoss = 0.0f;
    float CarCollisionFuelLoss = 0.0f;

    /// Keys of the backdrop. One that is empty is the base race's.
    std::string DayTexture;
    std::string NightTexture;
    std::string AlphaTexture;
    std::string Animation;
};

/// The races that one of the day's four is drawn from, in the order of their names.
struct ChallengePool : engine::Asset {
    static void Describe(engine::Schema<ChallengePool>& p_schema);

    void OnLoaded(const engine::Node& p_source) override;
    void Check(engine::CheckReport& p_report) const override;

    std::vector<ChallengeOverrideContent> Races;
};

}  // namespace velmora
