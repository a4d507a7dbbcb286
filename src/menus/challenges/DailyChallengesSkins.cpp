/*
 * Decides which car paint is the prize of a given day. A skin tied to the calendar date wins;
 * otherwise one is taken from the available skins without a date, by list order on early dates and
 * by the seeded draw from the start date on. GetSkinOfTheDayID puts a memory on top of this
 * through StaticData, while GetSkinOfTheDay works from its arguments and the list alone.
 */
#include "menus/challenges/DailyChallengesSkins.h"

#include "engine/assets/CheckReport.h"
#include "engine/scene/Schema.h"
#include "menus/challenges/SubtractiveRandom.h"
#include "progression/StaticData.h"
#include "progression/paint/CarColorDataList.h"

namespace velmora {

namespace {

using namespace std::chrono;

/// Until this day the prizes simply came in list order.
constexpr local_days kStartRandomizingSkinsDate{2022y / November / 2};

}  // namespace

void DailyChallengesSkinsInfo::Describe(engine::Schema<DailyChallengesSkinsInfo>& p_schema) {
    p_schema.Field("skin_id", &DailyChallengesSkinsInfo::SkinID).Required();
    p_schema.Field("available", &DailyChallengesSkinsInfo::Available);
    p_schema.Field("day", &DailyChallengesSkinsInfo::Day);
    p_schema.Field("month", &DailyChallengesSkinsInfo::Month);
}

void DailyChallengesSkins::Describe(engine::Schema<DailyChallengesSkins>& p_schema) {
    p_schema.Field("skins_info", &DailyChallengesSkins::SkinsInfo);
}

std::string DailyChallengesSkins::GetSkinOfTheDayID(int p_seasonNumber, local_days p_date) const {
    std::string& chosen = StaticData::CurrentDailyChallengePrizeSkinID;
    // The first skin found is kept in StaticData, so later calls return it whatever day they pass.
    // The not-found marker is never stored: callers get an empty string instead, and a later call
    // can still choose.
    if (const std::string skin = GetSkinOfTheDay(p_seasonNumber, p_date); chosen.empty() && skin != kNotFound) {
        chosen = skin;
    }
    return chosen;
}

std::string DailyChallengesSkins::GetSkinOfTheDay(int p_seasonNumber, local_days p_date) const {
    if (HasSeasonalSkin(p_date)) {
        return GetSeasonalSkin(p_date)->SkinID;
    }
    std::vector<std::string> candidates;
    for (const DailyChallengesSkinsInfo& skin : SkinsInfo) {
        // A skin with only a day or only a month set counts as undated and stays in the rotation.
        // Candidates keep the list's order, so adding, removing or moving an entry changes which
        // skin a day gets.
        if (skin.Available && !IsSeasonalSkin(skin)) {
            candidates.push_back(skin.SkinID);
        }
    }
    if (candidates.empty()) {
        return std::string(kNotFound);
    }
    const int count = static_cast<int>(candidates.size());
    // Day 231 is 2 November 2022, the first drawn one. With 10 candidates, list order would give
    // index 1; the draw instead takes the second pick of cycle 23, and no skin repeats within a
    // cycle of 10 days.
    const int index = p_date < kStartRandomizingSkinsDate ? GetSeasonSkinIndex(p_seasonNumber, count)
                                                          : DrawForDay(p_seasonNumber, std::array{count}).front();
    return candidates.at(static_cast<std::size_t>(index));
}

const DailyChallengesSkinsInfo* DailyChallengesSkins::GetSeasonalSkin(local_days p_date) const {
    const year_month_day date(p_date);
    const auto found = std::ranges::find_if(SkinsInfo, [&](const DailyChallengesSkinsInfo& p_skin) {
        // An unset day or month is 0, which equals no real date, so undated skins never match.
        return day(static_cast<unsigned>(p_skin.Day)) == date.day() &&
               month(static_cast<unsigned>(p_skin.Month)) == date.month();
    });
    return found == SkinsInfo.end() ? nullptr : &*found;
}

bool DailyChallengesSkins::IsSeasonalSkin(const DailyChallengesSkinsInfo& p_skin) {
    return p_skin.Available && p_skin.Day != 0 && p_skin.Month != 0;
}

int DailyChallengesSkins::GetSeasonSkinIndex(int p_seasonNumber, int p_totalAvailableSkins) {
    // The second modulo keeps the index in range for a negative day: -3 with 5 skins gives -3,
    // then 2. The total must not be 0, which the caller ensures by returning early when there are
    // no candidates.
    return (p_seasonNumber % p_totalAvailableSkins + p_totalAvailableSkins) % p_totalAvailableSkins;
}

void DailyChallengesSkins::Check(engine::CheckReport& p_report) const {
    for (const DailyChallengesSkinsInfo& skin : SkinsInfo) {
        // Index 0 is taken to mean that the id is no extra paint. Each such entry is reported, not
        // just the first.
        if (CarColorDataList::Instance().GetCarColorIndex(skin.SkinID) == 0) {
            p_report.Add(Where(), fmt::format("'{}' is not one of a car's extra paints", skin.SkinID));
        }
    }
}

}  // namespace velmora
