#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progression/items/PlayerItems.h"

namespace velmora {

/// The daily challenges' save. It lies in a file of its own, and never goes to the cloud.
struct ExtraUserData {
    static constexpr std::string_view kSaveFileName = "extrauserdata.json";

    /// The season that the lists belong to.
    int LastDailyChallengeNumber = -999;
    std::vector<std::shared_ptr<PlayerChallengeRace>> ChallengeRaces;
    /// The seasons whose prize was shown. The spelling is the stored key's.
    std::vector<std::string> ChallengeUnlocksSeem;
    std::vector<std::string> UnlockedCarSkins;
    bool LoggedToAnalyticsFirstOpenTheGame = false;

    /// What a newer version of the game stored here.
    UnknownFields Unknown;

    /// The stored record, else its previous good copy, else a default one.
    static ExtraUserData Load();
    static bool Save(const ExtraUserData& p_record);
    /// Mends the infinite best times that a save may hold.
    static std::string FixCorruptedJsonSave(std::string_view p_text);

    /// Starts afresh, and saves, when a later season has begun.
    void ResetSaveIfNeeded(int p_currentSeason);
};

}  // namespace velmora
