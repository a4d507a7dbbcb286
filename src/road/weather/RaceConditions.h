#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class AnimationClip;
}

namespace velmora {

enum class ETimeOfDay { Day, Sunset, Night };
enum class EWeather { None, Rain, Snow, Cloudy };

/// The time of day and the weather of a race.
struct RaceConditions {
    static void Describe(engine::Schema<RaceConditions>& p_schema);

    ETimeOfDay TimeOfDay = ETimeOfDay::Day;
    EWeather Weather = EWeather::None;

    bool operator==(const RaceConditions&) const = default;
};

/// A clip with its conditions, as a designer lists them.
struct AnimationConditionsPair {
    static void Describe(engine::Schema<AnimationConditionsPair>& p_schema);

    std::shared_ptr<engine::AnimationClip> animation;
    RaceConditions conditions;
};

/// The conditions that each environment clip shows. The table decides, whatever a clip's name may say.
class RaceConditionsMapping : public engine::Asset {
public:
    static void Describe(engine::Schema<RaceConditionsMapping>& p_schema);

    /// No clip, or no name, gives day with rain. An unknown name is logged and gives day without weather.
    static RaceConditions GetWeather(const std::shared_ptr<engine::AnimationClip>& p_animation);
    static RaceConditions iGetWeather(std::string_view p_animation);
    static std::optional<RaceConditions> Find(std::string_view p_animation);

    /// A copy of the asset, made on first use and kept until `CleanUp`; empty when the asset is missing.
    static RaceConditionsMapping& instance();
    static void CleanUp();

    /// The designers' list, which the look-ups above don't read.
    const std::vector<AnimationConditionsPair>& PairList() const { return m_pairList; }
    /// By clip name, with the pairs that have no clip last.
    void SortList();
    /// Keeps the first pair of each clip.
    void RemoveDuplicates();

private:
    static std::map<std::string, RaceConditions, std::less<>> ReadTable();

    std::map<EWeather, std::map<ETimeOfDay, std::vector<std::string>>> m_clips;
    std::vector<AnimationConditionsPair> m_pairList;
};

}  // namespace velmora
