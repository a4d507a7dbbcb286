#include "campaigns/addons/AddOnUpgrades.h"

#include <fmt/ranges.h>

#include "engine/assets/CheckReport.h"
#include "engine/scene/Schema.h"
#include "progression/items/GameItemContainer.h"

namespace velmora {

namespace {

template <class T>
std::shared_ptr<T> LoadOrLog(std::string_view p_name) {
    try {
        return engine::Assets::TryLoad<T>(p_name);
    } catch (const engine::ContentError& error) {
        engine::LogError("EXCEPTION IN {}::Instance: {}", engine::ShortTypeName(typeid(T)), error.what());
        return nullptr;
    }
}

/// Every race of the campaign has one entry, in the campaign's order, and names only upgrades of the campaign.
void CheckRaces(const engine::Asset& p_list, const std::vector<UpgradesByRace>& p_entries,
                const GameItemContainer& p_items, engine::CheckReport& p_report) {
    std::vector<std::string> listed;
    for (const UpgradesByRace& entry : p_entries) {
        listed.push_back(entry.RaceID);
        for (const std::string& upgrade : entry.Upgrades) {
            if (!p_items.GetGameItem<Upgrade>(upgrade)) {
                p_report.Add(p_list.Where(), fmt::format("{}: there is no upgrade \"{}\"", entry.RaceID, upgrade));
            }
        }
    }
    std::vector<std::string> races;
    for (const std::shared_ptr<Race>& race : p_items.GetItemsOfType<Race>()) {
        races.push_back(race->ItemId);
    }
    if (listed != races) {
        p_report.Add(p_list.Where(),
                     fmt::format("there must be one entry for each race, in order: {}", fmt::join(races, ", ")));
    }
}

}  // namespace

void UpgradesByRace::Describe(engine::Schema<UpgradesByRace>& p_schema) {
    p_schema.Field("race_id", &UpgradesByRace::RaceID).Required();
    p_schema.Field("upgrades", &UpgradesByRace::Upgrades);
}

void LumbraeUpgrades::Describe(engine::Schema<LumbraeUpgrades>& p_schema) {
    p_schema.Field("lumbrae_upgrades_by_race_list", &LumbraeUpgrades::LumbraeUpgradesByRaceList);
}

std::shared_ptr<LumbraeUpgrades> LumbraeUpgrades::LumbraeUpgradesInstance() {
    return LoadOrLog<LumbraeUpgrades>("LumbraeUpgradeContainer");
}

void LumbraeUpgrades::Check(engine::CheckReport& p_report) const {
    CheckRaces(*this, LumbraeUpgradesByRaceList, GameItemContainer::LumbraeInstance(), p_report);
}

void QuellinDLCUpgrades::Describe(engine::Schema<QuellinDLCUpgrades>& p_schema) {
    p_schema.Field("quellin_dlc_upgrades_by_race_list", &QuellinDLCUpgrades::QuellinDLCUpgradesByRaceList);
}

std::shared_ptr<QuellinDLCUpgrades> QuellinDLCUpgrades::QuellinDLCUpgradesInstance() {
    return LoadOrLog<QuellinDLCUpgrades>("QuellinDLCUpgradeContainer");
}

void QuellinDLCUpgrades::Check(engine::CheckReport& p_report) const {
    CheckRaces(*this, QuellinDLCUpgradesByRaceList, GameItemContainer::QuellinDLCInstance(), p_report);
}

}  // namespace velmora
