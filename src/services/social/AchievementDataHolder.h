#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

enum class AchievementType {
    Invalid,
    CaliforniaCompleted,
    ChileCompleted,
    BrazilCompleted,
    SouthAfricaCompleted,
    GreeceCompleted,
    IcelandCompleted,
    UAECompleted,
    IndiaCompleted,
    AustraliaCompleted,
    HawaiiCompleted,
    California100,
    Chile100,
    Brazil100,
    SouthAfrica100,
    Greece100,
    Iceland100,
    UAE100,
    India100,
    Australia100,
    Hawaii100,
    OSTUnlocked,
    ExplorerUnlocked,
    RetroUnlocked,
    FullSpeedAhead,
    NotASingleScratch,
    RoomForImprovements
};

/// From the game's achievements to the ids that the platform knows them by.
namespace AchievementDataHolder {

using AchievementType = velmora::AchievementType;

/// The cups that have achievements, in the order of their types.
inline constexpr std::array<std::string_view, 10> kCupIds{
    "01_california",           "02_chile", "03_brazil",    "04_south_africa", "05_greece", "06_iceland",
    "07_united_arab_emirates", "08_india", "09_australia", "10_hawaii"};

// `Invalid` for a cup that has none.
AchievementType GetCupCompletedAchievement(std::string_view p_cupId);
AchievementType GetCup100Achievement(std::string_view p_cupId);

// Empty for `Invalid`.
std::string GetAchievementId(AchievementType p_type);
std::string GetAndroidAchievementId(AchievementType p_type);
std::string GetIOSAchievementId(AchievementType p_type);

}  // namespace AchievementDataHolder

}  // namespace velmora
