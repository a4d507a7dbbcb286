#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "campaigns/driver/MarvekPilot.h"
#include "campaigns/driver/championship/MarvekChampionshipData.h"
#include "campaigns/driver/championship/MarvekChampionshipPilotDataList.h"
#include "progression/items/PlayerItems.h"

namespace engine {
class Object;
}

namespace velmora {

/// The saved state of the car-unlock trigger at the same place in the table.
struct MarvekUnlockTriggerSave {
    std::string Id;
    bool HasUnlocked = false;
    bool HasSeenUnlock = false;

    /// What a newer version of the game stored here.
    UnknownFields Unknown;
};

/// The championship's save: the season in progress, and what earlier ones have won.
struct MarvekChampionshipSaveData {
    /// One driver's standing.
    struct MarvekChampionshipRacerData {
        std::shared_ptr<MarvekPilot> PilotData = std::make_shared<MarvekPilot>();
        /// The sum of `ScoreByRace`.
        float TotalScore = 0.0f;
        /// Points by race id, in the order in which they were scored.
        std::vector<std::pair<std::string, float>> ScoreByRace{};
        /// What a newer version of the game stored here.
        UnknownFields Unknown;

        /// Replaces the race's earlier points, if it has any.
        void SetScore(const std::string& p_raceId, float p_score);
        void RecountTotal();
    };
    using Racer = MarvekChampionshipRacerData;

    static constexpr int kRivalCount = 19;

    MarvekChampionshipSaveData();
    /// The copy has a player of its own, and shares the race records and the rivals' pilots.
    MarvekChampionshipSaveData(const MarvekChampionshipSaveData& p_other);
    /// The local season, with the difficulties, cars and triggers of both.
    MarvekChampionshipSaveData(const MarvekChampionshipSaveData& p_local, const MarvekChampionshipSaveData& p_remote);
    MarvekChampionshipSaveData& operator=(const MarvekChampionshipSaveData&) = default;

    bool IsEasyUnlocked = true;
    bool IsMediumUnlocked = false;
    bool IsHardUnlocked = false;
    bool HasPlayed = false;
    /// The season's races in drawn order; empty between seasons. Running out of fuel is stored as place 0.
    std::vector<std::shared_ptr<PlayerRace>> RaceDataList;
    /// The rivals by name, in the order in which they were added.
    std::vector<std::pair<std::string, Racer>> Pilots;
    Racer marvekChampionshipPlayerData;
    std::vector<MarvekCarModelsEnum> UnlockedCars;
    std::vector<MarvekUnlockTriggerSave> TriggerSaves;
    /// One weather draw for each race slot.
    std::vector<int> RandomWeatherIndexes;
    ChampionshipDifficulty CurrentChampionshipDifficulty = ChampionshipDifficulty::None;

    /// What a newer version of the game stored here.
    UnknownFields Unknown;

    /// The working profile's record; null before that is loaded.
    static std::shared_ptr<MarvekChampionshipSaveData> Current();
    /// Pads the lists of an older save to what the championship has now.
    void AddMissingEntries();

    // The season. The first three commit the profile.
    void ResetChampionship();
    void CreateRacesDifficultyBased();
    /// A new season at the current difficulty for this player: races, weather, nineteen rivals. Commits the profile.
    void StartSeason(std::shared_ptr<MarvekPilot> p_player);
    /// The player as the car screen dresses them: the default name, the team's car and that car's helmet.
    static std::shared_ptr<MarvekPilot> MakePlayerPilot(const MarvekCarModelTeam& p_team, int p_helmetIndex);
    void UnlockNextChampionship();
    /// Despite its name, whether the difficulty is open.
    bool HasFinishedChampionship(ChampionshipDifficulty p_difficulty) const;
    bool IsCarUnlocked(MarvekCarModelsEnum p_car) const;
    /// The first reward that a season has opened and no screen has shown yet, or null.
    MarvekUnlockTriggerSave* FirstUnseenReward();
    static std::vector<MarvekUnlockTriggerSave> InitializeMarvekUnlockTriggerSave();
    static std::vector<MarvekCarModelsEnum> MergeUnlockedCarsLists(const std::vector<MarvekCarModelsEnum>& p_first,
                                                                   const std::vector<MarvekCarModelsEnum>& p_second);
    /// One record for each trigger of the table, with what either list has at its place.
    static std::vector<MarvekUnlockTriggerSave> MergeTriggerSaves(const std::vector<MarvekUnlockTriggerSave>& p_first,
                                                                  const std::vector<MarvekUnlockTriggerSave>& p_second);

    // Races. The static ones look at the working profile's record.
    void CreateRaces(const std::vector<std::string>& p_raceIds);
    void CreateIfDoesNotExist(const std::string& p_raceId) { GetRaceData(p_raceId); }
    std::shared_ptr<PlayerRace> GetRaceData(const std::string& p_raceId);
    std::shared_ptr<PlayerRace> SetRaceData(const std::string& p_raceId, int p_bestPosition);
    static std::shared_ptr<PlayerRace> GetRaceSave(std::string_view p_raceId);
    static bool HasPlayedThisRace(std::string_view p_raceId);
    static bool IsRaceUnlocked(std::string_view p_raceId);
    /// Whether the season has races and every one of them has a result.
    bool IsSeasonComplete() const;

    // Drivers.
    /// A pilot whose name is taken is renamed. Commits the profile.
    void CreateChampionshipPilots(const std::vector<std::shared_ptr<MarvekPilot>>& p_pilots);
    void SetMarvekChampionshipPlayerData(std::shared_ptr<MarvekPilot> p_pilot);
    std::shared_ptr<MarvekPilot> GetMarvekChampionshipPlayerData() const {
        return marvekChampionshipPlayerData.PilotData;
    }
    std::vector<std::shared_ptr<MarvekPilot>> LoadMarvekChampionshipPlayersData() const;
    void SetStaticDataPlayerCarsReferences() const;
    /// The player's pilot when no rival has the name.
    std::shared_ptr<MarvekPilot> GetMarvekPilotByName(std::string_view p_pilotName) const;
    /// Gives the object a rival group for each rival, and names that rival in it.
    void OverrideWithRandomMarvekPilots(engine::Object& p_rivalGroups) const;
    /// Gives every rival a new random name, and puts the given racer, if any, ahead of them.
    void ReWritePilotsDictionary(const Racer* p_racer);
    std::string GetNonDuplicatedBotName(const std::string& p_pilotName) const;

    // Points. Places are counted from 0.
    static float GetScoreByPosition(int p_position);
    /// Scores the rival of that name, or else the player.
    void SetRacerData(std::string_view p_racerName, const std::string& p_raceId, int p_position);
    /// The rivals, then the player.
    std::vector<Racer> GetRacersData() const;
    /// The player's place in the standings, behind every rival with as many points.
    int EndChampionshipPlayerPosition() const;

private:
    bool HasRival(std::string_view p_name) const;
};

}  // namespace velmora
