#include "campaigns/addons/AddOnUpgrades.h"

#include "engine/scene/Schema.h"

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

void QuellinDLCUpgrades::Describe(engine::Schema<QuellinDLCUpgrades>& p_schema) {
    p_schema.Field("quellin_dlc_upgrades_by_race_list", &QuellinDLCUpgrades::QuellinDLCUpgradesByRaceList);
}

std::shared_ptr<QuellinDLCUpgrades> QuellinDLCUpgrades::QuellinDLCUpgradesInstance() {
    return LoadOrLog<QuellinDLCUpgrades>("QuellinDLCUpgradeContainer");
}

}  // namespace velmora
