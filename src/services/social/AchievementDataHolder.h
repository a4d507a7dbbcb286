#pragma once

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

// `Invalid` for a cup that has none.
AchievementType GetCupCompletedAchievement(std::string_view p_cupId);
AchievementType GetCup100Achievement(std::string_view p_cupId);

// Empty for `Invalid`.
std::string GetAchievementId(AchievementType p_type);
std::string GetAndroidAchievementId(AchievementType p_type);
std::string GetIOSAchievementId(AchievementType p_type);

}  // namespace AchievementDataHolder

}  // namespace velmora
