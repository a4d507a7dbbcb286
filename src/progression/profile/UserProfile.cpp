/*
 * Creates, copies, serializes and prints the player's profile, and supplies the random ids used
 * for players and activities. The campaign records are held by shared pointers, so the constructor
 * gives each profile its own and `Copy` detaches them again. The player's id lives in the
 * preferences, and a profile only caches it.
 */
#include "progression/profile/UserProfile.h"

#include <fmt/core.h>

#include <random>

#include "campaigns/addons/DLCCampaignSaveData.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "core/util/PlatformUtils.h"
#include "engine/platform/Preferences.h"
#include "progression/Lists.h"
#include "progression/profile/EInputType.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/storage/ProfileJson.h"

namespace velmora {

namespace {

constexpr std::string_view kUniqueUserKey = "unique_user";

EInputType DefaultInputType() {
    return PlatformUtils::IsAndroidTV() ? EInputType::AndroidRemoteAutoAccelerate1 : EInputType::Classic1;
}

template <class Record>
void Unshare(std::shared_ptr<Record>& p_record) {
    // Replaces the pointer with one to a new copy of the record. The pointer must not be null,
    // because it is dereferenced.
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
      InputType(DefaultInputType()) {}

// The first call creates the id if the preferences hold none, and later calls answer the cached
// string. A fresh profile on the same installation thus gets the same id as the one before it.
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
    // This copies the pointers, not what they point to. Without the four calls below, a change to
    // a campaign record in the copy would show in the original too.
    auto copy = std::make_shared<UserProfile>(*this);
    Unshare(copy->LumbraeSaveData);
    Unshare(copy->QuellinDLCSaveData);
    Unshare(copy->MarvekCareerSaveData);
    Unshare(copy->MarvekChampionshipSaveData);
    // Skins won in the current season are still in the extra data, not yet in the profile, so the
    // copy gathers both lists.
    copy->UnlockedCarSkins =
        Lists::Union(UnlockedCarSkins, UserProfilePersistence::Instance().ExtraData.UnlockedCarSkins);
    // Makes the copy look its id up in the preferences when it is next asked for, rather than
    // carry the cached one along.
    copy->internalUniqueUserID.clear();
    return copy;
}

// Everything but the telemetry starts at its default; a null profile gives a wholly new one.
std::shared_ptr<UserProfile> UserProfile::CreateNewAndCopyTelemetryData(const std::shared_ptr<UserProfile>& p_profile) {
    auto fresh = std::make_shared<UserProfile>();
    if (p_profile) {
        fresh->TelemetryData = p_profile->TelemetryData;
    }
    return fresh;
}

std::string UserProfile::Serialize(const UserProfile& p_profile) {
    return ProfileJson::Write(p_profile);
}

std::shared_ptr<UserProfile> UserProfile::Deserialize(std::string_view p_bytes) {
    return ProfileJson::ReadProfile(p_bytes, ProfileJson::Times::Exact);
}

// The flags are bits that can be combined: `RevisionSync | History` prints those two sections and
// leaves out the races. The title line and the unlockables are printed whatever the flags.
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
    // The layout of a version 4 UUID: the 4 and the dashes stay as they are, each x becomes any
    // hex digit, and the y becomes 8, 9, a or b, which marks the variant.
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
