/*
 * Builds player records from game items, copies progress between records of a kind, and adds saved
 * counters within the range of `int`.
 */
#include "progression/items/PlayerItems.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "progression/items/GameItems.h"

namespace velmora {

PlayerItem::PlayerItem(const GameItem& p_item)
    : ItemId(p_item.ItemId + kIdSuffix), ItemName(p_item.ItemName + kIdSuffix), BaseGameItemId(p_item.ItemId) {}

int PlayerRace::Score() const {
    // Each step is clamped, so the second addition starts from a valid `int`.
    return AddCounters(AddCounters(TokensCollected, CoinsCollected), FuelRemaining);
}

void PlayerRace::Update(const PlayerItem& p_other) {
    if (const auto* race = dynamic_cast<const PlayerRace*>(&p_other)) {
        TimesRaced = race->TimesRaced;
        BestPosition = race->BestPosition;
        BestTime = race->BestTime;
        CoinsCollected = race->CoinsCollected;
        FuelRemaining = race->FuelRemaining;
    }
}

void PlayerRace::KeepBestTime(double p_time) {
    // With `BestTime` at 0.0, a time of 62.5 is taken and 0.005 is refused. After that only a
    // shorter time replaces it.
    if (p_time >= kShortestTime && (BestTime < kShortestTime || p_time < BestTime)) {
        BestTime = p_time;
    }
}

void PlayerCup::Update(const PlayerItem& p_other) {
    if (const auto* cup = dynamic_cast<const PlayerCup*>(&p_other)) {
        TimesRaced = cup->TimesRaced;
    }
}

int AddCounters(int p_left, int p_right) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits before clamping, so 2147483647 + 1 stays 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{p_left} + p_right, Limits::min(), Limits::max()));
}

}  // namespace velmora
