#include "campaigns/driver/championship/MarvekChampionshipPilotDataList.h"

#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "engine/base/Strings.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Schema.h"
#include "progression/Lists.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

namespace {

using Trigger = MarvekUnlockTriggersManager::MarvekUnlockTrigger;

/// The names and helmets that are still free while a field is drawn.
class RivalPools {
public:
    explicit RivalPools(std::vector<std::string> p_names)
        : m_names(std::move(p_names)), m_helmets(HelmetColorDataList::Instance()->AvailableHelmetIds()) {
        const std::string& playerName = TextLocalization::Localize("default_racer_name");
        std::erase_if(m_names, [&](const std::string& p_name) { return engine::Contains(playerName, p_name); });
        if (!m_helmets.empty()) {
            m_helmets.erase(m_helmets.begin());
        }
    }

    std::shared_ptr<MarvekPilot> CreateEnemy(const MarvekCarModelTeam& p_team, int p_carNumber) {
        const std::string name = Lists::TakeRandom(m_names);
        const std::string helmet = Lists::TakeRandom(m_helmets);
        return std::make_shared<MarvekPilot>(name, p_team.PilotTeam, CarIdOf(p_team.TeamCarModel), helmet, p_carNumber);
    }

private:
    std::vector<std::string> m_names;
    std::vector<std::string> m_helmets;
};

}  // namespace

void HelmetColorDataList::HelmetColor::Describe(engine::Schema<HelmetColor>& p_schema) {
    p_schema.Field("helmet_id", &HelmetColor::HelmetId).Required();
    p_schema.Field("helmet_mesh", &HelmetColor::HelmetMesh);
}

void HelmetColorDataList::Describe(engine::Schema<HelmetColorDataList>& p_schema) {
    p_schema.Field("helmet_meshes", &HelmetColorDataList::HelmetMeshes);
}

std::shared_ptr<HelmetColorDataList> HelmetColorDataList::Instance() {
    return engine::Assets::Load<HelmetColorDataList>("HelmetColorDataList_asset");
}

void HelmetColorDataList::OnLoaded(const engine::Node& /*p_source*/) {
    std::vector<std::string> ids;
    for (const HelmetColor& helmet : HelmetMeshes) {
        if (!Lists::AddUnlessPresent(ids, helmet.HelmetId)) {
            engine::LogError("Helmet ID: {}Already Exists", helmet.HelmetId);
        }
    }
}

std::shared_ptr<engine::Mesh> HelmetColorDataList::GetHelmetByColor(std::string_view p_helmetColor) const {
    const auto found = std::ranges::find(HelmetMeshes, p_helmetColor, &HelmetColor::HelmetId);
    return found == HelmetMeshes.end() ? nullptr : found->HelmetMesh;
}

std::vector<std::string> HelmetColorDataList::AvailableHelmetIds() const {
    std::vector<std::string> ids;
    for (const HelmetColor& helmet : HelmetMeshes) {
        ids.push_back(helmet.HelmetId);
    }
    return ids;
}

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

bool MarvekUnlockTriggersManager::AchievePositionRule(const Trigger& p_trigger, int p_position) {
    return PradellsMarks::Satisfies(p_position, p_trigger.PositionRule, p_trigger.Position);
}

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
    for (std::size_t index = 0; index < Triggers.size(); ++index) {
        const Trigger& trigger = Triggers[index];
        MarvekUnlockTriggerSave& record = saved->TriggerSaves.at(index);
        // The rule's difficulty needs no test: each car races at only one.
        if (record.HasUnlocked || trigger.UnlockRule > Rule::FinishHardChampionship || trigger.CarID != p_carFinished ||
            !AchievePositionRule(trigger, p_positionFinished)) {
            continue;
        }
        for (const MarvekCarModelsEnum car : trigger.CarsReward) {
            Lists::AddUnlessPresent(saved->UnlockedCars, car);
        }
        record.HasUnlocked = true;
        UserProfilePersistence::Instance().CommitProfile();
    }
}

void MarvekCarModelTeam::Describe(engine::Schema<MarvekCarModelTeam>& p_schema) {
    p_schema.Field("pilot_team", &MarvekCarModelTeam::PilotTeam).Required();
    p_schema.Field("team_car_model", &MarvekCarModelTeam::TeamCarModel).Required();
}

void MarvekChampionshipPilotDataList::Describe(engine::Schema<MarvekChampionshipPilotDataList>& p_schema) {
    p_schema.Field("random_pilot_names", &MarvekChampionshipPilotDataList::RandomPilotNames);
    p_schema.Field("easy_model_teams", &MarvekChampionshipPilotDataList::EasyModelTeams);
    p_schema.Field("medium_model_teams", &MarvekChampionshipPilotDataList::MediumModelTeams);
    p_schema.Field("hard_model_teams", &MarvekChampionshipPilotDataList::HardModelTeams);
    p_schema.Field("start_unlocked_cars", &MarvekChampionshipPilotDataList::StartUnlockedCars);
    p_schema.Field("triggers_manager", &MarvekChampionshipPilotDataList::TriggersManager).Required();
}

std::string MarvekChampionshipPilotDataList::GetTeamByCarModel(MarvekCarModelsEnum p_car) const {
    for (const std::vector<MarvekCarModelTeam>* teams : {&EasyModelTeams, &MediumModelTeams, &HardModelTeams}) {
        if (const auto team = std::ranges::find(*teams, p_car, &MarvekCarModelTeam::TeamCarModel);
            team != teams->end()) {
            return team->PilotTeam;
        }
    }
    return {};
}

const std::vector<MarvekCarModelTeam>& MarvekChampionshipPilotDataList::GetMarvekCarModelTeam() const {
    const std::shared_ptr<MarvekChampionshipSaveData> saved = MarvekChampionshipSaveData::Current();
    switch (saved ? saved->CurrentChampionshipDifficulty : ChampionshipDifficulty::None) {
        case ChampionshipDifficulty::Hard:
            return HardModelTeams;
        case ChampionshipDifficulty::Medium:
            return MediumModelTeams;
        default:
            return EasyModelTeams;
    }
}

std::vector<MarvekCarModelTeam> MarvekChampionshipPilotDataList::GetOrderedMarvekCarModelTeam() const {
    const std::shared_ptr<MarvekChampionshipSaveData> saved = MarvekChampionshipSaveData::Current();
    const std::vector<MarvekCarModelsEnum>& unlocked = saved ? saved->UnlockedCars : StartUnlockedCars;
    std::vector<MarvekCarModelTeam> teams = GetMarvekCarModelTeam();
    std::ranges::stable_sort(
        teams, {}, [&](const MarvekCarModelTeam& p_team) { return std::ranges::find(unlocked, p_team.TeamCarModel); });
    return teams;
}

std::vector<std::shared_ptr<MarvekPilot>> MarvekChampionshipPilotDataList::GetRandomMarvekPilots(
    const MarvekPilot& p_playerPilot) const {
    RivalPools pools(RandomPilotNames);
    std::vector<MarvekCarModelTeam> freeTeams = GetMarvekCarModelTeam();
    std::erase_if(freeTeams, [&](const MarvekCarModelTeam& p_team) { return p_team.PilotTeam == p_playerPilot.Team; });

    std::vector<std::shared_ptr<MarvekPilot>> rivals{pools.CreateEnemy({p_playerPilot.Team, p_playerPilot.CarName}, 2)};
    while (std::ssize(rivals) < MarvekChampionshipSaveData::kRivalCount) {
        const MarvekCarModelTeam team = Lists::TakeRandom(freeTeams);
        rivals.push_back(pools.CreateEnemy(team, 1));
        rivals.push_back(pools.CreateEnemy(team, 2));
    }

    std::vector<std::shared_ptr<MarvekPilot>> shuffled;
    while (!rivals.empty()) {
        shuffled.push_back(Lists::TakeRandom(rivals));
    }
    return shuffled;
}

}  // namespace velmora
