/*
 * Keeps the results of the add-on campaigns and decides which of their races are open. The base
 * class does the work, while each derived class supplies its item container and its record in the
 * working profile. Results enter through SetRaceData, which merges them into one shared record per
 * race. The unlock and first-race questions read the working profile's record, but the coin total
 * and the three-cup question read the object's own list. The order of that list matters, because
 * its first record stands for the campaign's first race.
 */
#include "campaigns/addons/DLCCampaignSaveData.h"

#include <algorithm>

#include "campaigns/RaceRecords.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

namespace {

constexpr int kPlaceThatOpensNextRace = 3;

bool IsFinished(const std::shared_ptr<PlayerRace>& p_record) {
    return RaceRecords::IsPlacedWithin(p_record, RaceRecords::kLastPlace);
}

/// The car pack's cups are the cities of its container.
std::shared_ptr<PlayerRace> FirstOfCarPackCup(const RaceRecords::List& p_records, std::string_view p_cupName) {
    // Takes the first match in saved order. A record whose race the car pack doesn't know is
    // passed over, which is why race is tested before its city is read.
    const auto first = std::ranges::find_if(p_records, [&](const std::shared_ptr<PlayerRace>& p_record) {
        const std::shared_ptr<Race> race = GameItemContainer::QuellinDLCInstance().GetRaceById(p_record->ItemId);
        return race && race->CityId == p_cupName;
    });
    return first == p_records.end() ? nullptr : *first;
}

bool StartsCarPackCup(std::string_view p_raceId) {
    const GameItemContainer& items = GameItemContainer::QuellinDLCInstance();
    const std::shared_ptr<Race> race = items.GetRaceById(p_raceId);
    // Asked for races of either campaign; an id that the car pack lacks gives false. A known race
    // needs its city in the container, with at least one race listed.
    return race && items.GetCityById(race->CityId)->RacesIds.front() == p_raceId;
}

}  // namespace

std::shared_ptr<PlayerRace> DLCCampaignSaveData::SetRaceData(const std::string& p_raceId, int p_bestPosition,
                                                             int p_coinsCollected, bool p_hasProScore,
                                                             double p_bestTime) {
    const auto record = RaceRecords::KeepBest(RaceDataList, p_raceId, p_bestPosition, p_coinsCollected, p_bestTime);
    // KeepBest isn't given the pro score, so it is merged here. Once true it stays true, even
    // after a later run without it.
    record->HasProScore |= p_hasProScore;
    return record;
}

std::shared_ptr<PlayerRace> DLCCampaignSaveData::GetRaceData(const std::string& p_raceId) {
    return RaceRecords::FindOrAdd(RaceDataList, p_raceId);
}

void DLCCampaignSaveData::CreateNewSaveData() {
    // The container comes from a virtual call, so this has to run from a derived class's
    // constructor or later; during the base constructor the override can't be reached yet.
    for (const std::shared_ptr<Race>& race : DLCGameItemContainer().GetRacesList()) {
        CreateIfDoesNotExist(race->ItemId);
    }
}

void DLCCampaignSaveData::UpdateSaveData(const DLCCampaignSaveData& p_other) {
    // Runs first so that every race of the campaign has a record, even one that p_other lacks.
    CreateNewSaveData();
    for (const std::shared_ptr<PlayerRace>& other : p_other.RaceDataList) {
        SetRaceData(other->ItemId, other->BestPosition, other->CoinsCollected, other->HasProScore, other->BestTime)
            ->Unknown.TakeMissing(other->Unknown);
    }
    // Replaced outright, unlike the results: an empty id in p_other clears the stored one.
    LastPlayedRaceId = p_other.LastPlayedRaceId;
    Unknown.TakeMissing(p_other.Unknown);
}

int DLCCampaignSaveData::GetTotalCoinsCollected() const {
    int coins = 0;
    for (const std::shared_ptr<PlayerRace>& record : RaceDataList) {
        coins = AddCounters(coins, record->CoinsCollected);
    }
    return coins;
}

std::shared_ptr<PlayerRace> DLCCampaignSaveData::GetRaceSave(std::string_view p_raceId) const {
    const std::shared_ptr<DLCCampaignSaveData> saved = UserProfileSaveData();
    // Uses Find rather than FindOrAdd, so asking about a race leaves the save unchanged.
    return saved ? RaceRecords::Find(saved->RaceDataList, p_raceId) : nullptr;
}

bool DLCCampaignSaveData::IsRaceUnlocked(std::string_view p_raceId) const {
    const std::shared_ptr<PlayerRace> record = GetRaceSave(p_raceId);
    // Without a record the race stays locked, even the first of a cup. A record also proves that
    // the working profile's save exists, so the last test can use it without a null check.
    return record &&
           (IsFinished(record) || StartsCarPackCup(p_raceId) ||
            RaceRecords::FollowsPlaceWithin(UserProfileSaveData()->RaceDataList, p_raceId, kPlaceThatOpensNextRace));
}

bool DLCCampaignSaveData::HasPlayedFirstRace(std::string_view p_cupName) const {
    const std::shared_ptr<DLCCampaignSaveData> saved = UserProfileSaveData();
    if (!saved || saved->RaceDataList.empty()) {
        return false;
    }
    // Without a cup name the front record answers for the whole campaign.
    return IsFinished(p_cupName.empty() ? saved->RaceDataList.front()
                                        : FirstOfCarPackCup(saved->RaceDataList, p_cupName));
}

std::shared_ptr<DLCCampaignSaveData> LumbraeSaveData::UserProfileSaveData() const {
    const std::shared_ptr<UserProfile>& profile = UserProfilePersistence::Instance().GetUserProfile();
    return profile ? profile->LumbraeSaveData : nullptr;
}

const GameItemContainer& LumbraeSaveData::DLCGameItemContainer() const {
    return GameItemContainer::LumbraeInstance();
}

std::shared_ptr<DLCCampaignSaveData> QuellinDLCSaveData::UserProfileSaveData() const {
    const std::shared_ptr<UserProfile>& profile = UserProfilePersistence::Instance().GetUserProfile();
    return profile ? profile->QuellinDLCSaveData : nullptr;
}

const GameItemContainer& QuellinDLCSaveData::DLCGameItemContainer() const {
    return GameItemContainer::QuellinDLCInstance();
}

bool QuellinDLCSaveData::HasPlayedFirstRaceInAllUnlockedCampaigns() const {
    const auto isStarted = [this](DLCTypeEnum p_cup) {
        const std::shared_ptr<PlayerRace> first = FirstOfCarPackCup(RaceDataList, DLCsUsefulData::GetCupId(p_cup));
        // A cup without any record counts as started, so it can't hold back the answer for the
        // others.
        return !first || IsFinished(first);
    };
    return isStarted(DLCTypeEnum::Pendrix) && isStarted(DLCTypeEnum::OstrelDLC) && isStarted(DLCTypeEnum::BriscaDLC);
}

}  // namespace velmora
