/*
 * Checks the championship's content and adds each fault to the given report instead of stopping at
 * the first, so one run can list several. The pilot check covers names, helmets, teams and unlock
 * triggers; the season check covers the race lists and the weather table; the scene check covers
 * one race scene and its fields of rivals. The functions change none of the content they read.
 * Several limits mirror what the season draw consumes, so a change to the number of rivals, the
 * season lengths or the draw has to be matched here.
 */
#include "campaigns/driver/championship/ChampionshipContentCheck.h"

#include <set>

#include "campaigns/driver/HelmetColorDataList.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerTimeline.h"
#include "campaigns/driver/championship/MarvekChampionshipData.h"
#include "campaigns/driver/championship/MarvekChampionshipPilotDataList.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipWeatherRandomizer.h"
#include "campaigns/driver/championship/MarvekUnlockTriggersManager.h"
#include "campaigns/driver/championship/PradellOverrider.h"
#include "engine/assets/Assets.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "road/spline/SplineEnemies.h"
#include "road/tracks/TrackScene.h"
#include "road/weather/RaceConditions.h"

namespace velmora {

namespace {

using Trigger = MarvekUnlockTriggersManager::MarvekUnlockTrigger;
using Rule = MarvekUnlockTriggersManager::Rule;

// Taken from the save data, so that the checks and the draw of a field agree on the number. With
// 19 rivals and the player, a field has 20 cars.
constexpr int kRivals = MarvekChampionshipSaveData::kRivalCount;
/// Each lists as many races as the difficulty screen promises: 6, 9 and 12.
constexpr std::array<int, 3> kRacesByDifficulty{6, 9, 12};
// Equals the largest entry of kRacesByDifficulty, because a weather list is picked by a race's
// place in the season.
constexpr std::size_t kWeatherSlots = 12;

// Ties a difficulty's name in messages to its team list and to the trigger rule that belongs to
// it.
struct Difficulty {
    std::string_view name;
    // Points into the pilot list without owning it, so a Difficulty must not outlive the list it
    // was made from.
    const std::vector<MarvekCarModelTeam>* teams;
    Rule rule;
};

std::vector<Difficulty> DifficultiesOf(const MarvekChampionshipPilotDataList& p_pilots) {
    return {{"Easy", &p_pilots.EasyModelTeams, Rule::FinishEasyChampionship},
            {"Medium", &p_pilots.MediumModelTeams, Rule::FinishMediumChampionship},
            {"Hard", &p_pilots.HardModelTeams, Rule::FinishHardChampionship}};
}

/// Names that no language's player name contains, so that no rival can be taken for the player.
std::size_t UsableNames(const std::vector<std::string>& p_names) {
    // Looks at the player's name in all languages, while RivalPools removes only the names that
    // clash in the current one. Counting the names that survive everywhere means that a change of
    // language can't leave too few. A name is lost when it is a part of a player name: "Mar" would
    // not count beside "Marvek". Without any player names, all rival names count.
    const std::vector<std::string>* playerNames = TextLocalization::GetAll("default_racer_name");
    return static_cast<std::size_t>(std::ranges::count_if(p_names, [&](const std::string& p_name) {
        return !playerNames || std::ranges::none_of(*playerNames, [&](const std::string& p_player) {
            return engine::Contains(p_player, p_name);
        });
    }));
}

// Walks the teams of the three difficulties once, testing each team on the way, and collects the
// team ids for the checks of texts and badges at the end.
void CheckTeams(const MarvekChampionshipPilotDataList& p_pilots, engine::CheckReport& p_report) {
    const auto fault = [&](std::string_view p_text) { p_report.Add(p_pilots.Where(), p_text); };
    const auto& models = engine::Assets::Load<CarModelDataList>("MarvekCarModelDataList");
    const std::vector<std::string> helmets = HelmetColorDataList::Instance()->AvailableHelmetIds();
    // Declared outside the loop, so a car may appear only once over all three difficulties.
    // GetTeamByCarModel returns the first team it finds for a car and relies on this.
    std::set<MarvekCarModelsEnum> cars;
    std::set<std::string> teamIds;
    for (const Difficulty& difficulty : DifficultiesOf(p_pilots)) {
        // With 19 rivals, nine teams give 18 <= 19 and are reported, while ten give 20 and pass.
        // The player's team supplies one rival, his team mate, and nine others supply two each.
        if (2 * std::ssize(*difficulty.teams) <= kRivals) {
            fault(fmt::format("{} needs ten teams of two: the player's and nine rivals'", difficulty.name));
        }
        // Starts empty for each difficulty: a team may race at several difficulties, but only once
        // in each.
        std::set<std::string> idsHere;
        bool hasOpenTeam = false;
        for (const MarvekCarModelTeam& team : *difficulty.teams) {
            const std::string car = CarIdOf(team.TeamCarModel);
            if (!idsHere.insert(team.PilotTeam).second) {
                fault(fmt::format("{} is listed twice at {}", team.PilotTeam, difficulty.name));
            }
            if (!cars.insert(team.TeamCarModel).second) {
                fault(fmt::format("{} races for two teams", car));
            }
            // One team with a car from StartUnlockedCars is enough, so that a player who has won
            // nothing yet has a car to drive at this difficulty.
            hasOpenTeam = hasOpenTeam || std::ranges::count(p_pilots.StartUnlockedCars, team.TeamCarModel) > 0;
            teamIds.insert(team.PilotTeam);
            const std::shared_ptr<CarModel> model = models->GetNamedModel(car);
            // The missing model is tested first, because the helmet search in the next branch
            // reads through the pointer. Only the first unknown helmet of a model is reported.
            if (!model || model->Helmets.empty()) {
                fault(fmt::format("{} needs a car model with at least one helmet", car));
            } else if (const auto unknown = std::ranges::find_if(
                           model->Helmets,
                           [&](const std::string& p_helmet) { return std::ranges::count(helmets, p_helmet) == 0; });
                       unknown != model->Helmets.end()) {
                fault(fmt::format("{} has the helmet \"{}\", which the helmet table lacks", car, *unknown));
            }
        }
        if (!hasOpenTeam) {
            fault(fmt::format("{} needs a team whose car is open from the start", difficulty.name));
        }
    }
    // Runs after the loop over a set, so a team that races at several difficulties has its name,
    // motto and badge checked once.
    for (const std::string& team : teamIds) {
        TextLocalization::CheckKey(team, p_pilots.Where(), p_report);
        TextLocalization::CheckKey(team + "_motto", p_pilots.Where(), p_report);
        if (!engine::Assets::TryLoad<engine::Texture>(fmt::format("PradellShields/{}.svg", team))) {
            fault(fmt::format("{} needs its badge, images/PradellShields/{}.svg", team, team));
        }
    }
}

// Checks both directions: each trigger can fire and gives something, and each locked car of a team
// can be won. TriggersManager has to be set, and its field is marked Required in Describe.
void CheckTriggers(const MarvekChampionshipPilotDataList& p_pilots, engine::CheckReport& p_report) {
    const auto fault = [&](std::string_view p_text) { p_report.Add(p_pilots.TriggersManager->Where(), p_text); };
    std::set<MarvekCarModelsEnum> driven;
    // Counts how often a car stands first in a trigger's rewards. Later cars in the same reward
    // list are not counted.
    std::map<MarvekCarModelsEnum, int> firstRewards;
    for (const Trigger& trigger : p_pilots.TriggersManager->Triggers) {
        const std::string car = CarIdOf(trigger.CarID);
        if (!driven.insert(trigger.CarID).second) {
            fault(fmt::format("two triggers ask for {}: saves would mark only the first", car));
        }
        // Kept in a named vector because the iterator found below points into it and is still read
        // when the message is built.
        const std::vector<Difficulty> difficulties = DifficultiesOf(p_pilots);
        const auto difficulty = std::ranges::find(difficulties, trigger.UnlockRule, &Difficulty::rule);
        if (difficulty == difficulties.end()) {
            // Only the three rules that finish a championship are in the table, so a trigger with
            // another rule ends up here.
            fault(fmt::format("the trigger of {} has a chapter's rule, which nothing tests", car));
        } else if (std::ranges::count(*difficulty->teams, trigger.CarID, &MarvekCarModelTeam::TeamCarModel) == 0) {
            fault(fmt::format("the trigger of {} can't fire: no team drives it at {}", car, difficulty->name));
        }
        // Tested before front() is called, which needs a list that isn't empty.
        if (trigger.CarsReward.empty()) {
            fault(fmt::format("the trigger of {} gives no car", car));
        } else {
            ++firstRewards[trigger.CarsReward.front()];
        }
    }
    for (const Difficulty& difficulty : DifficultiesOf(p_pilots)) {
        for (const MarvekCarModelTeam& team : *difficulty.teams) {
            const bool isLocked = std::ranges::count(p_pilots.StartUnlockedCars, team.TeamCarModel) == 0;
            // A car that no trigger gives first counts as 0, since at() would throw for a missing
            // key.
            const int rewards = firstRewards.contains(team.TeamCarModel) ? firstRewards.at(team.TeamCarModel) : 0;
            // Both 0 and 2 are faults: with 0 the car is no trigger's first reward, with 2 a pair
            // of triggers share it. Cars that are open from the start may be rewards any number of
            // times.
            if (isLocked && rewards != 1) {
                fault(fmt::format("the locked {} must be the first reward of exactly one trigger, not {}",
                                  CarIdOf(team.TeamCarModel), rewards));
            }
        }
    }
}

// Tests that each slot's chances cover the whole range of draws, since GetRandomWeatherFromIndex
// throws when a draw lies beyond their sum.
void CheckWeather(const MarvekChampionshipWeatherDatabase& p_weather, engine::CheckReport& p_report) {
    if (p_weather.Tracks.size() != kWeatherSlots) {
        p_report.Add(p_weather.Where(),
                     fmt::format("needs a list for each of the {} places of the longest season", kWeatherSlots));
    }
    // Goes by the number of lists that are present, so a table of the wrong length still has its
    // entries checked. Messages count races from 1.
    for (std::size_t slot = 0; slot < p_weather.Tracks.size(); ++slot) {
        int total = 0;
        for (const MarvekChampionshipWeatherDatabase::Weather& weather : p_weather.Tracks[slot]) {
            total += weather.Chance;
            // A negative chance would lower the running sum by which a draw is matched, so it is
            // reported even when the total still reaches 100.
            if (weather.Chance < 0) {
                p_report.Add(p_weather.Where(), fmt::format("race {} has a negative chance", slot + 1));
            }
            if (!RaceConditionsMapping::Find(weather.WeatherAnimation)) {
                p_report.Add(p_weather.Where(), fmt::format("race {} names the unknown weather \"{}\"", slot + 1,
                                                            weather.WeatherAnimation));
            }
        }
        // Chances of 50, 30 and 15 add up to 95, which would leave the draws 95 to 99 without a
        // weather. A sum above 100 is not reported.
        if (total < MarvekChampionshipWeatherDatabase::kDrawCount) {
            p_report.Add(p_weather.Where(), fmt::format("the chances of race {} add up to {}, less than {}", slot + 1,
                                                        total, MarvekChampionshipWeatherDatabase::kDrawCount));
        }
    }
}

// Checks the rivals of one race for one set. A null preset stands for a set that the scene lacks.
void CheckFieldSet(const RivalPreset* p_preset, std::string_view p_set, const engine::Scene& p_scene,
                   engine::CheckReport& p_report) {
    // A missing preset has no place of its own to point to, so the fault is reported at the
    // scene's root.
    const engine::Location& where = p_preset ? p_preset->Where() : p_scene.Root().Where();
    const auto fault = [&](std::string_view p_text) {
        p_report.Add(where, fmt::format("the race \"{}\": {}", p_scene.Name(), p_text));
    };
    // Has to return here, because the checks below read through the preset.
    if (!p_preset) {
        fault(fmt::format("the {} field is missing", p_set));
        return;
    }
    const bool oneCarEach =
        std::ranges::all_of(p_preset->Groups, [](const RivalGroup& p_group) { return p_group.Amount == 1; });
    // The size is tested as well because all_of is true for an empty list.
    if (std::ssize(p_preset->Groups) != kRivals || !oneCarEach) {
        fault(fmt::format("the {} field needs {} groups of one car, one for each rival", p_set, kRivals));
    }
    if (p_preset->Banding.RubberBandPositions.empty()) {
        fault(fmt::format("the {} field needs its banding", p_set));
    }
}

}  // namespace

// Covers what GetRandomMarvekPilots uses up when it draws a field: a name and a helmet for each
// rival, and enough teams.
void CheckChampionshipPilots(const MarvekChampionshipPilotDataList& p_pilots, engine::CheckReport& p_report) {
    if (UsableNames(p_pilots.RandomPilotNames) < static_cast<std::size_t>(kRivals)) {
        p_report.Add(p_pilots.Where(),
                     fmt::format("needs {} rival names that no language's player name contains", kRivals));
    }
    // There has to be one helmet more than there are rivals, because RivalPools takes the first
    // one out before it hands any out. For 19 rivals that makes 20.
    if (std::ssize(HelmetColorDataList::Instance()->HelmetMeshes) <= kRivals) {
        p_report.Add(p_pilots.Where(), "the player and each of the 19 rivals need a helmet");
    }
    CheckTeams(p_pilots, p_report);
    CheckTriggers(p_pilots, p_report);
}

// Loads its content itself through MarvekReferences and Assets, so it needs both ready but takes
// no list from the caller.
void CheckChampionshipSeasons(engine::CheckReport& p_report) {
    const MarvekReferences& references = *MarvekReferences::Instance();
    // The order must stay that of kRacesByDifficulty, since one index reads both.
    const std::array holders{references.ChampionshipEasy, references.ChampionshipMedium, references.ChampionshipHard};
    for (std::size_t index = 0; index < holders.size(); ++index) {
        const MarvekChampionshipTracksHolder& holder = *holders[index];
        const auto fault = [&](std::string_view p_text) { p_report.Add(holder.Where(), p_text); };
        if (holder.RacesAmount != kRacesByDifficulty[index]) {
            fault(fmt::format("a season at this difficulty has {} races, as its screen says, not {}",
                              kRacesByDifficulty[index], holder.RacesAmount));
        }
        // Collects the names in a set, so a race that is listed twice counts once. A holder with 7
        // entries for 6 races passes OnLoaded, but with one name repeated it has only 6 different
        // races and is reported here.
        std::set<std::string> circuits;
        for (const std::shared_ptr<RaceTimelineEvent>& race : holder.Races) {
            circuits.insert(race->RaceName);
            if (race->CardList.empty()) {
                fault(fmt::format("\"{}\" needs its strategy cards", race->RaceName));
            }
            // CheckChampionshipRaceScene looks a scene's name up in this same container, and
            // passes over a scene whose name isn't found.
            if (!GameItemContainer::MarvekInstance().GetRaceById(race->RaceName)) {
                fault(fmt::format("\"{}\" is not a race of the campaign's container", race->RaceName));
            }
        }
        if (std::ssize(circuits) <= holder.RacesAmount) {
            fault(fmt::format("the draw needs more than {} different races, one to spare; it has {}",
                              holder.RacesAmount, circuits.size()));
        }
    }
    CheckWeather(*engine::Assets::Load<MarvekChampionshipWeatherDatabase>("driver/championship_weather"), p_report);
}

// Scenes that are not races of the driver campaign are left alone, so this can be called for any
// scene.
void CheckChampionshipRaceScene(const engine::Scene& p_scene, engine::CheckReport& p_report) {
    if (!GameItemContainer::MarvekInstance().GetRaceById(p_scene.Name())) {
        return;
    }
    const auto overriders = p_scene.Root().GetAllInChildren<PradellOverrider>(engine::Search::IncludeInactive);
    // Returns after the report, because the field checks below use the first overrider and would
    // have none, or an arbitrary one of several.
    if (overriders.size() != 1) {
        p_report.Add(p_scene.Root().Where(),
                     fmt::format("the race \"{}\" needs one overrider, not {}", p_scene.Name(), overriders.size()));
        return;
    }
    if (!p_scene.Root().GetInChildren<MarvekChampionshipWeatherRandomizer>(engine::Search::IncludeInactive)) {
        p_report.Add(p_scene.Root().Where(), fmt::format("the race \"{}\" needs the season's weather", p_scene.Name()));
    }
    // Names the sets in the order in which Sets() gives them. The career comes first, so the names
    // must not be reordered on their own.
    const std::array<std::string_view, 4> sets{"career", "Easy", "Medium", "Hard"};
    const auto presets = overriders.front()->Sets();
    for (std::size_t index = 0; index < sets.size(); ++index) {
        CheckFieldSet(presets[index], sets[index], p_scene, p_report);
    }
}

}  // namespace velmora
