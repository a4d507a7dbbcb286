#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progression/items/PlayerItems.h"

namespace velmora {

class GameItemContainer;

/// The save of an add-on campaign that is raced with cars of its own. A record's `ItemId` is the race's id.
struct DLCCampaignSaveData {
    virtual ~DLCCampaignSaveData() = default;

    std::vector<std::shared_ptr<PlayerRace>> RaceDataList;
    /// Empty until a race was started.
    std::string LastPlayedRaceId;

    /// What a newer version of the game stored here.
    UnknownFields Unknown;

    /// This campaign's record in the working profile; null before that is loaded.
    virtual std::shared_ptr<DLCCampaignSaveData> UserProfileSaveData() const = 0;
    virtual const GameItemContainer& DLCGameItemContainer() const = 0;

    /// Keeps the better of the stored and the given result, value by value.
    std::shared_ptr<PlayerRace> SetRaceData(const std::string& p_raceId, int p_bestPosition, int p_coinsCollected,
                                            bool p_hasProScore, double p_bestTime);
    /// Adds a never-finished record when there is none.
    std::shared_ptr<PlayerRace> GetRaceData(const std::string& p_raceId);
    void CreateIfDoesNotExist(const std::string& p_raceId) { GetRaceData(p_raceId); }
    /// Adds the records that are missing for the campaign's races.
    void CreateNewSaveData();
    /// Takes in another record's results, and its last played race.
    void UpdateSaveData(const DLCCampaignSaveData& p_other);
    int GetTotalCoinsCollected() const;

    // These three look at the working profile's record, whichever record they are asked of.
    std::shared_ptr<PlayerRace> GetRaceSave(std::string_view p_raceId) const;
    /// A podium opens the next race.
    bool IsRaceUnlocked(std::string_view p_raceId) const;
    /// Of one car-pack cup, or without one, of the whole campaign.
    bool HasPlayedFirstRace(std::string_view p_cupName = {}) const;
};

/// The seasonal campaign's save.
struct LumbraeSaveData final : DLCCampaignSaveData {
    LumbraeSaveData() { CreateNewSaveData(); }
    /// The copy has records of its own.
    LumbraeSaveData(const LumbraeSaveData& p_other) : DLCCampaignSaveData() { UpdateSaveData(p_other); }
    LumbraeSaveData& operator=(const LumbraeSaveData&) = delete;

    std::shared_ptr<DLCCampaignSaveData> UserProfileSaveData() const override;
    const GameItemContainer& DLCGameItemContainer() const override;
};

/// The car-pack campaign's save.
struct QuellinDLCSaveData final : DLCCampaignSaveData {
    QuellinDLCSaveData() { CreateNewSaveData(); }
    /// The copy has records of its own.
    QuellinDLCSaveData(const QuellinDLCSaveData& p_other) : DLCCampaignSaveData() { UpdateSaveData(p_other); }
    QuellinDLCSaveData& operator=(const QuellinDLCSaveData&) = delete;

    std::shared_ptr<DLCCampaignSaveData> UserProfileSaveData() const override;
    const GameItemContainer& DLCGameItemContainer() const override;

    /// Whether each of the three cups has been started.
    bool HasPlayedFirstRaceInAllUnlockedCampaigns() const;
};

}  // namespace velmora
