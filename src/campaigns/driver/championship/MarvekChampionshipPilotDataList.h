#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaigns/driver/HelmetColorDataList.h"
#include "campaigns/driver/championship/MarvekUnlockTriggersManager.h"

namespace velmora {

/// A racing team and its car.
struct MarvekCarModelTeam {
    static void Describe(engine::Schema<MarvekCarModelTeam>& p_schema);

    std::string PilotTeam;
    MarvekCarModelsEnum TeamCarModel{};
};

/// The championship's teams and rival names, from which it draws a season's field.
struct MarvekChampionshipPilotDataList : engine::Asset {
    static void Describe(engine::Schema<MarvekChampionshipPilotDataList>& p_schema);

    std::vector<std::string> RandomPilotNames;
    std::vector<MarvekCarModelTeam> EasyModelTeams;
    std::vector<MarvekCarModelTeam> MediumModelTeams;
    std::vector<MarvekCarModelTeam> HardModelTeams;
    std::vector<MarvekCarModelsEnum> StartUnlockedCars;
    std::shared_ptr<MarvekUnlockTriggersManager> TriggersManager;

    /// Empty for a car of no team.
    std::string GetTeamByCarModel(MarvekCarModelsEnum p_car) const;
    /// The teams of the saved championship's difficulty.
    const std::vector<MarvekCarModelTeam>& GetMarvekCarModelTeam() const;
    /// The same teams: the open ones in the order in which they were won, then the rest.
    std::vector<MarvekCarModelTeam> GetOrderedMarvekCarModelTeam() const;
    /// The player's team mate and nine teams of two, shuffled, each with a name and a helmet of their own.
    std::vector<std::shared_ptr<MarvekPilot>> GetRandomMarvekPilots(const MarvekPilot& p_playerPilot) const;

    /// There are teams, names and helmets enough for a field at every difficulty, and none is listed twice.
    void Check(engine::CheckReport& p_report) const override;
};

}  // namespace velmora
