/*
 * Holds the teams and names of the championship and draws a season's rivals from them. The saved
 * difficulty selects which team list is used, and the saved unlocked cars decide how the teams are
 * ordered for display. For a field, a pool of names and helmets is set up, the player's team mate
 * is made first and whole teams follow until the field is full. The draw depends on the amounts
 * that CheckChampionshipPilots tests, so the two have to change together.
 */
#include "campaigns/driver/championship/MarvekChampionshipPilotDataList.h"

#include "campaigns/driver/championship/ChampionshipContentCheck.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "progression/Lists.h"
#include "progression/localization/TextLocalization.h"

namespace velmora {

namespace {

/// The names and helmets that are still free while a field is drawn.
class RivalPools {
public:
    // Takes the names by value, since drawing uses them up and the content list must stay whole.
    // Names that are part of the player's name in the current language are removed, so that a
    // rival is not taken for the player.
    explicit RivalPools(std::vector<std::string> p_names)
        : m_names(std::move(p_names)), m_helmets(HelmetColorDataList::Instance()->AvailableHelmetIds()) {
        const std::string& playerName = TextLocalization::Localize("default_racer_name");
        std::erase_if(m_names, [&](const std::string& p_name) { return engine::Contains(playerName, p_name); });
        // The first helmet is withheld from the rivals. The test is needed because erasing from an
        // empty vector is undefined.
        if (!m_helmets.empty()) {
            m_helmets.erase(m_helmets.begin());
        }
    }

    // Both the name and the helmet leave their pools, which is why no two pilots from one pool
    // share an entry.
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

// Searches easy, medium and hard in that order and returns the first match. CheckTeams reports a
// car that is listed for two teams, so the order should not matter.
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
    // Without a save, or with no difficulty chosen, the easy teams are used. The result refers to
    // a member of this list, so callers that change it take a copy first.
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
    // The sort key is the position of the team's car among the unlocked ones. A car that isn't
    // there gives the end position, which is greater than the others, so locked teams come last
    // and the stable sort keeps their listed order. With C and A unlocked in that order, the teams
    // A, B, C become C, A, B.
    std::ranges::stable_sort(
        teams, {}, [&](const MarvekCarModelTeam& p_team) { return std::ranges::find(unlocked, p_team.TeamCarModel); });
    return teams;
}

std::vector<std::shared_ptr<MarvekPilot>> MarvekChampionshipPilotDataList::GetRandomMarvekPilots(
    const MarvekPilot& p_playerPilot) const {
    RivalPools pools(RandomPilotNames);
    std::vector<MarvekCarModelTeam> freeTeams = GetMarvekCarModelTeam();
    // The player's team leaves the draw, because its second seat is filled separately below.
    std::erase_if(freeTeams, [&](const MarvekCarModelTeam& p_team) { return p_team.PilotTeam == p_playerPilot.Team; });

    // The team mate drives the player's car model as number 2; MakePlayerPilot gives the player
    // number 1.
    std::vector<std::shared_ptr<MarvekPilot>> rivals{pools.CreateEnemy({p_playerPilot.Team, p_playerPilot.CarName}, 2)};
    // Starts at 1 and adds two at a time: nine teams bring it to 19, the number of rivals. The
    // count has to be odd for this to end exactly on it.
    while (std::ssize(rivals) < MarvekChampionshipSaveData::kRivalCount) {
        const MarvekCarModelTeam team = Lists::TakeRandom(freeTeams);
        rivals.push_back(pools.CreateEnemy(team, 1));
        rivals.push_back(pools.CreateEnemy(team, 2));
    }

    // Rivals are matched to groups on the track by their place in the list, so without this step
    // team mates would stay next to each other.
    std::vector<std::shared_ptr<MarvekPilot>> shuffled;
    while (!rivals.empty()) {
        shuffled.push_back(Lists::TakeRandom(rivals));
    }
    return shuffled;
}

void MarvekChampionshipPilotDataList::Check(engine::CheckReport& p_report) const {
    CheckChampionshipPilots(*this, p_report);
}

}  // namespace velmora
