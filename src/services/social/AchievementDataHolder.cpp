/*
 * Translates between cups, achievement types and platform ids by arithmetic on the enum's order.
 * The enum, `kCupIds` and `kFeatIds` must therefore change together: ten cups completed, the same
 * ten at 100, then six feats.
 */
#include "services/social/AchievementDataHolder.h"

#include "engine/base/Log.h"
#include "progression/Lists.h"

namespace velmora::AchievementDataHolder {

namespace {

/// In the order of the last six types.
constexpr std::array<std::string_view, 6> kFeatIds{"ost_unlocked",     "explorer_unlocked",    "retro_unlocked",
                                                   "full_speed_ahead", "not_a_single_scratch", "room_for_improvements"};

AchievementType CupAchievement(std::string_view p_cupId, AchievementType p_ofFirstCup) {
    // "03_brazil" has index 2, so counting from `CaliforniaCompleted` (1) gives 3,
    // `BrazilCompleted`, and from `California100` (11) gives 13, `Brazil100`.
    const int cup = Lists::IndexOf(kCupIds, p_cupId);
    return cup < 0 ? AchievementType::Invalid : static_cast<AchievementType>(static_cast<int>(p_ofFirstCup) + cup);
}

std::size_t StepsFrom(AchievementType p_first, AchievementType p_type) {
    // The type must not come before the first one, or the unsigned difference wraps and `at`
    // throws in the caller.
    return static_cast<std::size_t>(p_type) - static_cast<std::size_t>(p_first);
}

}  // namespace

AchievementType GetCupCompletedAchievement(std::string_view p_cupId) {
    return CupAchievement(p_cupId, AchievementType::CaliforniaCompleted);
}

AchievementType GetCup100Achievement(std::string_view p_cupId) {
    return CupAchievement(p_cupId, AchievementType::California100);
}

std::string GetAchievementId(AchievementType p_type) {
    return GetAndroidAchievementId(p_type);
}

std::string GetAndroidAchievementId(AchievementType p_type) {
    using enum AchievementType;
    if (p_type == Invalid) {
        engine::LogInfo("[AchievementDataHolder] Cannot get achievement id: invalid type.");
    }
    // Values outside the enum are turned away here, before they can become an index.
    if (p_type <= Invalid || p_type > RoomForImprovements) {
        return {};
    }
    // The ranges are tested from the highest down. `FullSpeedAhead` is 3 steps from `OSTUnlocked`
    // and gives "full_speed_ahead"; `Brazil100` falls through to "03_brazil_100".
    if (p_type >= OSTUnlocked) {
        return std::string(kFeatIds.at(StepsFrom(OSTUnlocked, p_type)));
    }
    return p_type >= California100 ? fmt::format("{}_100", kCupIds.at(StepsFrom(California100, p_type)))
                                   : fmt::format("{}_completed", kCupIds.at(StepsFrom(CaliforniaCompleted, p_type)));
}

std::string GetIOSAchievementId(AchievementType p_type) {
    const std::string id = GetAndroidAchievementId(p_type);
    return id.empty() ? id : "velmora." + id;
}

}  // namespace velmora::AchievementDataHolder
