/*
 * Loads the lists that give each add-on race its upgrades and checks them against the campaign's
 * items. The two campaigns share one loader and one check, and differ in asset name, field key and
 * item container. A content error while loading becomes a log line and a null pointer, so callers
 * have to test the result. The checks add what they find to a report and carry on, so one pass can
 * show several problems.
 */
#include "campaigns/addons/AddOnUpgrades.h"

#include <fmt/ranges.h>

#include "engine/assets/CheckReport.h"
#include "engine/scene/Schema.h"
#include "progression/items/GameItemContainer.h"

namespace velmora {

namespace {

template <class T>
std::shared_ptr<T> LoadOrLog(std::string_view p_name) {
    // Only a ContentError is turned into null; other exceptions pass through to the caller.
    try {
        return engine::Assets::TryLoad<T>(p_name);
    } catch (const engine::ContentError& error) {
        engine::LogError("EXCEPTION IN {}::Instance: {}", engine::ShortTypeName(typeid(T)), error.what());
        return nullptr;
    }
}

/// The campaign's races sort by cup, city and id into the order that its cities list them in. Every race has one
/// entry, in that order, naming only upgrades of the campaign.
void CheckCampaign(const engine::Asset& p_list, const std::vector<UpgradesByRace>& p_entries,
                   const GameItemContainer& p_items, engine::CheckReport& p_report) {
    // The container sorts its races; its screens and save records take them as the cities list them.
    std::vector<std::string> asListed;
    for (const std::shared_ptr<City>& city : p_items.GetItemsOfType<City>()) {
        // Joins the cities' own lists in city order: cities listing [a, b] and [c] give a, b, c.
        // Races that the container sorts as a, c, b are then reported.
        asListed.insert(asListed.end(), city->RacesIds.begin(), city->RacesIds.end());
    }
    const std::vector<std::shared_ptr<Race>> races = p_items.GetItemsOfType<Race>();
    // A lazy view over races, which has to outlive it. Each pass below reads the ids anew.
    const auto ids = races | std::views::transform([](const auto& p_race) { return p_race->ItemId; });
    if (!std::ranges::equal(asListed, ids)) {
        p_report.Add(p_items.Where(), "the races must sort by cup, city and id into the order they are listed in");
    }
    std::vector<std::string> listed;
    for (const UpgradesByRace& entry : p_entries) {
        listed.push_back(entry.RaceID);
        for (const std::string& upgrade : entry.Upgrades) {
            if (!p_items.GetGameItem<Upgrade>(upgrade)) {
                p_report.Add(p_list.Where(), fmt::format("{}: there is no upgrade \"{}\"", entry.RaceID, upgrade));
            }
        }
    }
    // Length and order both count, so a missing, repeated or swapped entry fails: for races a, b
    // the list b, a is reported.
    if (!std::ranges::equal(listed, ids)) {
        p_report.Add(p_list.Where(),
                     fmt::format("there must be one entry for each race, in order: {}", fmt::join(ids, ", ")));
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
    CheckCampaign(*this, LumbraeUpgradesByRaceList, GameItemContainer::LumbraeInstance(), p_report);
}

void QuellinDLCUpgrades::Describe(engine::Schema<QuellinDLCUpgrades>& p_schema) {
    p_schema.Field("quellin_dlc_upgrades_by_race_list", &QuellinDLCUpgrades::QuellinDLCUpgradesByRaceList);
}

std::shared_ptr<QuellinDLCUpgrades> QuellinDLCUpgrades::QuellinDLCUpgradesInstance() {
    return LoadOrLog<QuellinDLCUpgrades>("QuellinDLCUpgradeContainer");
}

void QuellinDLCUpgrades::Check(engine::CheckReport& p_report) const {
    CheckCampaign(*this, QuellinDLCUpgradesByRaceList, GameItemContainer::QuellinDLCInstance(), p_report);
}

}  // namespace velmora
