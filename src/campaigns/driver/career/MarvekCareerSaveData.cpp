/*
 * Keeps the career's race results and derives from them what is open, finished and won. Results
 * are written through the save object itself, while the static queries read the save of the
 * working profile, so they see a change only once it is in that profile. Counts and percentages
 * join two sources: the races and marks of a chapter come from `MarvekReferences`, and what was
 * achieved comes from the profile. The limits on the finishing place differ by purpose, so a race
 * can open the next one without counting as finished.
 */
#include "campaigns/driver/career/MarvekCareerSaveData.h"

#include <algorithm>

#include "campaigns/RaceRecords.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/marks/PradellsMarkEvents.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

namespace {

// Of the three limits this is the loosest. Fifth in a chapter's last race is enough for this one,
// but leaves the next chapter closed, which takes fourth, and the story, which takes third.
constexpr int kPlaceThatOpensNextRace = 5;
constexpr int kPlaceThatCountsAsFinished = 4;
constexpr int kPlaceThatOpensStory = 3;
/// What the races, and again the marks, are worth of a chapter's percentage.
constexpr float kHalfPercent = 50.0f;

/// Empty before the profile is loaded.
const RaceRecords::List& SavedRaces() {
    // Static, because the function returns a reference and the empty list has to outlive the call.
    static const RaceRecords::List kNone;
    const std::shared_ptr<UserProfile>& profile = UserProfilePersistence::Instance().GetUserProfile();
    return profile ? profile->MarvekCareerSaveData->RaceDataList : kNone;
}

const std::vector<std::shared_ptr<RaceTimelineEvent>>& RacesOf(int p_chapterIndex) {
    // A chapter index outside the list, negative ones included, makes `at` throw, and so does
    // every query that counts a chapter's races or marks.
    return MarvekReferences::Instance()
        ->CarrerTimelines.at(static_cast<std::size_t>(p_chapterIndex))
        ->GetAllRacesEvent();
}

PradellsMarkList MarksOf(int p_chapterIndex) {
    PradellsMarkList marks;
    for (const std::shared_ptr<RaceTimelineEvent>& race : RacesOf(p_chapterIndex)) {
        // Marks are joined race by race without removing duplicates, so one listed under two races
        // counts twice, both in the total and among those achieved.
        marks.insert(marks.end(), race->PradellsMarkEvents.begin(), race->PradellsMarkEvents.end());
    }
    return marks;
}

int CountRaces(int p_chapterIndex, bool (*p_test)(std::string_view)) {
    // The projection hands each race's name to the test, which lets the static queries by race id,
    // such as `IsRaceWon`, be passed in directly.
    return static_cast<int>(std::ranges::count_if(RacesOf(p_chapterIndex), p_test, &RaceTimelineEvent::RaceName));
}

float HalfShare(int p_part, int p_total) {
    // A total of 0 gives 0 instead of a division by zero. Otherwise 3 of 8 gives 50 * 3 / 8 =
    // 18.75.
    return p_total == 0 ? 0.0f : kHalfPercent * static_cast<float>(p_part) / static_cast<float>(p_total);
}

}  // namespace

void MarvekCareerSaveData::AddMissingEntries() {
    // `std::max` keeps a longer list from being cut: seven stored splash flags stay seven, and two
    // are padded with false to six.
    IsLastChapterRacePlayed.resize(std::max(IsLastChapterRacePlayed.size(), kChapterCount));
    AlreadySeenTheSplash.resize(std::max(AlreadySeenTheSplash.size(), kSplashCount));
    for (const std::shared_ptr<MarvekCareerTimeline>& chapter : MarvekReferences::Instance()->CarrerTimelines) {
        for (const std::shared_ptr<RaceTimelineEvent>& race : chapter->GetAllRacesEvent()) {
            CreateIfDoesNotExist(race->RaceName);
        }
    }
}

std::shared_ptr<PlayerRace> MarvekCareerSaveData::SetRaceData(const std::string& p_raceName, int p_bestPosition,
                                                              double p_raceTime, int p_coinsCollected) {
    // Has to be read before `KeepBest`, which is given the new time. Afterwards a first time could
    // not be told from a later one.
    const bool hadTime = GetRaceData(p_raceName)->BestTime >= PlayerRace::kShortestTime;
    const auto record = RaceRecords::KeepBest(RaceDataList, p_raceName, p_bestPosition, p_coinsCollected, p_raceTime);
    // Saves hold every time but a race's first in single precision.
    if (hadTime) {
        // The cast drops digits that a double would keep: 83.1 becomes about 83.0999985. It runs
        // on every result after the first time, even one that leaves the best time as it was.
        record->BestTime = static_cast<float>(record->BestTime);
    }
    return record;
}

std::shared_ptr<PlayerRace> MarvekCareerSaveData::GetRaceData(const std::string& p_raceName) {
    return RaceRecords::FindOrAdd(RaceDataList, p_raceName);
}

bool MarvekCareerSaveData::IsTheFirstTimePlayingLastRace(int p_chapterIndex) const {
    return IsLastChapterRacePlayed.at(static_cast<std::size_t>(p_chapterIndex));
}

void MarvekCareerSaveData::SetIsLastChapterRacePlayed(int p_chapterIndex, bool p_played) {
    IsLastChapterRacePlayed.at(static_cast<std::size_t>(p_chapterIndex)) = p_played;
    // Commits on every call, even when the flag already had this value.
    UserProfilePersistence::Instance().CommitProfile();
}

std::shared_ptr<PlayerRace> MarvekCareerSaveData::GetRaceSave(std::string_view p_raceId) {
    return RaceRecords::Find(SavedRaces(), p_raceId);
}

bool MarvekCareerSaveData::IsRaceUnlocked(std::string_view p_raceId) {
    return RaceRecords::FollowsPlaceWithin(SavedRaces(), p_raceId, kPlaceThatOpensNextRace);
}

bool MarvekCareerSaveData::IsRaceFinishedInFifthOrBetter(std::string_view p_raceId) {
    return RaceRecords::IsPlacedWithin(GetRaceSave(p_raceId), kPlaceThatCountsAsFinished);
}

bool MarvekCareerSaveData::IsRaceWon(std::string_view p_raceId) {
    const std::shared_ptr<PlayerRace> record = GetRaceSave(p_raceId);
    return record && record->BestPosition == 1;
}

bool MarvekCareerSaveData::IsNarrativeSplashUnlocked(std::string_view p_raceId) {
    return RaceRecords::IsPlacedWithin(GetRaceSave(p_raceId), kPlaceThatOpensStory);
}

bool MarvekCareerSaveData::HasPlayedFirstRace() {
    // The empty test comes first, because `front()` must not be called on an empty list, which is
    // what `SavedRaces` gives before the profile is loaded.
    return !SavedRaces().empty() && RaceRecords::IsPlacedWithin(SavedRaces().front(), kPlaceThatOpensNextRace);
}

bool MarvekCareerSaveData::HasFinishedSeason(int p_chapterIndex) {
    if (p_chapterIndex == 0) {
        return true;
    }
    // Only the last race of the chapter before decides, whatever the results of its other races. A
    // previous chapter without races leaves this one closed.
    const auto& previousChapter = RacesOf(p_chapterIndex - 1);
    return !previousChapter.empty() && IsRaceFinishedInFifthOrBetter(previousChapter.back()->RaceName);
}

float MarvekCareerSaveData::GetSeasonPercentage(int p_chapterIndex) {
    // With 4 of 8 races finished and 3 of 12 marks achieved, the result is 25 + 12.5 = 37.5. Fifth
    // places add nothing here.
    return HalfShare(CountRaces(p_chapterIndex, IsRaceFinishedInFifthOrBetter),
                     static_cast<int>(RacesOf(p_chapterIndex).size())) +
           HalfShare(GetAllPradellsMarks(p_chapterIndex), GetTotalPradellsMarks(p_chapterIndex));
}

int MarvekCareerSaveData::GetAllGoldTrophies(int p_chapterIndex) {
    return CountRaces(p_chapterIndex, IsRaceWon);
}

int MarvekCareerSaveData::GetAllPradellsMarks(int p_chapterIndex) {
    return static_cast<int>(std::ranges::count_if(MarksOf(p_chapterIndex), [](const auto& p_mark) {
        return UserProfilePersistence::Instance().HasAchievedTheMark(p_mark->UniqueID);
    }));
}

int MarvekCareerSaveData::GetTotalPradellsMarks(int p_chapterIndex) {
    return static_cast<int>(MarksOf(p_chapterIndex).size());
}

}  // namespace velmora
