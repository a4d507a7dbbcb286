/*
 * Tells which time of day and weather an environment clip stands for, going by the clip's name.
 * GetWeather and iGetWeather rely on Find, whose table ReadTable builds once from the lists that
 * instance() copies out of the asset. SortList and RemoveDuplicates tidy the separate pair list in
 * place.
 */
#include "road/weather/RaceConditions.h"

#include <algorithm>
#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Schema.h"

namespace velmora {

namespace {

// Owned here, made by instance() and released by CleanUp, after which references from instance()
// are no longer valid.
std::unique_ptr<RaceConditionsMapping> g_instance;

}  // namespace

void RaceConditions::Describe(engine::Schema<RaceConditions>& p_schema) {
    p_schema.Field("time_of_day", &RaceConditions::TimeOfDay);
    p_schema.Field("weather", &RaceConditions::Weather);
}

void AnimationConditionsPair::Describe(engine::Schema<AnimationConditionsPair>& p_schema) {
    p_schema.Field("animation", &AnimationConditionsPair::animation);
    p_schema.Field("conditions", &AnimationConditionsPair::conditions);
}

void RaceConditionsMapping::Describe(engine::Schema<RaceConditionsMapping>& p_schema) {
    p_schema.Field("clips", &RaceConditionsMapping::m_clips);
    p_schema.Field("pair_list", &RaceConditionsMapping::m_pairList);
}

RaceConditions RaceConditionsMapping::GetWeather(const std::shared_ptr<engine::AnimationClip>& p_animation) {
    return iGetWeather(p_animation ? std::string_view(p_animation->Name()) : std::string_view());
}

RaceConditions RaceConditionsMapping::iGetWeather(std::string_view p_animation) {
    // Looked up even for no name, so that such a call builds the table ahead of its first use.
    const std::optional<RaceConditions> conditions = Find(p_animation);
    if (p_animation.empty()) {
        return {ETimeOfDay::Day, EWeather::Rain};
    }
    if (!conditions) {
        engine::LogError("[RaceConditionsMapping] The clip '{}' has no conditions, so it counts as a clear day.",
                         p_animation);
    }
    return conditions.value_or(RaceConditions{});
}

std::optional<RaceConditions> RaceConditionsMapping::Find(std::string_view p_animation) {
    // Filled during the first call and kept until the program ends, so neither CleanUp nor a later
    // change to the clips reaches it.
    static const auto conditionsDictionary = ReadTable();
    // The table's transparent comparator lets a string_view be looked up without making a string.
    const auto found = conditionsDictionary.find(p_animation);
    return found == conditionsDictionary.end() ? std::nullopt : std::optional(found->second);
}

std::map<std::string, RaceConditions, std::less<>> RaceConditionsMapping::ReadTable() {
    std::map<std::string, RaceConditions, std::less<>> table;
    for (const auto& [weather, times] : instance().m_clips) {
        for (const auto& [time, names] : times) {
            for (const std::string& name : names) {
                // The first entry for a name wins, in the order of the enums. A name listed under
                // both Rain at Night and Snow at Day counts as Rain at Night, because Rain comes
                // before Snow.
                table.try_emplace(name, RaceConditions{time, weather});
            }
        }
    }
    return table;
}

RaceConditionsMapping& RaceConditionsMapping::instance() {
    if (!g_instance) {
        const auto asset = engine::Assets::TryLoad<RaceConditionsMapping>("RaceConditionsMapping_asset");
        // Made even when the asset is missing, so that the load isn't tried again on the next
        // call.
        g_instance = std::make_unique<RaceConditionsMapping>();
        if (asset) {
            // Copied, so that sorting or thinning the instance's list leaves the asset's own list
            // as it was.
            g_instance->m_clips = asset->m_clips;
            g_instance->m_pairList = asset->m_pairList;
        }
    }
    return *g_instance;
}

void RaceConditionsMapping::CleanUp() {
    g_instance.reset();
}

void RaceConditionsMapping::SortList() {
    // False sorts before true, so pairs with a clip come first: none, "b", "a" becomes "a", "b",
    // none. Being stable, the sort doesn't change which pair of a clip RemoveDuplicates keeps.
    std::ranges::stable_sort(m_pairList, {}, [](const AnimationConditionsPair& p_pair) {
        return std::pair(!p_pair.animation, p_pair.animation ? p_pair.animation->Name() : std::string());
    });
}

void RaceConditionsMapping::RemoveDuplicates() {
    std::set<const engine::AnimationClip*> seen;
    // Clips are compared by pointer, so two clips that share a name both stay. Pairs without a
    // clip count as duplicates of one another.
    std::erase_if(m_pairList,
                  [&](const AnimationConditionsPair& p_pair) { return !seen.insert(p_pair.animation.get()).second; });
}

}  // namespace velmora
