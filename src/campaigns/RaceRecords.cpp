/*
 * Finds, adds and improves race records in a campaign's list, and answers questions about
 * placings. The list's order matters: `FollowsPlaceWithin` judges a race by the record that stands
 * just before its own.
 */
#include "campaigns/RaceRecords.h"

#include "progression/Lists.h"

namespace velmora::RaceRecords {

std::shared_ptr<PlayerRace> Find(const List& p_records, std::string_view p_raceId) {
    return Lists::FindBy(p_records, &PlayerRace::ItemId, p_raceId);
}

std::shared_ptr<PlayerRace> FindOrAdd(List& p_records, const std::string& p_raceId) {
    std::shared_ptr<PlayerRace> record = Find(p_records, p_raceId);
    if (!record) {
        record = p_records.emplace_back(std::make_shared<PlayerRace>());
        record->ItemId = p_raceId;
        // Lies beyond any real place, so the `std::min` in `KeepBest` takes the first finish as it
        // comes.
        record->BestPosition = PlayerRace::kNeverFinished;
    }
    return record;
}

std::shared_ptr<PlayerRace> KeepBest(List& p_records, const std::string& p_raceId, int p_position, int p_coins,
                                     double p_time) {
    const std::shared_ptr<PlayerRace> record = FindOrAdd(p_records, p_raceId);
    // Each figure is kept apart: place 4 with 30 coins, then place 2 with 25, leaves 2 and 30.
    record->BestPosition = std::min(record->BestPosition, p_position);
    record->CoinsCollected = std::max(record->CoinsCollected, p_coins);
    record->KeepBestTime(p_time);
    return record;
}

bool IsPlacedWithin(const std::shared_ptr<PlayerRace>& p_record, int p_place) {
    return p_record && p_record->BestPosition <= p_place;
}

bool FollowsPlaceWithin(const List& p_records, std::string_view p_raceId, int p_place) {
    const auto record = std::ranges::find(p_records, p_raceId, &PlayerRace::ItemId);
    // An unknown id gives false. The test for the first record must come before `std::prev`, which
    // has nothing to step back to there.
    return record != p_records.end() && (record == p_records.begin() || IsPlacedWithin(*std::prev(record), p_place));
}

}  // namespace velmora::RaceRecords
