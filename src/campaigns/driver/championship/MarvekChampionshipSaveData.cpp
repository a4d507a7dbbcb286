/*
 * Keeps the state of a championship in the player's profile: the season's races, weather draws,
 * rivals and scores, and the cars and triggers won over all seasons. StartSeason clears the old
 * season, draws the races and the field and then stores the player; results reach the racers
 * through SetRacerData, which adds up their points. Rivals are found by name, and a name that is
 * not a rival's stands for the player, so rival names must be unique. Static queries work on the
 * current profile's save, while the other methods work on the object they are called on. Several
 * methods commit the profile themselves.
 */
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"

#include "campaigns/RaceRecords.h"
#include "campaigns/driver/MarvekReferences.h"
#include "core/util/ShuffleBag.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "progression/Lists.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "road/spline/SplineEnemies.h"

namespace velmora {

namespace {

using NamedRacer = std::pair<std::string, MarvekChampionshipSaveData::Racer>;

// Indexed by a position that counts from 0, so the winner gets 9 points and the sixth car 1.
constexpr std::array kPointsByPlace{9.0f, 6.0f, 4.0f, 3.0f, 2.0f, 1.0f};

const MarvekChampionshipPilotDataList& PilotList() {
    return *MarvekReferences::Instance()->ChampionshipPilotDataList;
}

void Commit() {
    UserProfilePersistence::Instance().CommitProfile();
}

}  // namespace

// Holds one score for each race, so a race that is run again replaces its old score: 9 points
// followed by 4 leave 4, not 13.
void MarvekChampionshipSaveData::Racer::SetScore(const std::string& p_raceId, float p_score) {
    const auto scored = std::ranges::find(ScoreByRace, p_raceId, &std::pair<std::string, float>::first);
    if (scored == ScoreByRace.end()) {
        ScoreByRace.emplace_back(p_raceId, p_score);
    } else {
        scored->second = p_score;
    }
    RecountTotal();
}

// Adds up from zero instead of adjusting the old total, so the total always follows from the list
// of scores.
void MarvekChampionshipSaveData::Racer::RecountTotal() {
    TotalScore = 0.0f;
    for (const auto& [raceId, score] : ScoreByRace) {
        TotalScore += score;
    }
}

MarvekChampionshipSaveData::MarvekChampionshipSaveData()
    : UnlockedCars(PilotList().StartUnlockedCars), TriggerSaves(InitializeMarvekUnlockTriggerSave()) {}

// After the assignment the player's pilot is replaced by a new object, so a change to him in one
// save does not reach the other. The rivals' pilots get no such copy here. Unknown is carried over
// in a step of its own, and the total is worked out again from the scores.
MarvekChampionshipSaveData::MarvekChampionshipSaveData(const MarvekChampionshipSaveData& p_other) {
    *this = p_other;
    const std::shared_ptr<MarvekPilot> player = GetMarvekChampionshipPlayerData();
    marvekChampionshipPlayerData.PilotData = std::make_shared<MarvekPilot>(player->Copy());
    marvekChampionshipPlayerData.PilotData->Unknown = player->Unknown;
    marvekChampionshipPlayerData.RecountTotal();
}

// Merges two saves of one player. The season in progress, with its races, rivals and scores, comes
// from the local save as a whole, since halves of two seasons would not fit together. Flags,
// unlocked cars and trigger records are joined, so what was won in either save is kept.
MarvekChampionshipSaveData::MarvekChampionshipSaveData(const MarvekChampionshipSaveData& p_local,
                                                       const MarvekChampionshipSaveData& p_remote)
    : MarvekChampionshipSaveData(p_local) {
    IsEasyUnlocked |= p_remote.IsEasyUnlocked;
    IsMediumUnlocked |= p_remote.IsMediumUnlocked;
    IsHardUnlocked |= p_remote.IsHardUnlocked;
    UnlockedCars = MergeUnlockedCarsLists(p_local.UnlockedCars, p_remote.UnlockedCars);
    TriggerSaves = MergeTriggerSaves(p_local.TriggerSaves, p_remote.TriggerSaves);
    Unknown.TakeMissing(p_remote.Unknown);
}

std::vector<MarvekCarModelsEnum> MarvekChampionshipSaveData::MergeUnlockedCarsLists(
    const std::vector<MarvekCarModelsEnum>& p_first, const std::vector<MarvekCarModelsEnum>& p_second) {
    return Lists::Union(p_first, p_second);
}

// Matches records by their index and not by car, so the order of the triggers in the content must
// not change. The result has as many records as there are triggers now: with 8 triggers, a list of
// 5 fills the first 5 and a list of 9 loses its last.
std::vector<MarvekUnlockTriggerSave> MarvekChampionshipSaveData::MergeTriggerSaves(
    const std::vector<MarvekUnlockTriggerSave>& p_first, const std::vector<MarvekUnlockTriggerSave>& p_second) {
    std::vector<MarvekUnlockTriggerSave> merged = InitializeMarvekUnlockTriggerSave();
    for (const std::vector<MarvekUnlockTriggerSave>* records : {&p_first, &p_second}) {
        for (std::size_t index = 0; index < std::min(merged.size(), records->size()); ++index) {
            merged[index].HasUnlocked |= (*records)[index].HasUnlocked;
            merged[index].HasSeenUnlock |= (*records)[index].HasSeenUnlock;
            merged[index].Unknown.TakeMissing((*records)[index].Unknown);
        }
    }
    return merged;
}

// Null when there is no profile or the profile has no championship save, so callers have to test
// it.
std::shared_ptr<MarvekChampionshipSaveData> MarvekChampionshipSaveData::Current() {
    const std::shared_ptr<UserProfile>& profile = UserProfilePersistence::Instance().GetUserProfile();
    return profile ? profile->MarvekChampionshipSaveData : nullptr;
}

// Brings a loaded save into line with the present content. A season that can't be used is dropped
// before the weather draws are sized, because their number follows the races.
void MarvekChampionshipSaveData::AddMissingEntries() {
    const std::vector<MarvekUnlockTriggerSave> triggers = InitializeMarvekUnlockTriggerSave();
    // Starts after the last saved record, so existing ones keep their flags. New triggers
    // therefore belong at the end of the content's list.
    for (std::size_t index = TriggerSaves.size(); index < triggers.size(); ++index) {
        TriggerSaves.push_back(triggers[index]);
    }
    // A season whose difficulty was not one of the three (read back as None) can't be shown or raced: it is dropped,
    // and what earlier seasons won stays.
    if (CurrentChampionshipDifficulty == ChampionshipDifficulty::None && !RaceDataList.empty()) {
        Pilots.clear();
        RaceDataList.clear();
        marvekChampionshipPlayerData = {};
    }
    // Only ever grows the list. A draw that was missing becomes 0, which picks the first weather
    // with a chance above 0.
    RandomWeatherIndexes.resize(std::max(RandomWeatherIndexes.size(), RaceDataList.size()));
    for (int& draw : RandomWeatherIndexes) {
        // Keeps each draw within 0 to 99, the range that the weather table's chances have to
        // cover. A saved 100 becomes 99.
        draw = std::clamp(draw, 0, MarvekChampionshipWeatherDatabase::kDrawCount - 1);
    }
}

// Gives one record for each trigger, in the order of the content. The merge and AddMissingEntries
// rely on that order.
std::vector<MarvekUnlockTriggerSave> MarvekChampionshipSaveData::InitializeMarvekUnlockTriggerSave() {
    std::vector<MarvekUnlockTriggerSave> records;
    for (const auto& trigger : PilotList().TriggersManager->Triggers) {
        records.push_back({CarIdOf(trigger.CarID)});
    }
    return records;
}

// Returns a pointer into TriggerSaves, so that the caller can mark the record as seen. It is no
// longer valid once the list grows or is replaced.
MarvekUnlockTriggerSave* MarvekChampionshipSaveData::FirstUnseenReward() {
    const auto record = std::ranges::find_if(TriggerSaves, [](const MarvekUnlockTriggerSave& p_record) {
        return p_record.HasUnlocked && !p_record.HasSeenUnlock;
    });
    return record == TriggerSaves.end() ? nullptr : &*record;
}

// Ends the season but leaves the difficulty, the weather draws, the unlocked cars and the trigger
// records. CreateRacesDifficultyBased reads the difficulty first and replaces the draws
// afterwards.
void MarvekChampionshipSaveData::ResetChampionship() {
    Pilots.clear();
    RaceDataList.clear();
    marvekChampionshipPlayerData = {};
    Commit();
}

void MarvekChampionshipSaveData::CreateRacesDifficultyBased() {
    const auto holder = MarvekReferences::Instance()->GetChampionshipHolderByDifficulty(CurrentChampionshipDifficulty);
    // Tested before the reset, so a start without a difficulty throws while the old season is
    // still whole.
    if (!holder) {
        throw std::logic_error("a championship was started without a difficulty");
    }
    ResetChampionship();
    const std::vector<std::shared_ptr<RaceTimelineEvent>> races = holder->GetRandomizedRaces();
    RandomWeatherIndexes.clear();
    ReseedFromClock();
    for (const std::shared_ptr<RaceTimelineEvent>& race : races) {
        // One draw for each race in season order, so a draw's index is the race's place. The
        // number is stored instead of the animation, so the same weather can be looked up again
        // later.
        RandomWeatherIndexes.push_back(
            engine::Random::Shared().Range(0, MarvekChampionshipWeatherDatabase::kDrawCount));
        CreateIfDoesNotExist(race->RaceName);
    }
}

// Needs CurrentChampionshipDifficulty set beforehand. The field is drawn for the difficulty of the
// current profile's save, so this object should be that save.
void MarvekChampionshipSaveData::StartSeason(std::shared_ptr<MarvekPilot> p_player) {
    // Comes first because it clears the rivals and the player, which the next steps fill in.
    CreateRacesDifficultyBased();
    StaticData::Marvek::SelectedMarvekPilot = p_player;
    CreateChampionshipPilots(PilotList().GetRandomMarvekPilots(*p_player));
    // The last use of p_player, so it can be moved here. This step doesn't commit, which the line
    // after it does.
    SetMarvekChampionshipPlayerData(std::move(p_player));
    Commit();
}

// Builds the pilot without storing him; StartSeason does that.
std::shared_ptr<MarvekPilot> MarvekChampionshipSaveData::MakePlayerPilot(const MarvekCarModelTeam& p_team,
                                                                         int p_helmetIndex) {
    const std::string carId = CarIdOf(p_team.TeamCarModel);
    const auto model = Lists::FindBy(engine::Assets::Load<CarModelDataList>("MarvekCarModelDataList")->CarModels,
                                     &CarModel::ItemId, carId);
    const std::vector<std::string> helmets = model ? model->Helmets : std::vector<std::string>();
    auto pilot = std::make_shared<MarvekPilot>(
        TextLocalization::Localize("default_racer_name"), p_team.PilotTeam, carId,
        helmets.empty() ? std::string() : helmets.at(static_cast<std::size_t>(p_helmetIndex) % helmets.size()), 1);
    // The choice of view is carried over from the pilot selected before, so a new season does not
    // lose it.
    const std::shared_ptr<MarvekPilot>& previous = StaticData::Marvek::SelectedMarvekPilot;
    pilot->InFirstPerson = previous && previous->InFirstPerson;
    return pilot;
}

// Easy opens medium and medium opens hard. Because of the |=, a flag that is already set stays set
// when another difficulty is finished.
void MarvekChampionshipSaveData::UnlockNextChampionship() {
    IsMediumUnlocked |= CurrentChampionshipDifficulty == ChampionshipDifficulty::Easy;
    IsHardUnlocked |= CurrentChampionshipDifficulty == ChampionshipDifficulty::Medium;
    Commit();
}

bool MarvekChampionshipSaveData::HasFinishedChampionship(ChampionshipDifficulty p_difficulty) const {
    return (p_difficulty == ChampionshipDifficulty::Easy && IsEasyUnlocked) ||
           (p_difficulty == ChampionshipDifficulty::Medium && IsMediumUnlocked) ||
           (p_difficulty == ChampionshipDifficulty::Hard && IsHardUnlocked);
}

bool MarvekChampionshipSaveData::IsCarUnlocked(MarvekCarModelsEnum p_car) const {
    return Lists::Contains(UnlockedCars, p_car);
}

void MarvekChampionshipSaveData::CreateRaces(const std::vector<std::string>& p_raceIds) {
    for (const std::string& raceId : p_raceIds) {
        CreateIfDoesNotExist(raceId);
    }
}

// May add a record for an id that has none, and IsSeasonComplete would then wait for that race
// too. To look without adding, use GetRaceSave.
std::shared_ptr<PlayerRace> MarvekChampionshipSaveData::GetRaceData(const std::string& p_raceId) {
    return RaceRecords::FindOrAdd(RaceDataList, p_raceId);
}

std::shared_ptr<PlayerRace> MarvekChampionshipSaveData::SetRaceData(const std::string& p_raceId, int p_bestPosition) {
    return RaceRecords::KeepBest(RaceDataList, p_raceId, p_bestPosition, 0, 0.0);
}

std::shared_ptr<PlayerRace> MarvekChampionshipSaveData::GetRaceSave(std::string_view p_raceId) {
    return Current() ? RaceRecords::Find(Current()->RaceDataList, p_raceId) : nullptr;
}

// Any place down to the last counts, so the race has to be finished but not won.
bool MarvekChampionshipSaveData::HasPlayedThisRace(std::string_view p_raceId) {
    return RaceRecords::IsPlacedWithin(GetRaceSave(p_raceId), RaceRecords::kLastPlace);
}

// Depends on the order of the saved races, as a race is judged by the one it follows. Without a
// save no race is open.
bool MarvekChampionshipSaveData::IsRaceUnlocked(std::string_view p_raceId) {
    return Current() && RaceRecords::FollowsPlaceWithin(Current()->RaceDataList, p_raceId, RaceRecords::kLastPlace);
}

bool MarvekChampionshipSaveData::IsSeasonComplete() const {
    // The empty list is excluded by hand, because all_of would be true for it and a season that
    // was never started would count as complete.
    return !RaceDataList.empty() && std::ranges::all_of(RaceDataList, [](const std::shared_ptr<PlayerRace>& p_record) {
        return RaceRecords::IsPlacedWithin(p_record, RaceRecords::kLastPlace);
    });
}

// Looks at the names under which the rivals are stored, and leaves out the player.
bool MarvekChampionshipSaveData::HasRival(std::string_view p_name) const {
    return std::ranges::count(Pilots, p_name, &NamedRacer::first) > 0;
}

// Adds to the present rivals without clearing them, so the season has to be reset first.
void MarvekChampionshipSaveData::CreateChampionshipPilots(const std::vector<std::shared_ptr<MarvekPilot>>& p_pilots) {
    int duplicates = 0;
    for (const std::shared_ptr<MarvekPilot>& pilot : p_pilots) {
        // A loop, as the replacement name could be taken too. If one name comes three times, the
        // second becomes DUPLICATE_ERROR_1 and the third DUPLICATE_ERROR_2. The pilot himself is
        // renamed, so that his name and the stored key agree.
        while (HasRival(pilot->Name)) {
            pilot->Name = fmt::format("DUPLICATE_ERROR_{}", ++duplicates);
        }
        Pilots.emplace_back(pilot->Name, Racer{pilot});
    }
    Commit();
}

void MarvekChampionshipSaveData::SetMarvekChampionshipPlayerData(std::shared_ptr<MarvekPilot> p_pilot) {
    // Makes a new racer, so the player's earlier scores are gone. The car is set afterwards
    // because that step reads the pilot stored here. Nothing is committed.
    marvekChampionshipPlayerData = Racer{std::move(p_pilot)};
    SetStaticDataPlayerCarsReferences();
}

std::vector<std::shared_ptr<MarvekPilot>> MarvekChampionshipSaveData::LoadMarvekChampionshipPlayersData() const {
    return {GetMarvekChampionshipPlayerData()};
}

void MarvekChampionshipSaveData::SetStaticDataPlayerCarsReferences() const {
    StaticData::GameModeData()->SetPlayerCar(CarIdOf(GetMarvekChampionshipPlayerData()->CarName));
}

std::shared_ptr<MarvekPilot> MarvekChampionshipSaveData::GetMarvekPilotByName(std::string_view p_pilotName) const {
    const auto rival = std::ranges::find(Pilots, p_pilotName, &NamedRacer::first);
    // A name that matches no rival gives the player's pilot, never a null for an unknown name.
    return rival == Pilots.end() ? GetMarvekChampionshipPlayerData() : rival->second.PilotData;
}

// Gives the rivals to the groups by index. Groups beyond the number of rivals get no pilot's name.
void MarvekChampionshipSaveData::OverrideWithRandomMarvekPilots(engine::Object& p_rivalGroups) const {
    std::vector<engine::Handle<SplineEnemies>> groups =
        p_rivalGroups.GetAllInChildren<SplineEnemies>(engine::Search::IncludeInactive);
    // Adds groups until there is one for each rival; a scene that has more keeps them.
    while (std::ssize(groups) < kRivalCount) {
        groups.emplace_back(p_rivalGroups.Add<SplineEnemies>());
    }
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // A group needs at least one enemy to put a car on the track, so an empty one gets a
        // default entry.
        if (groups[index]->Enemies.empty()) {
            groups[index]->Enemies.emplace_back();
        }
        if (index < Pilots.size()) {
            groups[index]->ChampionshipMarvekPilot = Pilots[index].first;
        }
    }
}

// Gives all rivals new names while they keep their scores, and can put one more racer in front of
// them.
void MarvekChampionshipSaveData::ReWritePilotsDictionary(const Racer* p_racer) {
    std::vector<std::string> freeNames = PilotList().RandomPilotNames;
    // Done before the renaming, so the names now in use are not handed out again.
    std::erase_if(freeNames, [this](const std::string& p_name) { return HasRival(p_name); });
    for (auto& [name, racer] : Pilots) {
        // The stored key and the pilot's own name change together, since lookups use the one and
        // new entries are made from the other.
        name = racer.PilotData->Name = Lists::TakeRandom(freeNames);
    }
    if (p_racer) {
        // Inserted after the loop, so that this racer keeps his own name.
        Pilots.insert(Pilots.begin(), NamedRacer(p_racer->PilotData->Name, *p_racer));
    }
}

// Tries "X BOT" first, then "X BOT2", "X BOT3" and so on until no rival has the name. It only
// returns the name and stores nothing.
std::string MarvekChampionshipSaveData::GetNonDuplicatedBotName(const std::string& p_pilotName) const {
    std::string name = p_pilotName + " BOT";
    for (int number = 2; HasRival(name); ++number) {
        name = fmt::format("{} BOT{}", p_pilotName, number);
    }
    return name;
}

// Position 0 gives 9 points and position 5 gives 1. A negative position, or 6 and above, gives 0
// instead of reading outside the table.
float MarvekChampionshipSaveData::GetScoreByPosition(int p_position) {
    const bool scores = p_position >= 0 && p_position < std::ssize(kPointsByPlace);
    return scores ? kPointsByPlace.at(static_cast<std::size_t>(p_position)) : 0.0f;
}

void MarvekChampionshipSaveData::SetRacerData(std::string_view p_racerName, const std::string& p_raceId,
                                              int p_position) {
    const auto rival = std::ranges::find(Pilots, p_racerName, &NamedRacer::first);
    // Must be a reference, so that the score lands in the saved racer and not in a copy. A name
    // that isn't a rival's scores for the player.
    Racer& racer = rival == Pilots.end() ? marvekChampionshipPlayerData : rival->second;
    racer.SetScore(p_raceId, GetScoreByPosition(p_position));
}

// Returns copies with the rivals in stored order and the player last, not sorted by points. A
// score changed in the result does not change the save.
std::vector<MarvekChampionshipSaveData::Racer> MarvekChampionshipSaveData::GetRacersData() const {
    std::vector<Racer> racers;
    for (const auto& [name, racer] : Pilots) {
        racers.push_back(racer);
    }
    racers.push_back(marvekChampionshipPlayerData);
    return racers;
}

// Counts the rivals with at least as many points as the player, so 0 is first place and a tie goes
// against him. If he has 20 and the rivals have 24, 20 and 9, the result is 2, which is third
// place.
int MarvekChampionshipSaveData::EndChampionshipPlayerPosition() const {
    return static_cast<int>(std::ranges::count_if(Pilots, [this](const NamedRacer& p_rival) {
        return p_rival.second.TotalScore >= marvekChampionshipPlayerData.TotalScore;
    }));
}

}  // namespace velmora
