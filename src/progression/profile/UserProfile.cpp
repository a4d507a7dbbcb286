#include "progression/profile/UserProfile.h"

#include <fmt/core.h>

#include <random>

#include "campaigns/addons/DLCCampaignSaveData.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "core/util/PlatformUtils.h"
#include "engine/platform/Preferences.h"
#include "progression/Lists.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/storage/ProfileJson.h"
#include "race/input/EInputType.h"

namespace velmora {

namespace {

constexpr std::string_view kUniqueUserKey = "unique_user";

/// As `Lists::Union`, by the records' items. Where both lists have a record, `p_combine(longer's, other's)` gives the
/// one to keep.
template <class Record, class Combine>
std::vector<std::shared_ptr<Record>> MergeRecords(const std::vector<std::shared_ptr<Record>>& p_first,
                                                  const std::vector<std::shared_ptr<Record>>& p_second,
                                                  Combine p_combine) {
    const bool firstIsLonger = p_first.size() > p_second.size();
    std::vector<std::shared_ptr<Record>> merged = firstIsLonger ? p_first : p_second;
    for (const std::shared_ptr<Record>& record : firstIsLonger ? p_second : p_first) {
        const auto equal = std::ranges::find_if(merged, [&](const auto& p_kept) { return *p_kept == *record; });
        if (equal == merged.end()) {
            merged.push_back(record);
        } else {
            *equal = p_combine(*equal, record);
        }
    }
    return merged;
}

constexpr auto kKeepFirst = [](const auto& p_kept, const auto& /*p_other*/) { return p_kept; };

std::shared_ptr<PlayerCity> CombineCities(const std::shared_ptr<PlayerCity>& p_kept,
                                          const std::shared_ptr<PlayerCity>& p_other) {
    p_kept->IsBonusAndSeenPopup |= p_other->IsBonusAndSeenPopup;
    return p_kept;
}

std::shared_ptr<PlayerCup> CombineCups(const std::shared_ptr<PlayerCup>& p_kept,
                                       const std::shared_ptr<PlayerCup>& p_other) {
    p_kept->TimesRaced = std::max(p_kept->TimesRaced, p_other->TimesRaced);
    return p_kept;
}

std::shared_ptr<PlayerRace> CombineRaces(std::shared_ptr<PlayerRace> p_winner, std::shared_ptr<PlayerRace> p_loser) {
    if (p_winner->Score() < p_loser->Score()) {
        std::swap(p_winner, p_loser);
    }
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
    p_merged.RevisionNumber = AddCounters(p_merged.RevisionNumber, 1);
    p_merged.Tutorial = std::max(p_merged.Tutorial, p_remote.Tutorial);
}

void MergeFlags(UserProfile& p_merged, const UserProfile& p_remote) {
    if (!p_merged.SystemLanguageSet) {
        p_merged.SelectedLanguage = UserProfilePersistence::GetSystemLanguageAsGameLanguage();
    }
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

void MergeLists(UserProfile& p_merged, const UserProfile& p_remote) {
    p_merged.Races = UserProfile::MergePlayerRaces(p_merged.Races, p_remote.Races);
    p_merged.Cities = MergeRecords(p_merged.Cities, p_remote.Cities, CombineCities);
    p_merged.Cups = MergeRecords(p_merged.Cups, p_remote.Cups, CombineCups);
    p_merged.Upgrades = MergeRecords(p_merged.Upgrades, p_remote.Upgrades, kKeepFirst);
    p_merged.Cars = MergeRecords(p_merged.Cars, p_remote.Cars, kKeepFirst);
    for (const auto ids : {&UserProfile::CongratsFinished, &UserProfile::CongratsCompleted,
                           &UserProfile::CongratsGolden, &UserProfile::UnlockedCarSkins}) {
        p_merged.*ids = Lists::Union(p_merged.*ids, p_remote.*ids);
    }
    // The shorter list belongs to the device on which more of them have been shown.
    if (p_remote.CongratsPending.size() < p_merged.CongratsPending.size()) {
        p_merged.CongratsPending = p_remote.CongratsPending;
    }
}

void MergeCampaign(DLCCampaignSaveData& p_merged, const DLCCampaignSaveData& p_remote) {
    p_merged.RaceDataList = UserProfile::MergePlayerRaces(p_merged.RaceDataList, p_remote.RaceDataList);
    if (p_merged.LastPlayedRaceId.empty()) {
        p_merged.LastPlayedRaceId = p_remote.LastPlayedRaceId;
    }
}

void MergeCareer(MarvekCareerSaveData& p_merged, const MarvekCareerSaveData& p_remote) {
    p_merged.RaceDataList = UserProfile::MergePlayerRaces(p_merged.RaceDataList, p_remote.RaceDataList);
    p_merged.HasSeenMarvekCredits |= p_remote.HasSeenMarvekCredits;
    p_merged.HasVictoryThemeUnlocked |= p_remote.HasVictoryThemeUnlocked;
    p_merged.IsVictoryThemeEnabled |= p_remote.IsVictoryThemeEnabled;
}

void MergeMarks(std::vector<MarvekPradellsMarkSaveItem>& p_merged,
                const std::vector<MarvekPradellsMarkSaveItem>& p_remote) {
    for (const MarvekPradellsMarkSaveItem& mark : p_remote) {
        const auto known = std::ranges::find(p_merged, mark.MarkUniqueId, &MarvekPradellsMarkSaveItem::MarkUniqueId);
        if (known == p_merged.end()) {
            p_merged.push_back(mark);
        } else {
            known->Completed |= mark.Completed;
        }
    }
}

template <class Record>
void Unshare(std::shared_ptr<Record>& p_record) {
    p_record = std::make_shared<Record>(*p_record);
}

std::string DebugUnlockable(std::string_view p_name, const ProfileUnlockable& p_unlockable) {
    const auto word = [](bool p_value) { return p_value ? "True" : "False"; };
    return fmt::format("\n\t[{}]\t Unlocked: {}\t SeenUnlock: {}", p_name, word(p_unlockable.Unlocked),
                       word(p_unlockable.SeenUnlock));
}

}  // namespace

UserProfile::UserProfile()
    : LumbraeSaveData(std::make_shared<velmora::LumbraeSaveData>()),
      QuellinDLCSaveData(std::make_shared<velmora::QuellinDLCSaveData>()),
      MarvekCareerSaveData(std::make_shared<velmora::MarvekCareerSaveData>()),
      MarvekChampionshipSaveData(std::make_shared<velmora::MarvekChampionshipSaveData>()),
      InputType(PlatformUtils::IsAndroidTV() ? EInputType::AndroidRemoteAutoAccelerate1 : EInputType::Classic1) {}

const std::string& UserProfile::UniqueUserID() const {
    if (internalUniqueUserID.empty()) {
        if (engine::Preferences::GetString(kUniqueUserKey).empty()) {
            engine::Preferences::SetString(kUniqueUserKey, NewGuid());
        }
        internalUniqueUserID = engine::Preferences::GetString(kUniqueUserKey);
    }
    return internalUniqueUserID;
}

std::shared_ptr<UserProfile> UserProfile::Copy() const {
    auto copy = std::make_shared<UserProfile>(*this);
    Unshare(copy->LumbraeSaveData);
    Unshare(copy->QuellinDLCSaveData);
    Unshare(copy->MarvekCareerSaveData);
    Unshare(copy->MarvekChampionshipSaveData);
    copy->UnlockedCarSkins =
        Lists::Union(UnlockedCarSkins, UserProfilePersistence::Instance().ExtraData.UnlockedCarSkins);
    copy->internalUniqueUserID.clear();
    return copy;
}

std::shared_ptr<UserProfile> UserProfile::CreateNewAndCopyTelemetryData(const std::shared_ptr<UserProfile>& p_profile) {
    auto fresh = std::make_shared<UserProfile>();
    if (p_profile) {
        fresh->TelemetryData = p_profile->TelemetryData;
    }
    return fresh;
}

std::shared_ptr<UserProfile> UserProfile::Merge(const UserProfile& p_local, const UserProfile& p_remote) {
    const std::shared_ptr<UserProfile> merged = p_local.Copy();
    MergeCounters(*merged, p_remote);
    MergeFlags(*merged, p_remote);
    MergeLists(*merged, p_remote);
    MergeCampaign(*merged->LumbraeSaveData, *p_remote.LumbraeSaveData);
    MergeCampaign(*merged->QuellinDLCSaveData, *p_remote.QuellinDLCSaveData);
    // The car pack's races go back into the container's order, which decides what opens what.
    Unshare(merged->QuellinDLCSaveData);
    MergeCareer(*merged->MarvekCareerSaveData, *p_remote.MarvekCareerSaveData);
    MergeMarks(merged->MarvekPradellsMarkSaveDataList, p_remote.MarvekPradellsMarkSaveDataList);
    merged->MarvekChampionshipSaveData = std::make_shared<velmora::MarvekChampionshipSaveData>(
        *p_local.MarvekChampionshipSaveData, *p_remote.MarvekChampionshipSaveData);
    return merged;
}

PlayerRaces UserProfile::MergePlayerRaces(const PlayerRaces& p_first, const PlayerRaces& p_second) {
    return MergeRecords(p_first, p_second, CombineRaces);
}

std::string UserProfile::Serialize(const UserProfile& p_profile) {
    return ProfileJson::Write(p_profile);
}

std::shared_ptr<UserProfile> UserProfile::Deserialize(std::string_view p_bytes) {
    return ProfileJson::ReadProfile(p_bytes, ProfileJson::Times::Exact);
}

std::string UserProfile::GetDebugString(int p_flags) const {
    std::string text = fmt::format("USER PROFILE [Total Tokens: {} | Rev: {}]", NumberOfTokens, RevisionNumber);
    if (p_flags & RevisionSync) {
        text += "\n\n\tREVISION SYNC ------------------";
        text +=
            fmt::format("\n\tRevisionNumber: {} LastSyncRevisionNumber: {}", RevisionNumber, LastSyncRevisionNumber);
    }
    if (p_flags & History) {
        text += "\n\n\tHISTORY ------------------------";
        text += fmt::format("\n\tTotalRaceCount: {}\n\tLastChosenCar: {}", TotalRaceCount, LastChosenCar);
        text += fmt::format("\n\tLastPlayedCup: {} LastUnlockedCup: {}", LastPlayedCup, LastUnlockedCup);
    }
    if (p_flags & RaceList) {
        text += "\n\n\tRACES --------------------------";
        for (const std::shared_ptr<PlayerRace>& race : Races) {
            text += fmt::format("\n\t[{}]\n\t\t\t\t\tBestPos: {}\tScore: {}\tBestTime: {}", race->BaseGameItemId,
                                race->BestPosition, race->Score(), race->BestTime);
        }
    }
    text += "\n\nUNLOCKABLES --------------------------";
    text += DebugUnlockable("CLASSIC TUNE", ClassicTuneUnlockable);
    text += DebugUnlockable("SECRET CAR", FinalCarUnlockable);
    text += DebugUnlockable("RETRO MODE", PixelCameraUnlockable);
    if (!(p_flags & None)) {
        text += "\n\t----------------------------------\n";
    }
    return text;
}

std::string NewGuid() {
    // Not the game's generator: two installations that were started with one seed must still differ.
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x' || digit == 'y') {
            const std::string_view choices = digit == 'x' ? "0123456789abcdef" : "89ab";
            digit = choices[entropy() % choices.size()];
        }
    }
    return guid;
}

}  // namespace velmora
