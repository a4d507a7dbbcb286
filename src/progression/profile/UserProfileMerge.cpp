/*
 * Joins two copies of a player's progress into a new profile, with the local copy as the base. The
 * merge starts from a copy of the local profile, then takes in the remote's counters, flags and
 * lists, and last the campaign records. Lists of player items go through one template that matches
 * records by equality and lets a small combining function settle each pair. Those functions change
 * the records they are given, and the copy shares its items with the local profile, so merging
 * also alters the inputs' records.
 */
#include "campaigns/addons/DLCCampaignSaveData.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "progression/Lists.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

namespace {

/// As `Lists::Union`, by the records' items. Where both lists have a record, `p_combine(longer's, other's)` gives the
/// one to keep.
template <class Record, class Combine>
std::vector<std::shared_ptr<Record>> MergeRecords(const std::vector<std::shared_ptr<Record>>& p_first,
                                                  const std::vector<std::shared_ptr<Record>>& p_second,
                                                  Combine p_combine) {
    // With equal lengths the second list is the base, so its records are the ones passed as kept.
    const bool firstIsLonger = p_first.size() > p_second.size();
    std::vector<std::shared_ptr<Record>> merged = firstIsLonger ? p_first : p_second;
    for (const std::shared_ptr<Record>& record : firstIsLonger ? p_second : p_first) {
        // The search covers records appended earlier in this loop, so two equal records in the
        // shorter list also end up as one.
        const auto equal = std::ranges::find_if(merged, [&](const auto& p_kept) { return *p_kept == *record; });
        if (equal == merged.end()) {
            merged.push_back(record);
        } else {
            // A copy of the pointer is needed because the next line overwrites the slot. The
            // combining function may return either record, and the one that lost must still hand
            // over its unknown fields.
            const std::shared_ptr<Record> kept = *equal;
            *equal = p_combine(kept, record);
            (*equal)->Unknown.TakeMissing(*equal == kept ? record->Unknown : kept->Unknown);
        }
    }
    return merged;
}

// For records without progress to combine: the longer list's record stays and only unknown fields
// are added to it.
constexpr auto kKeepFirst = [](const auto& p_kept, const auto& /*p_other*/) { return p_kept; };

std::shared_ptr<PlayerCity> CombineCities(const std::shared_ptr<PlayerCity>& p_kept,
                                          const std::shared_ptr<PlayerCity>& p_other) {
    p_kept->IsBonusAndSeenPopup |= p_other->IsBonusAndSeenPopup;
    return p_kept;
}

std::shared_ptr<PlayerCup> CombineCups(const std::shared_ptr<PlayerCup>& p_kept,
                                       const std::shared_ptr<PlayerCup>& p_other) {
    // The larger count is taken, not the sum, because both copies may have counted the same races:
    // 12 and 15 give 15, and merging again still gives 15.
    p_kept->TimesRaced = std::max(p_kept->TimesRaced, p_other->TimesRaced);
    return p_kept;
}

// The pointers are taken by value so that they can be swapped here without touching the caller's.
// On equal scores the record from the longer list stays the winner.
std::shared_ptr<PlayerRace> CombineRaces(std::shared_ptr<PlayerRace> p_winner, std::shared_ptr<PlayerRace> p_loser) {
    if (p_winner->Score() < p_loser->Score()) {
        std::swap(p_winner, p_loser);
    }
    // Zero means that no position is recorded, so it must not count as better than first place. A
    // winner with 3 and a loser with 1 give 1, 3 and 0 stay 3, and 0 and 4 give 4.
    if (p_winner->BestPosition == 0 || (p_loser->BestPosition != 0 && p_loser->BestPosition < p_winner->BestPosition)) {
        p_winner->BestPosition = p_loser->BestPosition;
    }
    p_winner->CoinsCollected = std::max(p_winner->CoinsCollected, p_loser->CoinsCollected);
    p_winner->HasProScore |= p_loser->HasProScore;
    p_winner->TimesRaced = std::max(p_winner->TimesRaced, p_loser->TimesRaced);
    p_winner->KeepBestTime(p_loser->BestTime);
    return p_winner;
}

void MergeCounters(UserProfile& p_merged, const UserProfile& p_remote) {
    for (const auto counter :
         {&UserProfile::UserProfileVersion, &UserProfile::RevisionNumber, &UserProfile::LastSyncRevisionNumber,
          &UserProfile::NumberOfTokens, &UserProfile::TotalRaceCount}) {
        p_merged.*counter = std::max(p_merged.*counter, p_remote.*counter);
    }
    // One step past the larger revision makes the result newer than both inputs: 7 and 9 give 10.
    // It has to come after the loop, which would otherwise compare a number that was already
    // raised.
    p_merged.RevisionNumber = AddCounters(p_merged.RevisionNumber, 1);
    p_merged.Tutorial = std::max(p_merged.Tutorial, p_remote.Tutorial);
}

void MergeFlags(UserProfile& p_merged, const UserProfile& p_remote) {
    // This must run before the loop below, which may take over the remote's SystemLanguageSet. A
    // device that has not yet picked its language would then count as set up while still holding
    // the default, and SetupGameLanguageFromSystem would not correct it.
    if (!p_merged.SystemLanguageSet) {
        p_merged.SelectedLanguage = UserProfilePersistence::GetSystemLanguageAsGameLanguage();
    }
    // A flag that is true on either side becomes true. Switches left out here, such as MusicOn and
    // SFXOn, keep the local value. A flag that the game also clears needs care after a merge, see
    // UserProfilePersistence::Adopt.
    for (const auto flag : {&UserProfile::SystemLanguageSet, &UserProfile::ShownCreditsBeforeGameOver,
                            &UserProfile::HasSeenUnlockAnimation, &UserProfile::HasFinishedFirstRace,
                            &UserProfile::HasPendingUpgrade, &UserProfile::HasPlayedTutorial,
                            &UserProfile::HasSeenFirstPersonTutorial, &UserProfile::HasSeenFirstPopupMarvek}) {
        p_merged.*flag |= p_remote.*flag;
    }
    for (const auto unlockable :
         {&UserProfile::ClassicTuneUnlockable, &UserProfile::FinalCarUnlockable, &UserProfile::PixelCameraUnlockable}) {
        p_merged.*unlockable = ProfileUnlockable::Merge(p_merged.*unlockable, p_remote.*unlockable);
    }
}

/// How far a record has come with a cup's congratulations: finished, then completed to 100 %.
int CongratulationsReached(const UserProfile& p_profile, const std::string& p_cupId) {
    // Gives 0, 1 or 2, so two profiles can be compared by a plain less-than.
    return static_cast<int>(Lists::Contains(p_profile.CongratsFinished, p_cupId)) +
           static_cast<int>(Lists::Contains(p_profile.CongratsCompleted, p_cupId));
}

/// The shorter list belongs to the device on which more of them have been shown. A congratulation that the other
/// record has not even reached can't have been shown there, so it stays: else a cloud slot, which never holds one that
/// has just come due, would take it from the next start of this device.
std::vector<std::string> MergePendingCongratulations(const UserProfile& p_local, const UserProfile& p_remote) {
    // With equal lengths the local list counts as the shorter one.
    const bool remoteIsShorter = p_remote.CongratsPending.size() < p_local.CongratsPending.size();
    const UserProfile& shorter = remoteIsShorter ? p_remote : p_local;
    const UserProfile& longer = remoteIsShorter ? p_local : p_remote;
    std::vector<std::string> pending = shorter.CongratsPending;
    for (const std::string& cupId : longer.CongratsPending) {
        // Say local waits to show cups A and B and remote only A. B is kept if remote has not
        // finished it (0 against 1), and dropped if remote has finished it too (1 against 1),
        // since it was then shown there.
        if (CongratulationsReached(shorter, cupId) < CongratulationsReached(longer, cupId)) {
            Lists::AddUnlessPresent(pending, cupId);
        }
    }
    return pending;
}

void MergeLists(UserProfile& p_merged, const UserProfile& p_remote) {
    // This comes first because it compares how far each side has come. Once CongratsFinished and
    // CongratsCompleted are joined below, the local side would seem to have reached all that the
    // remote has, and its missing entries would be dropped.
    p_merged.CongratsPending = MergePendingCongratulations(p_merged, p_remote);
    p_merged.Races = UserProfile::MergePlayerRaces(p_merged.Races, p_remote.Races);
    p_merged.Cities = MergeRecords(p_merged.Cities, p_remote.Cities, CombineCities);
    p_merged.Cups = MergeRecords(p_merged.Cups, p_remote.Cups, CombineCups);
    p_merged.Upgrades = MergeRecords(p_merged.Upgrades, p_remote.Upgrades, kKeepFirst);
    p_merged.Cars = MergeRecords(p_merged.Cars, p_remote.Cars, kKeepFirst);
    for (const auto ids : {&UserProfile::CongratsFinished, &UserProfile::CongratsCompleted,
                           &UserProfile::CongratsGolden, &UserProfile::UnlockedCarSkins}) {
        p_merged.*ids = Lists::Union(p_merged.*ids, p_remote.*ids);
    }
}

// Serves campaign types that have RaceDataList, LastPlayedRaceId and Unknown. The local last race
// wins, and the remote's is used just where the local one is empty.
template <class Campaign>
std::shared_ptr<Campaign> MergeCampaign(const Campaign& p_local, const Campaign& p_remote) {
    const auto merged = std::make_shared<Campaign>(p_local);
    merged->RaceDataList = UserProfile::MergePlayerRaces(merged->RaceDataList, p_remote.RaceDataList);
    merged->Unknown.TakeMissing(p_remote.Unknown);
    if (merged->LastPlayedRaceId.empty()) {
        merged->LastPlayedRaceId = p_remote.LastPlayedRaceId;
    }
    return merged;
}

std::shared_ptr<LumbraeSaveData> MergeLumbraeSaveData(const LumbraeSaveData& p_local, const LumbraeSaveData& p_remote) {
    return MergeCampaign(p_local, p_remote);
}

std::shared_ptr<QuellinDLCSaveData> MergeQuellinDLCSaveData(const QuellinDLCSaveData& p_local,
                                                            const QuellinDLCSaveData& p_remote) {
    // The copy puts the races back into the container's order, which decides what opens what.
    return std::make_shared<QuellinDLCSaveData>(*MergeCampaign(p_local, p_remote));
}

std::shared_ptr<MarvekCareerSaveData> MergeMarvekCareerSaveData(const MarvekCareerSaveData& p_local,
                                                                const MarvekCareerSaveData& p_remote) {
    // Both theme flags and the credits flag hold if either side has them, so a theme switched on
    // in one copy is on in the result.
    const auto merged = std::make_shared<MarvekCareerSaveData>(p_local);
    merged->RaceDataList = UserProfile::MergePlayerRaces(p_local.RaceDataList, p_remote.RaceDataList);
    merged->HasSeenMarvekCredits |= p_remote.HasSeenMarvekCredits;
    merged->HasVictoryThemeUnlocked |= p_remote.HasVictoryThemeUnlocked;
    merged->IsVictoryThemeEnabled |= p_remote.IsVictoryThemeEnabled;
    merged->Unknown.TakeMissing(p_remote.Unknown);
    return merged;
}

std::shared_ptr<MarvekChampionshipSaveData> MergeMarvekChampionshipSaveData(
    const MarvekChampionshipSaveData& p_local, const MarvekChampionshipSaveData& p_remote) {
    // The rules for this record live in the constructor that takes both sides.
    return std::make_shared<MarvekChampionshipSaveData>(p_local, p_remote);
}

using Marks = std::vector<MarvekPradellsMarkSaveItem>;

// Matches marks by MarkUniqueId, local ones first, so the result has one entry for each id even if
// an input repeats one. A mark completed on either side is completed.
Marks MergeMarvekPradellsMarkSaveItems(const Marks& p_local, const Marks& p_remote) {
    Marks merged;
    for (const Marks* marks : {&p_local, &p_remote}) {
        for (const MarvekPradellsMarkSaveItem& mark : *marks) {
            const auto known = std::ranges::find(merged, mark.MarkUniqueId, &MarvekPradellsMarkSaveItem::MarkUniqueId);
            if (known == merged.end()) {
                merged.push_back(mark);
            } else {
                known->Completed |= mark.Completed;
                known->Unknown.TakeMissing(mark.Unknown);
            }
        }
    }
    return merged;
}

}  // namespace

std::shared_ptr<UserProfile> UserProfile::Merge(const UserProfile& p_local, const UserProfile& p_remote) {
    // The sides are not interchangeable: whatever is not merged below, such as the audio switches,
    // the input type and the session times, comes from the local profile through this copy.
    const std::shared_ptr<UserProfile> merged = p_local.Copy();
    merged->Unknown.TakeMissing(p_remote.Unknown);
    merged->TelemetryData.Unknown.TakeMissing(p_remote.TelemetryData.Unknown);
    MergeCounters(*merged, p_remote);
    MergeFlags(*merged, p_remote);
    MergeLists(*merged, p_remote);
    // The save data pointers are dereferenced unchecked, which relies on the rule that a profile
    // holds no null pointer.
    merged->LumbraeSaveData = MergeLumbraeSaveData(*p_local.LumbraeSaveData, *p_remote.LumbraeSaveData);
    merged->QuellinDLCSaveData = MergeQuellinDLCSaveData(*p_local.QuellinDLCSaveData, *p_remote.QuellinDLCSaveData);
    merged->MarvekCareerSaveData =
        MergeMarvekCareerSaveData(*p_local.MarvekCareerSaveData, *p_remote.MarvekCareerSaveData);
    merged->MarvekChampionshipSaveData =
        MergeMarvekChampionshipSaveData(*p_local.MarvekChampionshipSaveData, *p_remote.MarvekChampionshipSaveData);
    merged->MarvekPradellsMarkSaveDataList = MergeMarvekPradellsMarkSaveItems(p_local.MarvekPradellsMarkSaveDataList,
                                                                              p_remote.MarvekPradellsMarkSaveDataList);
    return merged;
}

// Public because the campaigns' race lists follow the same rules as the world tour's.
PlayerRaces UserProfile::MergePlayerRaces(const PlayerRaces& p_first, const PlayerRaces& p_second) {
    return MergeRecords(p_first, p_second, CombineRaces);
}

}  // namespace velmora
