#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace velmora {

/// The upgrades that the car has in one add-on race.
struct UpgradesByRace {
    static void Describe(engine::Schema<UpgradesByRace>& p_schema);

    std::string RaceID;
    std::vector<std::string> Upgrades;
};

using LumbraeUpgradesByRace = UpgradesByRace;
using QuellinDLCUpgradesByRace = UpgradesByRace;

/// The seasonal campaign's upgrades, race by race.
struct LumbraeUpgrades : engine::Asset {
    static void Describe(engine::Schema<LumbraeUpgrades>& p_schema);
    /// Null when the asset is missing or broken.
    static std::shared_ptr<LumbraeUpgrades> LumbraeUpgradesInstance();

    void Check(engine::CheckReport& p_report) const override;

    std::vector<LumbraeUpgradesByRace> LumbraeUpgradesByRaceList;
};

/// The car-pack campaign's upgrades, race by race.
struct QuellinDLCUpgrades : engine::Asset {
    static void Describe(engine::Schema<QuellinDLCUpgrades>& p_schema);
    /// Null when the asset is missing or broken.
    static std::shared_ptr<QuellinDLCUpgrades> QuellinDLCUpgradesInstance();

    void Check(engine::CheckReport& p_report) const override;

    std::vector<QuellinDLCUpgradesByRace> QuellinDLCUpgradesByRaceList;
};

}  // namespace velmora
