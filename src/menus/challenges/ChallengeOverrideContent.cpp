/*
 * Describes a challenge as a set of changes to a base race, and loads, checks and applies it. A
 * pool sorts its races and rejects shared names, and its Check looks up what they refer to.
 * Override writes the settings into the configuration, upgrades and race data it is given.
 * Upgrades are stored as ids but switched by flags in the order of the manager's debug list;
 * UpgradeFlags and ReadUpgrades convert between the two.
 */
#include "menus/challenges/ChallengeOverrideContent.h"

#include <nlohmann/json.hpp>

#include "engine/assets/CheckReport.h"
#include "engine/scene/Schema.h"
#include "progression/items/GameItemContainer.h"
#include "race/GlobalConfiguration.h"
#include "race/stats/UpgradeManager.h"
#include "road/spline/RaceDataManager.h"
#include "road/tracks/TrackAssets.h"
#include "road/tracks/TrackFile.h"
#include "road/tracks/TrackScene.h"

namespace velmora {

namespace {

// Check measures challenges against this fixed list, not the manager's, so a new upgrade has to be
// added here before a pool can name it without a report.
constexpr std::string_view AvailableUpgrades[] = {
    "upgrade_turbo",       "upgrade_exhaust", "upgrade_engine",     "upgrade_differentials",  "upgrade_gearbox",
    "upgrade_fuel_system", "upgrade_nitro",   "upgrade_suspension", "upgrade_rims_and_tires", "upgrade_body_kit"};

int CountRivals(const std::vector<RivalGroup>& p_groups) {
    int count = 0;
    for (const RivalGroup& group : p_groups) {
        // Counts cars, not groups: groups of 3 and 2 give 5.
        count += group.Amount;
    }
    return count;
}

int CountRivalsOfTrack(const std::string& p_raceId) {
    const engine::Node preset = engine::Assets::Load<TrackFile>(p_raceId)->Source().Require("rivals");
    return CountRivals(engine::Assets::Load<RivalPreset>("rivals/" + preset.AsString(), preset.Where())->Groups);
}

}  // namespace

void ChallengeOverrideContent::Describe(engine::Schema<ChallengeOverrideContent>& p_schema) {
    using Self = ChallengeOverrideContent;
    p_schema.Field("name", &Self::Name).Required();
    p_schema.Field("base_race_id", &Self::BaseRaceId).Required();
    p_schema.Field("number_of_laps", &Self::NumberOfLaps).Required().Positive();
    p_schema.Field("no_enemy_cars", &Self::NoEnemyCars);
    p_schema.Field("rivals", &Self::Rivals);
    p_schema.Field("rubber_banding", &Self::RubberBanding);
    p_schema.Field("upgrades", &Self::Upgrades);
    p_schema.Field("fuel_depletion_rate", &Self::FuelDepletionRate);
    p_schema.Field("fuel_nitro_depletion_factor", &Self::FuelNitroDepletionFactor);
    p_schema.Field("fuel_low_threshold", &Self::FuelLowThreshold);
    p_schema.Field("prop_collision_fuel_loss", &Self::PropCollisionFuelLoss);
    p_schema.Field("car_collision_fuel_loss", &Self::CarCollisionFuelLoss);
    p_schema.Field("day_texture", &Self::DayTexture);
    p_schema.Field("night_texture", &Self::NightTexture);
    p_schema.Field("alpha_texture", &Self::AlphaTexture);
    p_schema.Field("animation", &Self::Animation);
}

std::vector<bool> ChallengeOverrideContent::UpgradeFlags() const {
    std::vector<bool> flags;
    if (const engine::Handle<UpgradeManager> manager = UpgradeManager::Instance()) {
        for (const std::string& id : manager->DebugUpgrades()) {
            // One flag for each id on the manager's list, in its order: with turbo, exhaust and
            // engine listed and only engine chosen, the flags are false, false, true. A chosen id
            // that is not listed gets no flag.
            flags.push_back(std::ranges::count(Upgrades, id) > 0);
        }
    }
    return flags;
}

void ChallengeOverrideContent::Override(GlobalConfiguration& p_configuration, UpgradeManager& p_upgrades,
                                        RaceDataManager& p_raceData) const {
    p_raceData.Data()->NumberOfLaps = NumberOfLaps;
    // Without a value of its own the challenge keeps the rubber banding already in the race data.
    // A copy goes in, so a later change to the race data leaves this content as it was.
    if (RubberBanding) {
        p_raceData.Data()->RubberBanding = std::make_shared<RubberBandingData>(*RubberBanding);
    }
    // Unlike the rubber banding, these are written whether or not the challenge's file gave them.
    p_configuration.FuelDepletionRate = FuelDepletionRate;
    p_configuration.FuelNitroDepletionFactor = FuelNitroDepletionFactor;
    p_configuration.FuelLowThreshold = FuelLowThreshold;
    p_configuration.PropCollisionFuelLoss = PropCollisionFuelLoss;
    p_configuration.CarCollisionFuelLoss = CarCollisionFuelLoss;
    p_configuration.NoEnemyCars = NoEnemyCars;
    // The flags follow the order of UpgradeManager::Instance(), so p_upgrades has to be that same
    // manager. The selection is in place before the upgrades are switched on.
    p_upgrades.SelectDebugUpgrades(UpgradeFlags());
    p_upgrades.ToggleDevUpgrades(true);
}

void ChallengeOverrideContent::ReadUpgrades(const UpgradeManager& p_upgrades) {
    const std::vector<std::string>& ids = p_upgrades.DebugUpgrades();
    const std::vector<bool>& switches = p_upgrades.DebugSelection();
    Upgrades.clear();
    // Stops at the shorter list, so an id without a switch counts as off: of ten ids with three
    // switches, only the first three are looked at.
    for (std::size_t index = 0; index < std::min(ids.size(), switches.size()); ++index) {
        if (switches[index]) {
            Upgrades.push_back(ids[index]);
        }
    }
}

std::string ChallengeOverrideContent::GetJson(bool p_pretty) const {
    constexpr int kIndent = 4;
    constexpr int kOneLine = -1;
    // The ordered type keeps the keys as listed here, where the plain one would sort them. A key
    // renamed in Describe has to be renamed here too.
    const nlohmann::ordered_json json{{"name", Name},
                                      {"base_race_id", BaseRaceId},
                                      {"number_of_laps", NumberOfLaps},
                                      {"no_enemy_cars", NoEnemyCars},
                                      {"upgrades", Upgrades},
                                      {"fuel_depletion_rate", FuelDepletionRate},
                                      {"fuel_nitro_depletion_factor", FuelNitroDepletionFactor},
                                      {"fuel_low_threshold", FuelLowThreshold},
                                      {"prop_collision_fuel_loss", PropCollisionFuelLoss},
                                      {"car_collision_fuel_loss", CarCollisionFuelLoss},
                                      {"day_texture", DayTexture},
                                      {"night_texture", NightTexture},
                                      {"alpha_texture", AlphaTexture},
                                      {"animation", Animation}};
    return json.dump(p_pretty ? kIndent : kOneLine);
}

void ChallengePool::Describe(engine::Schema<ChallengePool>& p_schema) {
    p_schema.Field("races", &ChallengePool::Races);
}

void ChallengePool::OnLoaded(const engine::Node& p_source) {
    if (Races.empty()) {
        p_source.Fail("a challenge pool needs at least one race");
    }
    // Sorting brings equal names side by side, which is all that adjacent_find sees: B, A, B
    // becomes A, B, B. An index into Races therefore follows the names, not the file.
    std::ranges::stable_sort(Races, {}, &ChallengeOverrideContent::Name);
    if (const auto twin = std::ranges::adjacent_find(Races, {}, &ChallengeOverrideContent::Name); twin != Races.end()) {
        p_source.Fail(fmt::format("two races are named '{}', and would share one record", twin->Name));
    }
}

void ChallengePool::Check(engine::CheckReport& p_report) const {
    for (const ChallengeOverrideContent& race : Races) {
        const auto report = [&](std::string_view p_kind, std::string_view p_name) {
            p_report.Add(Where(),
                         fmt::format("the challenge '{}' names an unknown {} '{}'", race.Name, p_kind, p_name));
        };
        // The base race is looked up first, since counting its rivals loads the track of that id.
        // An equal number of rivals passes; 6 against 5 is reported.
        if (!GameItemContainer::WorldTourInstance().GetRaceById(race.BaseRaceId)) {
            report("race", race.BaseRaceId);
        } else if (CountRivals(race.Rivals) > CountRivalsOfTrack(race.BaseRaceId)) {
            p_report.Add(Where(), fmt::format("the challenge '{}' has more rivals than its base race", race.Name));
        }
        // An empty name means no animation and is not looked up.
        if (!race.Animation.empty() && !LoadTrackClip(race.Animation)) {
            report("animation", race.Animation);
        }
        for (const std::string& upgrade : race.Upgrades) {
            if (std::ranges::count(AvailableUpgrades, upgrade) == 0) {
                report("upgrade", upgrade);
            }
        }
    }
}

}  // namespace velmora
