#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/SpeedConverterUtils.h"
#include "engine/base/Callback.h"
#include "progression/items/PlayerItems.h"

namespace velmora {

enum class EInputType;
struct LumbraeSaveData;
struct MarvekCareerSaveData;
struct MarvekChampionshipSaveData;
struct QuellinDLCSaveData;

/// Hints that are shown once. These are bits.
enum class TutorialSteps {
    None = 0,
    FinishedTutorialRace = 1,
    FirstClickedCity = 2,
    FirstGoldCity = 4,
    FirstBonusCity = 8,
    ProScoreTutorial = 16
};

/// A reward for finishing the tour, and whether its reveal was shown.
struct ProfileUnlockable {
    bool Unlocked = false;
    bool SeenUnlock = false;

    /// What a newer version of the game stored here.
    UnknownFields Unknown;

    static ProfileUnlockable Merge(const ProfileUnlockable& p_first, const ProfileUnlockable& p_second) {
        ProfileUnlockable merged = p_first;
        merged.Unlocked |= p_second.Unlocked;
        merged.SeenUnlock |= p_second.SeenUnlock;
        merged.Unknown.TakeMissing(p_second.Unknown);
        return merged;
    }
};

struct ProfileTelemetryData {
    std::int64_t SessionStartedTicks = 0;
    std::int64_t SessionStoppedTicks = 0;
    bool SessionRunning = false;
    int SessionRaceCount = 0;

    /// What a newer version of the game stored here.
    UnknownFields Unknown;
};

/// The saved state of one of the driver career's marks.
struct MarvekPradellsMarkSaveItem {
    std::string MarkUniqueId;
    bool Completed = false;

    /// What a newer version of the game stored here.
    UnknownFields Unknown;
};

using PlayerRaces = std::vector<std::shared_ptr<PlayerRace>>;

/// The player's whole saved state. The members' names and order are the stored format; see docs/saves.md.
/// No pointer in it is ever null.
struct UserProfile {
    enum DebugInfo { None = 1, RevisionSync = 2, History = 4, RaceList = 8 };

    UserProfile();

    std::shared_ptr<velmora::LumbraeSaveData> LumbraeSaveData;
    std::shared_ptr<velmora::QuellinDLCSaveData> QuellinDLCSaveData;
    std::shared_ptr<velmora::MarvekCareerSaveData> MarvekCareerSaveData;
    std::shared_ptr<velmora::MarvekChampionshipSaveData> MarvekChampionshipSaveData;
    std::vector<MarvekPradellsMarkSaveItem> MarvekPradellsMarkSaveDataList;

    int UserProfileVersion = 0;
    /// Raised by every save and merge.
    int RevisionNumber = 0;
    /// The revision at the last write to the cloud slot.
    int LastSyncRevisionNumber = 0;
    int NumberOfTokens = 0;
    int TotalRaceCount = 0;
    ProfileTelemetryData TelemetryData;
    TutorialSteps Tutorial = TutorialSteps::None;

    std::vector<std::shared_ptr<PlayerCity>> Cities;
    PlayerRaces Races;
    std::vector<std::shared_ptr<PlayerCup>> Cups;
    std::vector<std::shared_ptr<PlayerUpgrade>> Upgrades;
    std::vector<std::shared_ptr<PlayerCarModel>> Cars;

    // Cup ids.
    std::vector<std::string> CongratsFinished;
    std::vector<std::string> CongratsCompleted;
    std::vector<std::string> CongratsPending;
    std::vector<std::string> CongratsGolden;

    SpeedConverterUtils::SpeedUnit FavoriteSpeedUnit = SpeedConverterUtils::SpeedUnit::MilesPerHour;
    EInputType InputType;
    std::string LastChosenCar;
    std::string SelectedLanguage = "en";
    bool SystemLanguageSet = false;
    std::string LastUnlockedCup{kFirstCupId};
    std::string LastPlayedCup{kFirstCupId};
    bool IsLoggedToFacebook = false;
    bool FacebookAutoLogin = false;
    bool ShownCreditsBeforeGameOver = false;
    bool HasSeenUnlockAnimation = false;
    bool HasPendingUpgrade = false;
    bool HasPlayedTutorial = false;
    bool HasFinishedFirstRace = false;
    bool HasSeenFirstPersonTutorial = false;
    bool HasSeenFirstPopupMarvek = false;
    bool MusicOn = true;
    bool SFXOn = true;
    bool SpeechOn = true;
    bool PushNotificationOn = true;
    bool ClassicTuneOn = false;
    bool PixelCameraOn = false;
    ProfileUnlockable ClassicTuneUnlockable;
    ProfileUnlockable FinalCarUnlockable;
    ProfileUnlockable PixelCameraUnlockable;
    bool ShouldDoSocialLogin = true;
    /// Each is "<car id>_c<n>".
    std::vector<std::string> UnlockedCarSkins;
    /// The cache of `UniqueUserID`.
    mutable std::string internalUniqueUserID;

    /// What a newer version of the game stored here.
    UnknownFields Unknown;

    static constexpr std::string_view kFirstCupId = "01_california";

    /// This installation's id, made on first use and kept in the preferences.
    const std::string& UniqueUserID() const;

    /// The copy that a save stores: it shares the player items, has add-on records of its own, and takes in the skins
    /// won in challenges.
    std::shared_ptr<UserProfile> Copy() const;
    static std::shared_ptr<UserProfile> CreateNewAndCopyTelemetryData(const std::shared_ptr<UserProfile>& p_profile);

    /// The progress of both with the settings of the local one. It shares, and may improve, the inputs' records.
    static std::shared_ptr<UserProfile> Merge(const UserProfile& p_local, const UserProfile& p_remote);
    /// Keeps the record with the better score of each race, improved in place by what the other did better.
    static PlayerRaces MergePlayerRaces(const PlayerRaces& p_first, const PlayerRaces& p_second);

    /// The bytes of the cloud slot.
    static std::string Serialize(const UserProfile& p_profile);
    /// Null for bytes that are no profile.
    static std::shared_ptr<UserProfile> Deserialize(std::string_view p_bytes);

    std::string GetDebugString(int p_flags = RevisionSync | History | RaceList) const;
};

/// Called once, with a profile or with null.
using ProfileCallback = engine::Callback<std::shared_ptr<UserProfile>>;

/// A random GUID in lower case, with hyphens.
std::string NewGuid();

}  // namespace velmora
