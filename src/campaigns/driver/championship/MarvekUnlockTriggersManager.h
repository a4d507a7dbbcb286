#pragma once

#include <string_view>
#include <vector>

#include "campaigns/driver/MarvekPilot.h"
#include "campaigns/driver/championship/MarvekChampionshipData.h"
#include "campaigns/driver/marks/PradellsMarkEvents.h"

namespace velmora {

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

}  // namespace velmora
