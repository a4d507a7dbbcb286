/*
 * Pays out cars when a championship ends. `VerifyChampionshipTriggers` walks the trigger table and
 * the save's records side by side, by index, and hands each trigger that fires to
 * `UnlockChampionshipRewards`, whose `HasUnlocked` flag keeps it from firing again. The two
 * lookups only read the table, and their pointers last no longer than the `Triggers` elements they
 * point into.
 */
#include "campaigns/driver/championship/MarvekUnlockTriggersManager.h"

#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "engine/scene/Schema.h"
#include "progression/Lists.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

namespace {

using Trigger = MarvekUnlockTriggersManager::MarvekUnlockTrigger;

// The cars and the flag are both set before the commit, so one save holds them together. A car
// that is already open is not listed twice.
void UnlockChampionshipRewards(const Trigger& p_trigger, MarvekUnlockTriggerSave& p_record,
                               MarvekChampionshipSaveData& p_saved) {
    for (const MarvekCarModelsEnum car : p_trigger.CarsReward) {
        Lists::AddUnlessPresent(p_saved.UnlockedCars, car);
    }
    p_record.HasUnlocked = true;
    UserProfilePersistence::Instance().CommitProfile();
}

}  // namespace

void Trigger::Describe(engine::Schema<Trigger>& p_schema) {
    p_schema.Field("car_id", &Trigger::CarID).Required();
    p_schema.Field("unlock_rule", &Trigger::UnlockRule).Required();
    p_schema.Field("position", &Trigger::Position);
    p_schema.Field("position_rule", &Trigger::PositionRule);
    p_schema.Field("cars_reward", &Trigger::CarsReward).Required();
}

void MarvekUnlockTriggersManager::Describe(engine::Schema<MarvekUnlockTriggersManager>& p_schema) {
    p_schema.Field("triggers", &MarvekUnlockTriggersManager::Triggers);
}

// The reached place goes first and the trigger's own last; both are ints, so a swap would still
// compile.
bool MarvekUnlockTriggersManager::AchievePositionRule(const Trigger& p_trigger, int p_position) {
    return PradellsMarks::Satisfies(p_position, p_trigger.PositionRule, p_trigger.Position);
}

// A car that comes second or later in a trigger's rewards is not found here.
const Trigger* MarvekUnlockTriggersManager::GetUnlockTriggerFromRewardModel(MarvekCarModelsEnum p_car) const {
    const auto found = std::ranges::find_if(Triggers, [&](const Trigger& p_trigger) {
        return !p_trigger.CarsReward.empty() && p_trigger.CarsReward.front() == p_car;
    });
    return found == Triggers.end() ? nullptr : &*found;
}

const Trigger* MarvekUnlockTriggersManager::GetTriggerData(std::string_view p_id) const {
    const auto found =
        std::ranges::find(Triggers, p_id, [](const Trigger& p_trigger) { return CarIdOf(p_trigger.CarID); });
    return found == Triggers.end() ? nullptr : &*found;
}

void MarvekUnlockTriggersManager::VerifyChampionshipTriggers(ChampionshipDifficulty p_difficulty,
                                                             MarvekCarModelsEnum p_carFinished,
                                                             int p_positionFinished) const {
    const std::shared_ptr<MarvekChampionshipSaveData> saved = MarvekChampionshipSaveData::Current();
    if (!saved || !saved->HasFinishedChampionship(p_difficulty)) {
        return;
    }
    // The comparison with `FinishHardChampionship` leans on the order of `Rule`: the medium
    // championship is 1 and passes against 2, while chapter one is 3 and does not.
    for (std::size_t index = 0; index < Triggers.size(); ++index) {
        const Trigger& trigger = Triggers[index];
        // `at` throws if the save has fewer records than the table, so an older save must have
        // been padded by `AddMissingEntries` first.
        MarvekUnlockTriggerSave& record = saved->TriggerSaves.at(index);
        // The rule's difficulty needs no test: each car races at only one.
        if (!record.HasUnlocked && trigger.UnlockRule <= Rule::FinishHardChampionship &&
            trigger.CarID == p_carFinished && AchievePositionRule(trigger, p_positionFinished)) {
            UnlockChampionshipRewards(trigger, record, *saved);
        }
    }
}

}  // namespace velmora
