#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace velmora {

/// A paint that can be the day's prize.
struct DailyChallengesSkinsInfo {
    static void Describe(engine::Schema<DailyChallengesSkinsInfo>& p_schema);

    std::string SkinID;
    /// Whether it takes part in the rotation.
    bool Available = true;
    /// With both set, it is the prize on that date of every year, and on no other.
    int Day = 0;
    int Month = 0;
};

/// The prizes of the daily challenges.
struct DailyChallengesSkins : engine::Asset {
    static constexpr std::string_view kNotFound = "NOT FOUND";

    static void Describe(engine::Schema<DailyChallengesSkins>& p_schema);

    /// Chosen once in a run. Empty on a day without a prize.
    std::string GetSkinOfTheDayID(int p_seasonNumber, std::chrono::local_days p_date) const;
    /// `kNotFound` on a day without a prize.
    std::string GetSkinOfTheDay(int p_seasonNumber, std::chrono::local_days p_date) const;

    /// The first skin whose day and month are this date's, available or not; null when there is none.
    const DailyChallengesSkinsInfo* GetSeasonalSkin(std::chrono::local_days p_date) const;
    bool HasSeasonalSkin(std::chrono::local_days p_date) const { return GetSeasonalSkin(p_date) != nullptr; }
    static bool IsSeasonalSkin(const DailyChallengesSkinsInfo& p_skin);
    /// Whose turn it is when the skins come in list order.
    static int GetSeasonSkinIndex(int p_seasonNumber, int p_totalAvailableSkins);

    void Check(engine::CheckReport& p_report) const override;

    std::vector<DailyChallengesSkinsInfo> SkinsInfo;
};

}  // namespace velmora
