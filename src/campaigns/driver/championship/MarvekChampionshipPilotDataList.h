#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaigns/driver/MarvekPilot.h"
#include "campaigns/driver/championship/MarvekChampionshipData.h"
#include "campaigns/driver/marks/PradellsMarkEvents.h"

namespace engine {
class Mesh;
}

namespace velmora {

/// The helmets. The first is the player's own, and never a rival's.
struct HelmetColorDataList : engine::Asset {
    struct HelmetColor {
        static void Describe(engine::Schema<HelmetColor>& p_schema);

        std::string HelmetId;
        std::shared_ptr<engine::Mesh> HelmetMesh;
    };

    static void Describe(engine::Schema<HelmetColorDataList>& p_schema);
    static std::shared_ptr<HelmetColorDataList> Instance();

    std::vector<HelmetColor> HelmetMeshes;

    /// Null for an unknown id.
    std::shared_ptr<engine::Mesh> GetHelmetByColor(std::string_view p_helmetColor) const;
    std::vector<std::string> AvailableHelmetIds() const;

    void OnLoaded(const engine::Node& p_source) override;
};

/// The cars that are won by finishing a championship with a certain car in a certain place.
struct MarvekUnlockTriggersManager : engine::Asset {
    /// Nothing tests the chapter rules.
    enum class Rule {
        FinishEasyChampionship,
        FinishMediumChampionship,
        FinishHardChampionship,
        FinishChapterOne,
        FinishChapterTwo,
        FinishChapterThree,
        FinishChapterFour,
        FinishChapterFive
    };
    using PositionRule = PradellsMarks::AchieveRule;

    struct MarvekUnlockTrigger {
        static void Describe(engine::Schema<MarvekUnlockTrigger>& p_schema);

        MarvekCarModelsEnum CarID{};
        Rule UnlockRule{};
        /// Counted from 0.
        int Position = 0;
        MarvekUnlockTriggersManager::PositionRule PositionRule{};
        std::vector<MarvekCarModelsEnum> CarsReward;
    };

    static void Describe(engine::Schema<MarvekUnlockTriggersManager>& p_schema);
    static bool AchievePositionRule(const MarvekUnlockTrigger& p_trigger, int p_position);

    /// Saves match their records to these by place: add new ones at the end.
    std::vector<MarvekUnlockTrigger> Triggers;

    /// The trigger whose first reward is this car, or null.
    const MarvekUnlockTrigger* GetUnlockTriggerFromRewardModel(MarvekCarModelsEnum p_car) const;
    /// The first trigger for the car with this id, or null.
    const MarvekUnlockTrigger* GetTriggerData(std::string_view p_id) const;
    /// Gives the rewards of each trigger that a championship's end fires for the first time, and commits the profile.
    void VerifyChampionshipTriggers(ChampionshipDifficulty p_difficulty, MarvekCarModelsEnum p_carFinished,
                                    int p_positionFinished) const;
};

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
};

}  // namespace velmora
