#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progression/items/PlayerItems.h"

namespace velmora {

/// The career's save. A record's `ItemId` is the race's id, and a copy shares the records.
/// The queries look at the working profile's record, and a race without a record counts as never finished.
struct MarvekCareerSaveData {
    static constexpr std::size_t kChapterCount = 5;
    static constexpr std::size_t kSplashCount = 6;

    MarvekCareerSaveData() { AddMissingEntries(); }

    /// In career order, which decides what opens what.
    std::vector<std::shared_ptr<PlayerRace>> RaceDataList;
    /// For each chapter, whether its ending has run.
    std::vector<bool> IsLastChapterRacePlayed;
    std::vector<bool> AlreadySeenTheSplash;
    bool HasSeenMarvekCredits = false;
    bool HasVictoryThemeUnlocked = false;
    bool IsVictoryThemeEnabled = false;

    /// What a newer version of the game stored here.
    UnknownFields Unknown;

    /// Pads the lists of an older save to what the career has now.
    void AddMissingEntries();

    /// Keeps the better of the stored and the given result, value by value.
    std::shared_ptr<PlayerRace> SetRaceData(const std::string& p_raceName, int p_bestPosition, double p_raceTime,
                                            int p_coinsCollected);
    /// Adds a never-finished record when there is none.
    std::shared_ptr<PlayerRace> GetRaceData(const std::string& p_raceName);
    void CreateIfDoesNotExist(const std::string& p_raceName) { GetRaceData(p_raceName); }
    /// Despite its name, true once the chapter's ending has run.
    bool IsTheFirstTimePlayingLastRace(int p_chapterIndex) const;
    /// Commits the profile.
    void SetIsLastChapterRacePlayed(int p_chapterIndex, bool p_played);

    static std::shared_ptr<PlayerRace> GetRaceSave(std::string_view p_raceId);
    /// A fifth place or better opens the next race.
    static bool IsRaceUnlocked(std::string_view p_raceId);
    /// Despite its name, fourth or better.
    static bool IsRaceFinishedInFifthOrBetter(std::string_view p_raceId);
    static bool IsRaceWon(std::string_view p_raceId);
    /// A podium opens the story that follows a race.
    static bool IsNarrativeSplashUnlocked(std::string_view p_raceId);
    static bool HasPlayedFirstRace();
    /// Whether the chapter is open: the one before it was finished.
    static bool HasFinishedSeason(int p_chapterIndex);
    /// From 0 to 100: half for the races, and half for the marks.
    static float GetSeasonPercentage(int p_chapterIndex);
    static int GetAllGoldTrophies(int p_chapterIndex);
    /// The marks achieved, of `GetTotalPradellsMarks`.
    static int GetAllPradellsMarks(int p_chapterIndex);
    static int GetTotalPradellsMarks(int p_chapterIndex);
};

}  // namespace velmora
