#include "road/weather/RaceConditions.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Schema.h"

namespace velmora {

void RaceConditionsMapping::Describe(engine::Schema<RaceConditionsMapping>& p_schema) {
    p_schema.Field("clips", &RaceConditionsMapping::m_clips).Required();
}

RaceConditions RaceConditionsMapping::GetWeather(const std::shared_ptr<engine::AnimationClip>& p_animation) {
    return iGetWeather(p_animation ? std::string_view(p_animation->Name()) : std::string_view());
}

RaceConditions RaceConditionsMapping::iGetWeather(std::string_view p_animation) {
    if (p_animation.empty()) {
        return {ETimeOfDay::Day, EWeather::Rain};
    }
    const std::optional<RaceConditions> conditions = Find(p_animation);
    if (!conditions) {
        engine::LogError("[RaceConditionsMapping] The clip '{}' has no conditions, so it counts as a clear day.",
                         p_animation);
    }
    return conditions.value_or(RaceConditions{});
}

std::optional<RaceConditions> RaceConditionsMapping::Find(std::string_view p_animation) {
    const auto mapping = engine::Assets::Load<RaceConditionsMapping>("RaceConditionsMapping_asset");
    for (const auto& [weather, times] : mapping->m_clips) {
        for (const auto& [time, names] : times) {
            if (std::ranges::find(names, p_animation) != names.end()) {
                return RaceConditions{time, weather};
            }
        }
    }
    return std::nullopt;
}

}  // namespace velmora
