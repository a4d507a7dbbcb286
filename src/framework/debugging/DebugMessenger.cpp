/*
 * Caches short type names, answers whether a debug id is switched on, and formats messages before
 * passing them to the plain logging calls. The switches live in the current messenger's list,
 * which grows as new ids are asked about.
 */
#include "framework/debugging/DebugMessenger.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Schema.h"

namespace Fenwold::Debugging {

void DebugMessenger::DebugSetting::Describe(engine::Schema<DebugSetting>& p_schema) {
    p_schema.Field("debug_id", &DebugSetting::DebugId);
    p_schema.Field("active", &DebugSetting::Active);
    p_schema.Field("active_in_dev_build", &DebugSetting::ActiveInDevBuild);
}

void DebugMessenger::Describe(engine::Schema<DebugMessenger>& p_schema) {
    p_schema.Field("debug_settings", &DebugMessenger::DebugSettings);
}

const std::string& DebugMessenger::GetTypeName(const std::type_info& p_type) {
    static std::unordered_map<std::type_index, std::string> typeNames;
    // One lookup both finds and inserts. The returned reference stays valid as the map grows,
    // because an unordered_map does not move its elements.
    const auto [entry, isNew] = typeNames.try_emplace(p_type);
    if (isNew) {
        entry->second = engine::ShortTypeName(p_type);
    }
    return entry->second;
}

bool DebugMessenger::CheckDebugActivation(std::string_view p_debugId) {
    if (!s_instance) {
        return false;
    }
    std::vector<DebugSetting>& settings = s_instance->DebugSettings;
    // If an id is listed twice, the first entry decides.
    if (const auto found = std::ranges::find(settings, p_debugId, &DebugSetting::DebugId); found != settings.end()) {
        return found->Active;
    }
    // This can reallocate the list, so no reference to a setting may be kept across a call with a
    // new id.
    settings.push_back({std::string(p_debugId), true});
    return true;
}

void DebugMessenger::LogFormat(std::string_view p_message, Arguments p_parameters) {
    Log(engine::Format(p_message, p_parameters));
}

void DebugMessenger::LogWarningFormat(std::string_view p_message, Arguments p_parameters) {
    LogWarning(engine::Format(p_message, p_parameters));
}

void DebugMessenger::LogErrorFormat(std::string_view p_message, Arguments p_parameters) {
    LogError(engine::Format(p_message, p_parameters));
}

}  // namespace Fenwold::Debugging
