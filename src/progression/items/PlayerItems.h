#pragma once

#include <string>

#include "progression/items/UnknownFields.h"

namespace velmora {

struct GameItem;

/// The player's record of one game item. That it exists means that the item is open, or owned.
struct PlayerItem {
    static constexpr const char* kIdSuffix = "_player";

    PlayerItem() = default;
    explicit PlayerItem(const GameItem& p_item);
    virtual ~PlayerItem() = default;

    /// The game item's id and name, each followed by "_player".
    std::string ItemId;
    std::string ItemName;
    std::string BaseGameItemId;

    /// What a newer version of the game stored here.
    UnknownFields Unknown;

    /// Takes the progress of another record of the same kind.
    virtual void Update(const PlayerItem& /*p_other*/) {}

    /// Records are equal when they are about the same item, whatever their progress.
    friend bool operator==(const PlayerItem& p_left, const PlayerItem& p_right) {
        return p_left.ItemId == p_right.ItemId && p_left.BaseGameItemId == p_right.BaseGameItemId;
    }
};

/// The best that the player has done in a race.
struct PlayerRace : PlayerItem {
    using PlayerItem::PlayerItem;

    /// A best time below this many seconds means that there is none.
    static constexpr double kShortestTime = 0.01;
    /// The add-on campaigns' `BestPosition` for a race that was never finished; the tour's is 0.
    static constexpr int kNeverFinished = 99;

    int TimesRaced = 0;
    int BestPosition = 0;
    double BestTime = 0.0;  // seconds
    bool HasProScore = false;
    int TokensCollected = 0;
    int CoinsCollected = 0;
    int FuelRemaining = 0;

    /// What the race adds to the token total.
    int Score() const;
    /// Whether it was ever finished in this place or a better one.
    bool FinishedWithin(int p_place) const { return BestPosition >= 1 && BestPosition <= p_place; }
    /// Takes the time if it is one, and is better than `BestTime`.
    void KeepBestTime(double p_time);
    void Update(const PlayerItem& p_other) override;
};

/// A race of the daily challenges. These are kept in the extra data, not in the profile.
struct PlayerChallengeRace : PlayerRace {
    std::string SeasonId;
    std::string RaceId;
};

struct PlayerCup : PlayerItem {
    using PlayerItem::PlayerItem;

    int TimesRaced = 0;

    void Update(const PlayerItem& p_other) override;
};

struct PlayerCity : PlayerItem {
    using PlayerItem::PlayerItem;

    bool IsBonusAndSeenPopup = false;
};

struct PlayerUpgrade : PlayerItem {
    using PlayerItem::PlayerItem;
};

struct PlayerCarModel : PlayerItem {
    using PlayerItem::PlayerItem;
};

/// Adds counters that came from a save, where they may be anything, without overflowing.
int AddCounters(int p_left, int p_right);

}  // namespace velmora
