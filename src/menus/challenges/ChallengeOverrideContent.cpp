#include "menus/challenges/ChallengeOverrideContent.h"

#include "core/roots/GxApplication.h"
#include "engine/assets/CheckReport.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "menus/challenges/DailyChallengesController.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "race/GlobalConfiguration.h"
#include "race/modes/GameMode.h"
#include "race/stats/UpgradeManager.h"
#include "road/spline/RaceDataManager.h"
#include "road/tracks/TrackAssets.h"
#include "road/tracks/TrackFile.h"
#include "road/tracks/TrackScene.h"

namespace velmora {

namespace {

constexpr std::string_view AvailableUpgrades[] = {
    "upgrade_turbo",       "upgrade_exhaust", "upgrade_engine",     "upgrade_differentials",  "upgrade_gearbox",
    "upgrade_fuel_system", "upgrade_nitro",   "upgrade_suspension", "upgrade_rims_and_tires", "upgrade_body_kit"};

int CountRivals(const std::vector<RivalGroup>& p_groups) {
    int count = 0;
    for (const RivalGroup& group : p_groups) {
        count += group.Amount;
    }
    return count;
}

int CountRivalsOfTrack(const std::string& p_raceId) {
    const engine::Node preset = engine::Assets::Load<TrackFile>(p_raceId)->Source().Require("rivals");
    return CountRivals(engine::Assets::Load<RivalPreset>("rivals/" + preset.AsString(), preset.Where())->Groups);
}

/// Gives the scene's holder of rival groups exactly these groups.
void ReplaceRivals(const std::vector<RivalGroup>& p_groups, RaceDataManager& p_raceData) {
    const engine::Handle<SplineEnemies> first = engine::FindInScenes<SplineEnemies>();
    if (!first) {
        engine::LogInfo("No SplineEnemies found in this Scene");
        return;
    }
    engine::Object& holder = first->GetObject();
    std::vector<engine::Handle<SplineEnemies>> groups = holder.GetAll<SplineEnemies>();
    engine::LogInfo("Current SplineEnemies {}", groups.size());
    engine::LogInfo("To apply SplineEnemies {}", p_groups.size());
    engine::LogInfo("Diff: {}", std::ssize(p_groups) - std::ssize(groups));

    if (groups.size() < p_groups.size()) {
        engine::LogInfo("Adding Spline Enemies");
    }
    while (groups.size() < p_groups.size()) {
        groups.emplace_back(holder.Add<SplineEnemies>());
    }
    while (groups.size() > p_groups.size()) {
        engine::LogInfo("Removing Spline Enemies");
        engine::Destroy(*groups.front());
        groups.erase(groups.begin());
    }
    for (std::size_t index = 0; index < groups.size(); ++index) {
        groups[index]->SetGroup(p_groups[index]);
        groups[index]->Randomize();
    }
    p_raceData.UpdateEnemiesInfo(groups);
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
            flags.push_back(std::ranges::count(Upgrades, id) > 0);
        }
    }
    return flags;
}

void ChallengeOverrideContent::Override(GlobalConfiguration& p_configuration, UpgradeManager& p_upgrades,
                                        RaceDataManager& p_raceData) const {
    p_raceData.Data()->NumberOfLaps = NumberOfLaps;
    if (RubberBanding) {
        p_raceData.Data()->RubberBanding = std::make_shared<RubberBandingData>(*RubberBanding);
    }
    p_configuration.FuelDepletionRate = FuelDepletionRate;
    p_configuration.FuelNitroDepletionFactor = FuelNitroDepletionFactor;
    p_configuration.FuelLowThreshold = FuelLowThreshold;
    p_configuration.PropCollisionFuelLoss = PropCollisionFuelLoss;
    p_configuration.CarCollisionFuelLoss = CarCollisionFuelLoss;
    p_configuration.NoEnemyCars = NoEnemyCars;
    p_upgrades.SelectDebugUpgrades(UpgradeFlags());
    p_upgrades.ToggleDevUpgrades(true);
}

void ChallengePool::Describe(engine::Schema<ChallengePool>& p_schema) {
    p_schema.Field("races", &ChallengePool::Races);
}

void ChallengePool::OnLoaded(const engine::Node& p_source) {
    if (Races.empty()) {
        p_source.Fail("a challenge pool needs at least one race");
    }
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
        if (!GameItemContainer::WorldTourInstance().GetRaceById(race.BaseRaceId)) {
            report("race", race.BaseRaceId);
        } else if (CountRivals(race.Rivals) > CountRivalsOfTrack(race.BaseRaceId)) {
            p_report.Add(Where(), fmt::format("the challenge '{}' has more rivals than its base race", race.Name));
        }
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

engine::Routine WeeklyChallengeApplyToCurrentScene::Apply() {
    if (StaticData::SelectedGameMode() != GameModeType::Challenge) {
        engine::Destroy(GetObject());
        co_return;
    }
    while (!GxApplication::Instance()) {
        co_await engine::NextFrame();
    }
    const ChallengeOverrideContent& challenge =
        DailyChallengesController::Instance()->SelectedRace().GetChallengeOverrideContent();
    RaceDataManager& raceData = *engine::FindInScenes<RaceDataManager>();
    if (!challenge.Rivals.empty()) {
        ReplaceRivals(challenge.Rivals, raceData);
    }
    challenge.Override(*GxApplication::Instance()->Configuration(), *GxApplication::Instance()->Upgrades(), raceData);
}

}  // namespace velmora
