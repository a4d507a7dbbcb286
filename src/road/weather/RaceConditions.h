#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {
class AnimationClip;
}

namespace velmora {

enum class ETimeOfDay { Day, Sunset, Night };
enum class EWeather { None, Rain, Snow, Cloudy };

/// The time of day and the weather of a race.
struct RaceConditions {
    ETimeOfDay TimeOfDay = ETimeOfDay::Day;
    EWeather Weather = EWeather::None;

    bool operator==(const RaceConditions&) const = default;
};

/// The conditions that each environment clip shows. The table decides, whatever a clip's name may say.
class RaceConditionsMapping : public engine::Asset {
public:
    static void Describe(engine::Schema<RaceConditionsMapping>& p_schema);

    /// No clip, or no name, gives day with rain. An unknown name is logged and gives day without weather.
    static RaceConditions GetWeather(const std::shared_ptr<engine::AnimationClip>& p_animation);
    static RaceConditions iGetWeather(std::string_view p_animation);
    static std::optional<RaceConditions> Find(std::string_view p_animation);

private:
    std::map<EWeather, std::map<ETimeOfDay, std::vector<std::string>>> m_clips;
};

}  // namespace velmora
